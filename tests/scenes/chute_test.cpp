#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/graphic.h"
#include "game/flow/jugador.h"
#include "game/layers.h"
#include "game/player/camara.h"
#include "game/player/fp_controller.h"
#include "game/player/player_damage.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "scenes/house/plan.h"
#include "support/in_the_house.h"
#include "support/pointing.h"

namespace encerrado::scenes {
namespace {

constexpr float north = 0;
constexpr float south = 180;

/// A player who crawls down the vent's south branch and off the lip of its chute.
class ChuteTest : public InTheHouse<> {
public:
  static Jugador& player() { return *find<Jugador>(); }
  static FP_Controller& legs() { return *find<FP_Controller>(); }
  static PlayerInAir& landing() { return *find<PlayerInAir>(); }
  static Psicopata& him() { return *find<Psicopata>(); }
  /// What plays the view's clips, on the player's neck.
  static Animator& view() { return *find<Camara>()->object().parent()->get<Animator>(); }

  /// Crouches, is put in the duct a little short of the chute, facing it, and crawls on until the floor gives out.
  void crawl_off_the_lip() {
    ASSERT_TRUE(run_until([] { return legs().live(); }, 12)) << "to wake";
    tap_key(*this, Key::C);
    run_for(1);
    ASSERT_TRUE(legs().IsCrouching());
    player()
        .object()
        .set_position({chute_drop.x, level::upper + 0.6F, chute_well.north + 1.5F})
        .set_euler({0, south, 0});
    run_for(0.3F);
    ASSERT_TRUE(legs().controller->grounded()) << "no duct floor";
    set_key(Key::W, true);
    ASSERT_TRUE(run_until([] { return landing().isFalling; }, 3))
        << "stuck at the chute's lip at " << fmt::format("{}", player().position());
    set_key(Key::W, false);
  }

  /// How fast the player walks north from where the chute comes out.
  float walking_speed() {
    player().object().set_position({chute_drop.x, level::cellar + 1.02F, chute_drop.y}).set_euler({0, north, 0});
    run_for(0.2F);
    const Vec3 from = player().position();
    set_key(Key::W, true);
    run_for(0.5F);
    set_key(Key::W, false);
    run_frames(1);
    return distance(horizontal(player().position()), horizontal(from)) / 0.5F;
  }
};

TEST_F(ChuteTest, ItDropsThePlayerIntoTheBoilerRoomStunnedForTwoSecondsAndLameForTenMore) {
  find<VistaPsicopata>()->object().set_active(false);
  crawl_off_the_lip();
  ASSERT_TRUE(run_until([] { return landing().isRecovering; }, 3)) << "no hard landing";
  // Set down under the chute's mouth, facing into the room.
  const Vec3 landed = player().position();
  EXPECT_LT(landed.y, level::cellar + 1.1F);
  EXPECT_LT(distance(Vec2{landed.x, landed.z}, chute_drop), 0.15F) << "it came out somewhere else";
  EXPECT_LT(distance(player().object().forward(), axis::forward), 0.01F);

  // Two seconds on the floor, under the red overlay, the view playing its fall.
  EXPECT_NEAR(landing().fallImage->color.a, 0.8F, 0.02F);
  EXPECT_EQ(view().state(), "Fall");
  EXPECT_FALSE(legs().live());
  run_for(1.9F);
  EXPECT_TRUE(landing().isRecovering);
  EXPECT_FALSE(legs().live());
  ASSERT_TRUE(run_until([] { return !landing().isRecovering; }, 0.3F));
  EXPECT_TRUE(legs().live());
  EXPECT_FALSE(legs().IsCrouching()) << "still crawling out of the duct";

  // Limping, and after ten seconds walking again.
  EXPECT_NEAR(walking_speed(), 3, 0.2F);
  run_for(9);
  EXPECT_NEAR(walking_speed(), 4.5F, 0.2F);
  EXPECT_FALSE(player().muerto);
  EXPECT_GT(landing().fallImage->color.a, 0) << "the red fades over fifteen seconds";
}

TEST_F(ChuteTest, HeWaitingWhereItComesOutHoldsHisBlowUntilThePlayerIsUpAgain) {
  const Vec3 beside{chute_drop.x, level::cellar, chute_drop.y + 1.1F};
  crawl_off_the_lip();
  him().despertar();
  him().nav_mesh_agent->warp(beside);
  ASSERT_TRUE(run_until([] { return landing().isRecovering; }, 3)) << "no hard landing";
  EXPECT_FALSE(run_until([] { return player().muerto; }, 1.9F)) << "he struck a player who was falling or down";
  ASSERT_TRUE(run_until([] { return !landing().isRecovering; }, 0.3F));
  // Back where he stood, he strikes at once.
  him().nav_mesh_agent->warp(beside);
  EXPECT_TRUE(run_until([] { return player().muerto; }, 1)) << "he was not there to strike at all";
}

TEST_F(ChuteTest, WhatIsDroppedDownItLandsOnTheBoilerRoomsFloorUnderItsMouth) {
  Refs<Object> things;
  for (const Ref<Object>& thing : find_all_tagged(tag::Object)) {
    if (thing->get<Body>() && things.size() < 4) things.push_back(thing);
  }
  ASSERT_EQ(things.size(), 4);
  float along = -0.45F;
  for (const Ref<Object>& thing : things) {
    thing->set_position({chute_drop.x + along, level::upper + 0.2F, chute_well.north + 0.1F});
    thing->get<Body>()->set_velocity({0, 0, -0.5F});
    along += 0.3F;
  }
  run_for(4);
  for (const Ref<Object>& thing : things) {
    const Vec3 at = thing->position();
    EXPECT_LT(at.y, level::cellar + 0.4F) << thing->name() << " stayed up";
    EXPECT_LT(distance(Vec2{at.x, at.z}, chute_drop), 2) << thing->name() << " did not come out of the mouth";
  }
}

}  // namespace
}  // namespace encerrado::scenes
