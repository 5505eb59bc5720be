#include "engine/core/search.h"
#include "engine/input/input_devices.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/graphic.h"
#include "game/flow/jugador.h"
#include "game/house/passages.h"
#include "game/player/climbing.h"
#include "game/player/fp_controller.h"
#include "game/player/player_damage.h"
#include "game/psychopath/vista_psicopata.h"
#include "scenes/scenes.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

/// The shipped house, once the player has woken in it. The psychopath is blind, so that nothing but the test kills.
class InTheHouse : public WorldTest {
protected:
  InTheHouse() {
    EXPECT_TRUE(entered) << "to wake";
    find<VistaPsicopata>()->object().set_active(false);
  }

  static void hold(Key key, bool down) { the<InputDevices>().post(input_event::KeyChange{key, down}); }

  /// Where the body's centre is, facing that way.
  void stand_at(Vec3 centre, float yaw) {
    player.object().set_position(centre).set_euler({0, yaw, 0});
    run_for(0.3F);
  }

  static void enter_house() {
    stage::set_scenes(scenes::shipped());
    stage::load("EscenaJuego");
  }

  bool entered = (enter_house(), run_until([] { return find<FP_Controller>() && find<FP_Controller>()->live(); }, 12));
  Jugador& player = *find<Jugador>();
  FP_Controller& legs = *find<FP_Controller>();
  PlayerDamage& wounds = *find<PlayerDamage>();
  PlayerInAir& landing = *find<PlayerInAir>();
  LadderMovement& ladder = *find<LadderMovement>();
};

/// The garage's ladder, up into the loft over it.
constexpr Vec3 ladder_foot{9.4F, 1.835F, -3.4F};
constexpr Vec3 ladder_top{9.4F, 5.1F, -3.4F};
constexpr Vec3 before_the_ladder{9.4F, 1.855F, -2.12F};
constexpr float north = 0;
constexpr float south = 180;

TEST_F(InTheHouse, TheLadderTakesAPlayerUpIntoTheLoftAndBackDown) {
  // From the garage's floor, walking into the ladder and on up it.
  stand_at(before_the_ladder, south);
  hold(Key::W, true);
  ASSERT_TRUE(run_until([&] { return ladder.onLadder(); }, 2));
  ASSERT_TRUE(run_until([&] { return !ladder.onLadder(); }, 3)) << "to come to the top";
  EXPECT_THAT(player.position(), IsNear(ladder_top, 0.02F));
  run_for(0.5F);
  hold(Key::W, false);
  run_for(1);
  EXPECT_NEAR(player.position().y, ladder_top.y, 0.05F) << "standing on the loft's floor, by the ladder";
  EXPECT_TRUE(legs.controller->grounded());

  // Off into the loft, and back to the hatch to go down facing the ladder.
  hold(Key::S, true);
  run_for(1);
  EXPECT_GT(player.position().z, ladder_top.z + 1.2F);
  hold(Key::S, false);
  hold(Key::W, true);
  run_for(1.5F);
  EXPECT_FALSE(ladder.onLadder()) << "walking into it at the top is no way down";
  EXPECT_NEAR(player.position().y, ladder_top.y, 0.05F);
  hold(Key::W, false);
  hold(Key::S, true);
  ASSERT_TRUE(run_until([&] { return ladder.onLadder(); }, 0.1F));
  EXPECT_THAT(horizontal(player.position()), IsNear(horizontal(ladder_top), 0.05F)) << "on the ladder's line";
  ASSERT_TRUE(run_until([&] { return !ladder.onLadder(); }, 3)) << "to come to the foot";
  EXPECT_THAT(player.position(), IsNear(ladder_foot, 0.02F));
  hold(Key::S, false);
  run_for(1);
  EXPECT_NEAR(player.position().y, ladder_foot.y, 0.05F);
  EXPECT_FALSE(landing.isRecovering);
}

