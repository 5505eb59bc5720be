/*
 * Tests the final door, from the count that opens it to the cinematic, the achievements and the
 * choice of ending. Most tests set the run, write the door's count directly instead of undoing
 * locks, and then use the door. The table-driven ones repeat this for rows of settings and
 * expected results. A garage twin of the door and a final camera with nothing assigned are tried
 * at the end.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/stage.h"
#include "engine/platform/game_service.h"
#include "game/audio/musica.h"
#include "game/flow/camara_final.h"
#include "game/flow/car_final.h"
#include "game/flow/estado_escena_salida.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/flow/knife_manager.h"
#include "game/flow/puerta_final.h"
#include "game/house/gasoline_place.h"
#include "game/house/passages.h"
#include "game/player/fp_controller.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/ui_canvas.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/services/achievement_list.h"
#include "support/in_the_house.h"
#include "support/printing.h"

namespace encerrado::scenes {
namespace {

using Dificultad = EstadoJuego::Dificultad;
using testing::Contains;
using testing::Not;

// Goes through the static on each call, so it needs a house with a final door to be loaded.
PuertaFinal& door() {
  return *PuertaFinal::puertaFinal;
}

void set_run(Dificultad difficulty, bool extra = false) {
  EstadoJuego::estadoJuego->dificultad = difficulty;
  EstadoJuego::estadoJuego->bloqueosAdicionales = extra;
}

void undo_every_lock() {
  // Call this after set_run: the number asked for depends on the run, and a later change of
  // difficulty could leave the count off the mark.
  door().trabas_desbloqueadas = PuertaFinal::trabas_a_desbloquear();
}

class FinalDoor : public InTheHouse<> {};

// When it is offered is the barricades' test; a use off the count must not open it either.
TEST_F(FinalDoor, AUseBelowOrAboveItsCountDoesNothing) {
  set_run(Dificultad::Normal, true);
  // Both sides are tried because the door wants an exact match: one that merely asked for enough
  // locks would stay shut at 4 but open at 6.
  for (const int undone : {4, 6}) {
    door().trabas_desbloqueadas = undone;
    run_frames(1);
    door().accion_general();
    EXPECT_FALSE(door().abierta) << undone;
    EXPECT_FALSE(door().psicopataFinal->active());
  }
}

TEST_F(FinalDoor, OpensOnTheCountAndTheCinematicLeadsToTheLaneTheSignAndTheCredits) {
  set_run(Dificultad::Dificil);
  undo_every_lock();
  run_for(6);  // the eyelids open, and the player has control
  const Ref music = Musica::musica->fuente;
  // Noted before the door is used, so that a lower volume half a second later shows the music
  // being turned down.
  const float loud = music->volume;
  door().accion_general();

  EXPECT_TRUE(door().abierta);
  EXPECT_TRUE(door().psicopataFinal->active());
  EXPECT_FALSE(find<FP_Controller>()->enabled());
  EXPECT_FALSE(UI_Canvas::ui_canvas->punto->active());
  run_for(0.5F);
  EXPECT_LT(music->volume, loud);
  run_for(1);
  EXPECT_TRUE(ObjetosEnMano::shows(ObjetosEnMano::mujer)) << "she is carried out";
  // The player's object has been switched off by now, so the search has to include inactive ones.
  EXPECT_FALSE(find<Jugador>(Inactive::include)->object().active());
  // Her breath, the sting and the steps overlap: each that comes while another sounds has a source of its own, and
  // those that have ended are cleared away on the way.
  const Ref<Object> camera = door().camara_final->object();
  // Sampled every half second for 8 s. A peak of at least four shows the sounds overlapping, and a
  // last sample below the peak shows that finished sources are removed.
  std::vector<std::size_t> sources;
  for (int i = 0; i < 16; ++i) {
    run_for(0.5F);
    sources.push_back(camera->get_all<AudioSource>().size());
  }
  EXPECT_GE(std::ranges::max(sources), 4);
  EXPECT_LT(sources.back(), std::ranges::max(sources));

  ASSERT_TRUE(run_until([] { return stage::current() == "EscenaSalida"; }, 12));
  // Fetched only now, after the change of scene, so that it is the sign on the lane's own canvas
  // and not the house's.
  const Ref sign = UI_Canvas::ui_canvas->cartel_fin;
  run_for(EstadoEscenaSalida::end_sign_at - 0.15F);
  EXPECT_FALSE(sign->active());
  run_for(0.3F);
  EXPECT_TRUE(sign->active());
  // The waits add up to menu_at - 0.15 s: first end_sign_at - 0.15, then 0.3, then the gap between
  // the two less 0.3. The scene must still be the lane here and change within the next 0.3 s.
  run_for(EstadoEscenaSalida::menu_at - EstadoEscenaSalida::end_sign_at - 0.3F);
  EXPECT_EQ(stage::current(), "EscenaSalida");
  EXPECT_TRUE(run_until([] { return stage::current() == "Creditos"; }, 0.3F)) << "the credits, on the way to the menu";
}

/// The escape's achievements by difficulty, and whether his sight ever caught the player.
struct Awarded {
  Dificultad difficulty;
  bool seen;
  std::vector<std::string_view> unlocked;
  std::vector<std::string_view> withheld;
};

// GoogleTest picks this overload up to print the parameter, so a failing row is named by its
// difficulty and sight.
void PrintTo(const Awarded& row, std::ostream* out) {
  PrintTo(row.difficulty, out);
  *out << (row.seen ? ", seen" : ", unseen");
}

class EscapeAchievements : public InTheHouse<>, public testing::WithParamInterface<Awarded> {};

TEST_P(EscapeAchievements, FollowTheDifficultyAndTheUnseenRun) {
  const Awarded& row = GetParam();
  set_run(row.difficulty);
  // Written directly, which spares the test a real sighting. It is static, so each row sets it,
  // the unseen ones too.
  VistaPsicopata::everHitJugador = row.seen;
  undo_every_lock();
  run_frames(1);
  door().accion_general();
  run_frames(1);
  const std::set<std::string>& unlocked = the<LocalGameService>().unlocked();
  for (const std::string_view key : row.unlocked) EXPECT_THAT(unlocked, Contains(achievement_id(key))) << key;
  for (const std::string_view key : row.withheld) EXPECT_THAT(unlocked, Not(Contains(achievement_id(key)))) << key;
}

// The third row is the telling one: unseen on Normal still does not give "invisible", so staying
// out of sight is not enough on its own.
INSTANTIATE_TEST_SUITE_P(Runs, EscapeAchievements,
                         testing::Values(Awarded{Dificultad::Extrema, false, {"fearless", "survivor", "invisible"}, {}},
                                         Awarded{Dificultad::Dificil, true, {"survivor"}, {"invisible", "fearless"}},
                                         Awarded{Dificultad::Normal, false, {"survivor"}, {"invisible", "fearless"}}));

/// Which ending the door's use starts, from what the run has done.
enum class Ending { fire, bonus, arena, escape };
struct Order {
  Dificultad difficulty;
  bool knife;
  bool ring;
  bool petrol_and_lighter;
  std::string bonus_scene;
  Ending expected;
};

void PrintTo(const Order& row, std::ostream* out) {
  PrintTo(row.difficulty, out);
  for (const auto& [has, what] :
       {std::pair{row.knife, " knife"}, {row.ring, " ring"}, {row.petrol_and_lighter, " petrol"}}) {
    if (has) *out << what;
  }
  *out << (row.bonus_scene.empty() ? " no bonus scene" : " bonus scene");
}

class UseOrder : public InTheHouse<>, public testing::WithParamInterface<Order> {};

TEST_P(UseOrder, TakesTheFirstEndingThatApplies) {
  const Order& row = GetParam();
  set_run(row.difficulty);
  undo_every_lock();
  // Plain inactive objects take the place of the arena and the fire; whichever is active after the
  // use tells the ending.
  Object& arena = Object::create("Arena").set_active(false);
  Object& fire = Object::create("Fire").set_active(false);
  door().finalArena = arena;
  door().camara_final->final_arena = arena;
  door().fire_end = fire;
  door().secretSceneName = row.bonus_scene;
  KnifeManager::Instance->isKnifePicked = row.knife;
  auto& ring = make<ActivatableRing>();
  ring.isActivated = row.ring;
  door().activatableRing = ring;
  if (row.petrol_and_lighter) {
    // This ending needs two things, so both are set up: every petrol spot poured and the lighter
    // in the hand.
    for (const Ref<GasolinePlace>& place : GasolineManager::Instance->gasolinePlaces) place->isUsed = true;
    ObjetosEnMano::activar_elemento(ObjetosEnMano::zippo_light, "");
  }
  run_frames(1);
  door().accion_general();

  // Each check works both ways: the expected ending must start and the others must not. The scene
  // is compared a frame later, as the change is not made within the use.
  EXPECT_EQ(fire.active(), row.expected == Ending::fire);
  EXPECT_EQ(arena.active(), row.expected == Ending::arena);
  EXPECT_EQ(door().abierta, row.expected == Ending::escape);
  run_frames(1);
  EXPECT_EQ(stage::current() == row.bonus_scene, row.expected == Ending::bonus);
}

// The first row meets every condition and gives the fire; without the petrol the same run gives
// the bonus. With the knife alone, Normal goes to the arena but Ghost to the plain escape.
INSTANTIATE_TEST_SUITE_P(
    Runs, UseOrder,
    testing::Values(Order{Dificultad::Dificil, true, true, true, "GameOver", Ending::fire},
                    Order{Dificultad::Dificil, true, true, false, "GameOver", Ending::bonus},
                    Order{Dificultad::Ghost, true, true, false, "GameOver", Ending::bonus},
                    // Without a bonus scene of its own the game goes on to the arena rather than a dead door.
                    Order{Dificultad::Dificil, true, true, false, "", Ending::arena},
                    Order{Dificultad::Normal, true, false, false, "", Ending::arena},
                    Order{Dificultad::Ghost, true, false, false, "", Ending::escape}));

TEST_F(FinalDoor, TheGaragesTwinIsNeverOfferedButOpensWhenCalled) {
  CarFinal& twin = *CarFinal::carFinal;
  // The doors begin the opposite way round from how they must end, open one active and shut one
  // inactive, so the swap by 5.1 s is visible.
  twin.puertaDeSalaAbierta = Object::create("Living-room door open");
  twin.puertaDeSalaCerrada = Object::create("Living-room door shut").set_active(false);
  run_frames(1);
  EXPECT_EQ(twin.accion, Elemento::Accion::SinAccion);

  twin.accion_general();
  EXPECT_TRUE(twin.abierta);
  EXPECT_TRUE(twin.psicopataFinal->active());
  EXPECT_FALSE(find<FP_Controller>()->enabled());
  run_for(5.1F);
  EXPECT_FALSE(twin.puertaDeSalaAbierta->active());
  EXPECT_TRUE(twin.puertaDeSalaCerrada->active());
}

TEST_F(FinalDoor, AFinalCameraWithoutItsPartsSaysWhichAreMissing) {
  // Nothing is assigned to this camera, so its first frame logs six errors. Changing which parts
  // it checks for changes this number.
  make<CamaraFinal>();
  run_frames(1);
  EXPECT_EQ(take_errors().size(), 6U);
}

}  // namespace
}  // namespace encerrado::scenes
