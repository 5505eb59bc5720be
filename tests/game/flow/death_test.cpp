#include "engine/ui/text.h"
#include "game/effects/parpadeo.h"
#include "game/flow/days.h"
#include "game/flow/estado_escena.h"
#include "game/flow/jugador.h"
#include "game/flow/knife_manager.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"
#include "game/player/player_damage.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/managers.h"
#include "scenes/player/player_rig.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

/// The player of the house with the HUD, the days and the menu to go back to, but no house and no psychopath.
class DeathTest : public WorldTest {
public:
  DeathTest() {
    stage::set_scenes({{0, "EscenaMenu", [] {}}});
    scenes::add_managers();
    scenes::add_sound_bank();
    knife = make<KnifeManager>();
    rig = scenes::build_player(hud, Pose{Vec3{0, 0, 0}});
    days = rig.body->add<EstadoEscena>();
    rig.jugador->estadoEscena2 = days;
    ending = Object::create("Ending").set_active(false);
    rig.jugador->paquete_animacion_final = ending;
  }

  Jugador& player() const { return *rig.jugador; }
  bool has_control() const { return rig.walk->enabled() && rig.look->enabled(); }
  bool shown(const Ref<Object>& object) const { return object && object->active(); }
  const Text& caption() const { return *hud.parts->hora->get<Text>(); }

  /// Until the eyelids have opened on the first day.
  void wake_up() {
    wake();
    run_for(7);
    ASSERT_TRUE(has_control());
  }

  /// Away from the bed, and killed there.
  void killed() {
    player().object().set_position({5, 0, 5});
    player().morir(true);
  }

  scenes::Hud hud = scenes::build_hud();
  scenes::PlayerRig rig;
  Ref<EstadoEscena> days;
  Ref<KnifeManager> knife;
  Ref<Object> ending;
};

TEST_F(DeathTest, TheEyelidsOpenOnTheHouseAndThenGiveControl) {
  wake();
  run_frames(1);
  EXPECT_TRUE(shown(hud.parts->parpado));
  run_for(5.6F);
  EXPECT_TRUE(shown(hud.parts->parpado));
  run_for(0.1F);
  EXPECT_FALSE(shown(hud.parts->parpado));
  EXPECT_FALSE(has_control());
  run_for(1);
  EXPECT_TRUE(has_control());
  EXPECT_TRUE(shown(hud.parts->joystick));
}

TEST_F(DeathTest, ADeathCostsADayAndThePlayerWakesInTheRoomWithTheNextDaysCaption) {
  wake_up();
  killed();
  EXPECT_TRUE(player().muerto);
  EXPECT_FALSE(has_control());
  run_for(1);
  EXPECT_TRUE(shown(hud.black_screen));
  EXPECT_THAT(player().position(), IsNear(player().posicion_encerrado));
  EXPECT_EQ(days->hora, 1);

  run_for(3.8F);  // 4.8 s after the death
  EXPECT_FALSE(shown(hud.parts->hora));
  run_for(0.2F);
  EXPECT_FALSE(shown(hud.black_screen));
  EXPECT_TRUE(shown(hud.parts->hora));
  EXPECT_EQ(caption().text, "Day 2");
  EXPECT_FALSE(player().muerto);
  EXPECT_TRUE(shown(hud.parts->parpado));

  run_for(4);  // the caption has had its 4 s
  EXPECT_FALSE(shown(hud.parts->hora));
  EXPECT_FALSE(has_control());
  run_for(3.8F);  // 12.8 s after the death
  EXPECT_TRUE(has_control());
  EXPECT_FALSE(shown(hud.parts->parpado));
}

// Control is back 12.7 s after a death, but the sequence runs 5 s longer.
TEST_F(DeathTest, ADeathJustAfterControlIsBackRunsAWholeSequenceAgain) {
  wake_up();
  killed();
  run_for(14);
  ASSERT_TRUE(has_control());
  ASSERT_TRUE(player().resucitarInProgress());

  killed();
  EXPECT_TRUE(player().muerto);
  run_for(1);
  EXPECT_THAT(player().position(), IsNear(player().posicion_encerrado));
  run_for(4);
  EXPECT_FALSE(player().muerto);
  EXPECT_EQ(caption().text, "Day 3");
  run_for(8);
  EXPECT_TRUE(has_control());
  run_for(5);
  EXPECT_FALSE(player().resucitarInProgress());
}

TEST_F(DeathTest, AGassedPlayerWhoWakesCanBeWoundedAgain) {
  wake_up();
  rig.damage->GasPreDie();
  player().dead_player(true);
  run_for(13);
  ASSERT_TRUE(has_control());
  rig.damage->TakeDamage(1);
  EXPECT_EQ(rig.damage->damageCount, 1);
}

TEST_F(DeathTest, TheDaysCaptionNamesTheDay) {
  wake_up();
  const struct {
    int hora;
    bool extra;
    std::string text;
    Color color;
  } cases[] = {{0, false, "Day 1", colors::white},
               {3, false, "Day 4", colors::white},
               {5, false, "The Last Day", {0.8F, 0, 0, 1}},
               {5, true, "Extra Day", {0.1F, 0.9F, 0.9F, 1}}};
  for (const auto& each : cases) {
    days->hora = each.hora;
    *UI_Hora::IsExtraDayDisplay = each.extra;
    hud.parts->hora->set_active(true);
    EXPECT_EQ(caption().text, each.text);
    EXPECT_EQ(caption().color, each.color) << each.text;
    hud.parts->hora->set_active(false);
  }
}

// Until the extra day is offered, the last death is the end.
TEST_F(DeathTest, TheLastDeathLeadsToTheBadEndingAndBackToTheMenu) {
  wake_up();
  days->hora = EstadoEscena::last_day;
  killed();
  run_for(5.8F);
  EXPECT_EQ(days->hora, 6);
  EXPECT_FALSE(shown(hud.parts->game_over));
  run_for(0.2F);
  EXPECT_TRUE(shown(hud.parts->game_over));
  EXPECT_TRUE(shown(ending));
  EXPECT_FALSE(shown(hud.parts->joystick));
  run_for(8);
  EXPECT_TRUE(player().muerto);
  EXPECT_FALSE(has_control());
}

// The knife's own ending is not built: with the knife taken the ending still leads back to the menu.
class BadEndingTest : public DeathTest, public testing::WithParamInterface<bool> {};

TEST_P(BadEndingTest, ReturnsToTheMenuAfterItsTime) {
  wake_up();
  knife->isKnifePicked = GetParam();
  player().TriggerBadEnding();
  run_for(20.5F);
  EXPECT_EQ(stage::current(), "");
  run_for(0.2F);
  EXPECT_EQ(stage::current(), "EscenaMenu");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheKnife, BadEndingTest, testing::Bool());

}  // namespace
}  // namespace encerrado