TEST_F(InTheHouse, OnTheLadderTheBodyHangsStillAndNothingElseClimbsIt) {
  stand_at(before_the_ladder, south);
  hold(Key::W, true);
  ASSERT_TRUE(run_until([&] { return ladder.onLadder(); }, 2));
  run_for(0.25F);
  hold(Key::W, false);
  const float halfway = player.position().y;
  EXPECT_GT(halfway, ladder_foot.y + 0.5F);
  run_for(2);
  EXPECT_EQ(player.position().y, halfway) << "neither falling nor pushed off the hatch's rim";

  // A dead player's keys do nothing, and the ladder lets go of a body that is taken away.
  player.movimiento_estado(false);
  hold(Key::W, true);
  run_for(0.5F);
  EXPECT_EQ(player.position().y, halfway);
  hold(Key::W, false);
  player.movimiento_estado(true);
  stand_at(before_the_ladder + Vec3{-0.9F, 0, 0}, north);
  EXPECT_FALSE(ladder.onLadder());
  EXPECT_EQ(legs.done, 2);

  // Away from the ladder, forward is a walk.
  hold(Key::W, true);
  run_for(0.5F);
  hold(Key::W, false);
  EXPECT_NEAR(player.position().y, ladder_foot.y, 0.05F);
  EXPECT_GT(player.position().z, before_the_ladder.z + 0.2F);
}

/// The attic's ladder is used: the screen goes black, and the player is put at the other end, whichever way he last
/// climbed it.
TEST_F(InTheHouse, TheAtticLadderBlacksTheScreenOutAndPutsThePlayerAtItsOtherEnd) {
  Ladder& attic = *find<Ladder>();
  const Image& black = *find_named("Climb black")->get<Image>();
  const VistaPsicopata& sight = *attic.vision_ai;
  const Vec3 below{-8.81F, 5.12F, -12.3F};
  for (const bool after_a_death : {false, true}) {
    stand_at(below, south);
    hold(Key::E, true);
    run_frames(2);
    hold(Key::E, false);
    run_for(0.5F);
    EXPECT_GT(black.color.a, 0.9F);
    EXPECT_FALSE(legs.enabled());
    EXPECT_FALSE(sight.enabled()) << "he does not see a player on the ladder";
    run_for(attic.TimeOff);
    EXPECT_THAT(player.position(), IsNear(Ladder::top, 0.05F)) << after_a_death;
    EXPECT_TRUE(legs.enabled());
    EXPECT_TRUE(sight.enabled());
    run_for(0.7F);
    EXPECT_EQ(black.color.a, 0);
    EXPECT_NEAR(player.position().y, Ladder::top.y, 0.05F) << "standing on the loft's floor";
    EXPECT_TRUE(attic.isAtTop);
    // Sent back down without the ladder, as a death does: the next climb still goes up.
    if (!after_a_death) continue;
    attic.accion_general();
    run_for(attic.TimeOff + 0.7F);
    EXPECT_THAT(player.position(), IsNear(Ladder::bottom, 0.05F)) << "and from the top, down";
  }

  // Killed while the screen is black: he is not put on the ladder's top, nor given his legs, while he is dead.
  attic.accion_general();
  run_for(0.5F);
  player.morir(true);
  run_for(attic.TimeOff);
  EXPECT_GT(distance(player.position(), Ladder::top), 1) << "carried up the ladder dead";
  EXPECT_FALSE(legs.enabled());
  EXPECT_TRUE(sight.enabled());
}

TEST_F(InTheHouse, AFallOfFiveMetresStunsAndLamesButALittleLessDoesNot) {
  const Vec3 yard{-2.5F, 0.835F + 1, -21};
  struct Case {
    float height;
    bool hurts;
  };
  // Dropped from a standstill, the body leaves the ground a few centimetres lower.
  for (const Case fall : {Case{4.8F, false}, Case{5.2F, true}}) {
    SCOPED_TRACE(fall.height);
    stand_at(yard, north);
    stand_at(yard + axis::up * fall.height, north);
    ASSERT_TRUE(run_until([&] { return legs.controller->grounded(); }, 3));
    run_frames(1);
    EXPECT_EQ(landing.isRecovering, fall.hurts);
    if (!fall.hurts) {
      EXPECT_TRUE(legs.live());
      continue;
    }
    const Image& red = *landing.fallImage;
    EXPECT_NEAR(red.color.a, 0.8F, 0.01F);
    EXPECT_FALSE(legs.live());
    run_for(2.1F);
    EXPECT_FALSE(landing.isRecovering);
    EXPECT_TRUE(legs.live());
    EXPECT_EQ(legs.walkSpeed, 3);
    legs.walkSpeed = 5;  // whatever changed it meanwhile, the limp ends at a walk
    run_for(10);
    EXPECT_EQ(legs.walkSpeed, 4.5F);
    run_for(3);
    EXPECT_EQ(red.color.a, 0);
  }
}

