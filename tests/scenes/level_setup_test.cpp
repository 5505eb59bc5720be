/*
 * Checks what the house sets out for each difficulty: which objects are drawn from the lists of
 * EstadoEscena, what the easiest run gives away, and how the marks of the days add up. The
 * parameterised tests start the house once for each run listed at the end, and compare the scene
 * with a table of the runs that should show each thing. The last test uses the default run and
 * makes the noisy traps go off, with the psychopath's destination showing whether he heard them.
 */
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/flow/days.h"
#include "game/flow/estado_escena.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/house/doors.h"
#include "game/house/padlocks.h"
#include "game/house/passages.h"
#include "game/house/pickups.h"
#include "game/player/cartera.h"
#include "game/psychopath/noise_props.h"
#include "game/psychopath/psicopata.h"
#include "scenes/managers.h"
#include "support/chosen_run.h"
#include "support/in_the_house.h"
#include "support/printing.h"

namespace encerrado::scenes {
namespace {

using Dificultad = EstadoJuego::Dificultad;
using enum Dificultad;

using LevelSetUp = InTheHouse<ChosenRun>;

// One row of the table: a name for failure messages, the member of EstadoEscena that holds the
// copies, and the runs in which one copy is shown.
struct List {
  const char* name;
  // A pointer to a member, so one loop can read every list from the same setup object.
  Refs<Object> EstadoEscena::* copies;
  /// The runs that show one of them.
  std::vector<Dificultad> drawn_on;
};

const std::vector<Dificultad> every{Extrema, Dificil, Normal, Facil, Ghost};
const std::vector<Dificultad> not_easy{Extrema, Dificil, Normal, Ghost};
const std::vector<Dificultad> hardest{Extrema, Dificil, Ghost};

bool among(const std::vector<Dificultad>& runs, Dificultad difficulty) {
  return std::ranges::find(runs, difficulty) != runs.end();
}

int shown(const Refs<Object>& copies) {
  // An empty reference counts as not shown, so a copy that has been destroyed does no harm here.
  return static_cast<int>(
      std::ranges::count_if(copies, [](const Ref<Object>& copy) { return copy && copy->active(); }));
}

TEST_P(LevelSetUp, EveryListThatItDrawsFromHoldsSomethingAndShowsOneWhereTheRunDrawsIt) {
  const EstadoEscena& setup = *EstadoEscena::estadoEscena;
  const auto& run = GetParam();
  // Built inside the test because the row for the rusty keys depends on the run: the easiest run
  // shows one only with the extra locks.
  const std::vector<List> lists{
      {"pliers", &EstadoEscena::pinzas, not_easy},
      {"hammers", &EstadoEscena::martillos, not_easy},
      {"pincers", &EstadoEscena::tenazas, every},
      {"code notes", &EstadoEscena::codigos, every},
      {"code order marks", &EstadoEscena::codes, every},
      {"books", &EstadoEscena::books, every},
      {"crowbars", &EstadoEscena::crowbar, hardest},
      {"kitchen keys", &EstadoEscena::kitcher_key, not_easy},
      {"car keys", &EstadoEscena::car_key, every},
      {"batteries", &EstadoEscena::battery, hardest},
      {"petrol cans", &EstadoEscena::gasoline, every},
      {"music room keys", &EstadoEscena::class_key, every},
      {"what he left", &EstadoEscena::BadScenes, every},
      {"screwdrivers", &EstadoEscena::screwdrivers, every},
      {"rusty keys", &EstadoEscena::llavesOxidadas, run.extra_locks ? every : not_easy},
  };
  for (const auto& [name, copies, drawn_on] : lists) {
    const Refs<Object>& list = setup.*copies;
    EXPECT_FALSE(list.empty()) << name;
    // Exactly one copy in the runs named and none in the others, so two drawn by mistake fail as
    // well.
    EXPECT_EQ(shown(list), among(drawn_on, run.difficulty) ? 1 : 0) << name;
  }
  EXPECT_FALSE(setup.random_screamer.empty());
  ASSERT_TRUE(setup.soga);
  EXPECT_EQ(setup.soga->active(), among(hardest, run.difficulty)) << "the rope of bells";
}

// Everything here turns on one flag: what is present for Facil must be absent for the other
// difficulties, and the kitchen's padlock the other way round.
TEST_P(LevelSetUp, OnlyTheEasiestRunOpensTheKitchenHandsTheRedKeyOverAndLightsTheWay) {
  const EstadoEscena& setup = *EstadoEscena::estadoEscena;
  const bool easy = GetParam().difficulty == Facil;
  EXPECT_EQ(static_cast<bool>(find<KitcherLock>()), !easy);
  const Ref<Object> kitchen = find_named("Kitchen door without its padlock", Inactive::include);
  ASSERT_TRUE(kitchen);
  EXPECT_EQ(kitchen->active(), easy);
  EXPECT_EQ(Cartera::cartera->objeto_en_mano.as<LlaveRoja>() != nullptr, easy) << "the red key in the hands";
  // An empty list of things to recolour would give this warning, and the recolouring would then
  // pass unnoticed.
  EXPECT_EQ(std::ranges::count(take_warnings(), "Массив объектов для изменения материалов пуст."), 0);

  ASSERT_TRUE(setup.nuevoMaterial);
  ASSERT_GE(setup.objetosParaCambiarМатериал.size(), 10U);
  for (const Ref<Object>& thing : setup.objetosParaCambiarМатериал) {
    const Ref renderer = thing->get<MeshRenderer>();
    ASSERT_TRUE(renderer) << thing->name();
    // The other runs must not wear the material either, so equality is compared with the flag and
    // not simply expected.
    EXPECT_EQ(renderer->materials.at(0) == setup.nuevoMaterial, easy) << thing->name();
  }
}

TEST_P(LevelSetUp, EachMorningAddsAStrokeOnTheBedroomsWall) {
  UI_Hora& caption = *find<UI_Hora>(Inactive::include);
  // Each day must have exactly one object, as the lines below index the first without looking.
  for (const UI_Hora::DayObjects& day : caption.dayObjects) ASSERT_EQ(day.activateObjects.size(), 1U);
  EXPECT_TRUE(caption.dayObjects[0].activateObjects[0]->active()) << "the first morning's";
  EXPECT_FALSE(caption.dayObjects[1].activateObjects[0]->active());
  EstadoEscena::estadoEscena->SumarHora();
  // Switching the caption off and on makes it apply the new day.
  caption.object().set_active(false);
  caption.object().set_active(true);
  EXPECT_TRUE(caption.dayObjects[1].activateObjects[0]->active());
  // Strokes add up: the first morning's stays when the second appears.
  EXPECT_TRUE(caption.dayObjects[0].activateObjects[0]->active());
}

using HarderTraps = InTheHouse<>;

TEST_F(HarderTraps, ABrushedCrowbarGoesOverWithinReachAndTheBellsCallHim) {
  const EstadoEscena& setup = *EstadoEscena::estadoEscena;
  Psicopata& him = *find<Psicopata>();
  // A mark that no real noise would set, so any change of his destination means that he heard
  // something.
  constexpr Vec3 nowhere{0, -100, 0};
  for (const Ref<Object>& bar : setup.crowbar) {
    // One crowbar stands at a time, so the noise and the fall can only come from the one being
    // tested.
    for (const Ref<Object>& other : setup.crowbar) set_active(other, other == bar);
    const Vec3 stood = bar->position();
    him.destino_actual = nowhere;
    bar->get<Inestable>()->caer();
    run_for(1.5F);
    EXPECT_NE(him.destino_actual, nowhere) << bar->name() << " is heard";
    // The bar's own upright axis must be nearly level: a height of 0.2 on a unit vector is about
    // 12 degrees from the horizontal.
    EXPECT_LT(std::abs((bar->rotation() * Vec3{0, 1, 0}).y), 0.2F) << bar->name() << " lies on the floor";
    EXPECT_LT(distance(bar->position(), stood), 1) << bar->name();
    EXPECT_NEAR(bar->position().y, stood.y, 0.1F) << bar->name();
  }
  // Put back after the crowbars, or their noise would already satisfy the check on the bells.
  him.destino_actual = nowhere;
  const Ref bells = setup.soga->get_in_children<Bells>();
  ASSERT_TRUE(bells);
  bells->on_player_enter(*find<Jugador>()->get<Collider>());
  EXPECT_NE(him.destino_actual, nowhere) << "the bells are heard";
}

// Facil comes twice because the extra locks change what it draws: without them no rusty key is
// shown, with them one is.
INSTANTIATE_TEST_SUITE_P(EveryRun, LevelSetUp,
                         testing::Values(Run{Extrema, false}, Run{Dificil, false}, Run{Normal, false},
                                         Run{Facil, false}, Run{Facil, true}, Run{Ghost, false}));

}  // namespace
}  // namespace encerrado::scenes
