/*
 * Plays through the lift's power supply and the collecting of runes by calling the action methods
 * of the objects themselves and letting frames pass between the calls. The lift is asked to come
 * before and after the tubes go into the panel. The runes are followed from the counter into the
 * saved preferences, and from there into a second load of the scene.
 */
#include "engine/platform/preferences.h"
#include "game/effects/camera_filters.h"
#include "game/flow/jugador.h"
#include "game/house/electrical_panel.h"
#include "game/house/elevator/custom_movement.h"
#include "game/house/elevator/lift_controls.h"
#include "game/house/runes.h"
#include "game/player/cartera.h"
#include "game/player/fp_controller.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

class Power : public InTheHouse<> {
public:
  Power() {
    find<Jugador>()->movimiento_estado(true);
    run_for(0.5F);
  }

  // Searches the active runes only. An unknown or already collected id throws, which fails the
  // test at once instead of handing back a rune that does not exist.
  static Runes& rune(std::string_view id) {
    for (const Ref<Runes>& each : find_all<Runes>()) {
      if (each->runeId == id) return *each;
    }
    throw std::out_of_range{std::string{id}};
  }
};

TEST_F(Power, TheLiftRefusesUntilEachTubeIsInItsOwnSocket) {
  ElectricalPanel& panel = *find<ElectricalPanel>();
  CustomMovement& cabin = *find<CustomMovement>();
  auto& call = *find_named("Call button down")->get<button_elevator2>();
  call.accion_general();
  run_frames(2);
  EXPECT_FALSE(cabin.IsMoving() || cabin.IsRequested()) << "it ran without power";

  for (const Ref<Tubes>& tube : find_all<Tubes>()) {
    // The wait outlasts the panel's cooldown by a tenth of a second, so a use for one tube cannot
    // be refused on account of the tube before it.
    run_for(ElectricalPanel::actionCooldown + 0.1F);
    tube->accion_general();
    ASSERT_TRUE(holding<Tubes>());
    panel.accion_general();
    run_frames(1);
    EXPECT_FALSE(holding<Tubes>()) << "the tube stayed in the hand";
  }
  run_frames(1);
  EXPECT_TRUE(panel.AllTubesInstalled());
  EXPECT_TRUE(panel.actionCompleted);
  EXPECT_TRUE(panel.fakeTube1->active() && panel.fakeTube2->active() && panel.fakeTube3->active());

  run_for(3.1F);
  call.accion_general();
  run_frames(2);
  // Two frames may be too few for the cabin to start, so a request that it has accepted counts as
  // well as movement.
  EXPECT_TRUE(cabin.IsMoving() || cabin.IsRequested()) << "powered, it stayed";
}

TEST_F(Power, RunesCountOnceAndStayCollectedInTheNextRunWhichStillGlitches) {
  ASSERT_EQ(find_all<Runes>(Inactive::include).size(), RuneCounter::totalRunes);
  rune("rune_01").accion_general();
  run_frames(1);
  ASSERT_TRUE(RuneCounter::instance);
  EXPECT_EQ(RuneCounter::instance->runeCount, 1);
  EXPECT_TRUE(RuneCounter::instance->analogGlitch->enabled());
  // The second rune is taken through the other action, which has to count and save just as
  // accion_general does.
  rune("rune_03").accion_secundaria(false);
  run_for(1);
  EXPECT_FALSE(RuneCounter::instance->analogGlitch->enabled());
  EXPECT_EQ(preferences::get_string("CollectedRunes"), "rune_01,rune_03");
  EXPECT_EQ(preferences::get_int("RuneCount"), 2);

  // A second run: the collected runes are gone from the start, and the next one still glitches and counts.
  load_scene("EscenaJuego");
  run_for(1);
  // Inactive runes are counted here, so the two collected ones must be gone from the scene and not
  // merely switched off.
  EXPECT_EQ(find_all<Runes>(Inactive::include).size(), RuneCounter::totalRunes - 2);
  rune("rune_02").accion_general();
  run_frames(1);
  // Two carried over from the first run and this one make three.
  EXPECT_EQ(RuneCounter::instance->runeCount, 3);
  EXPECT_TRUE(RuneCounter::instance->analogGlitch && RuneCounter::instance->analogGlitch->enabled())
      << "the second run's glitch was not wired";
}

}  // namespace
}  // namespace encerrado::scenes