TEST_F(InTheHouse, FallingThroughTheCatwalksGapKillsButTheLiftsCabinsCatchWhoeverStepsIntoTheirShafts) {
  struct Case {
    std::string_view where;
    Vec3 centre;
    bool kills;
  };
  const Case cases[] = {
      {"the catwalk's gap", {-3.3F, 8.4F, -13.5F}, true},
      {"the garage's lift shaft, where the cabin waits", {12.5F, 1.9F, -11.5F}, false},
      {"the service shaft, from upstairs onto its cabin's roof", {7, 5.15F, -6}, false},
      {"the cell, at the foot of the lift shaft", {12.5F, -1.4F, -11.5F}, false},
      {"the corridor, at the foot of the service shaft", {7, 1.87F, -6}, false},
  };
  for (const Case& fall : cases) {
    SCOPED_TRACE(fall.where);
    stand_at(fall.centre, north);
    run_for(1.5F);
    EXPECT_EQ(player.muerto, fall.kills);
    if (player.muerto) EXPECT_TRUE(run_until([&] { return !player.muerto && legs.live(); }, 20)) << "to wake";
  }
}

TEST_F(InTheHouse, WoundsCountWhateverTheBlowAndTheFifteenthKills) {
  const Image& blood = *wounds.bloodImage;
  wounds.TakeDamage(40);
  wounds.ActivateTripleDamage();
  wounds.TakeDamage(1);
  EXPECT_EQ(wounds.currentHealth, 96);
  EXPECT_NEAR(blood.color.a, 0.3F, 0.001F);
  for (int i = 0; i < 12; ++i) wounds.TakeDamage(3);
  EXPECT_FALSE(wounds.isDead);
  wounds.TakeDamage(3);
  EXPECT_TRUE(wounds.isDead) << "at the fifteenth, with health to spare";
  EXPECT_EQ(wounds.currentHealth, 57);
  EXPECT_EQ(blood.color.a, 1);
  wounds.TakeDamage(3);
  EXPECT_EQ(wounds.damageCount, 15) << "the dead take no more";
}

TEST_F(InTheHouse, OnceTheBloodHasFadedTheWoundsHealByHalfAndBlowsSoften) {
  const Image& blood = *wounds.bloodImage;
  for (int i = 0; i < 12; ++i) wounds.TakeDamage(1);
  wounds.damageValue = 5;
  run_for(9.5F);
  EXPECT_EQ(wounds.damageCount, 12) << "not before the blood begins to fade";
  EXPECT_TRUE(run_until([&] { return blood.color.a == 0; }, 10));
  EXPECT_EQ(wounds.damageCount, 6);
  EXPECT_EQ(wounds.damageValue, 3);
  for (int i = 0; i < 8; ++i) wounds.TakeDamage(1);
  EXPECT_FALSE(wounds.isDead);
  wounds.TakeDamage(1);
  EXPECT_TRUE(wounds.isDead);
}

TEST_F(InTheHouse, APlayerWhoWakesAfterTheGasCanBeWoundedAgain) {
  wounds.GasPreDie();
  EXPECT_FALSE(legs.live());
  player.dead_player(true);
  ASSERT_TRUE(run_until([&] { return !player.muerto && legs.live(); }, 20)) << "to wake on the next day";
  wounds.TakeDamage(1);
  EXPECT_EQ(wounds.damageCount, 1);
}

}  // namespace
}  // namespace encerrado
