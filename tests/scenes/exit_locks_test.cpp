/*
 * Counts the locks and boards that stand in the house against the numbers its two exits ask for,
 * over ten runs, and then undoes them all on one run. Undoing follows the player's way: take a
 * tool, let a frame pass so that the locks update what they offer, and use those that offer
 * something. The final door and the backyard door keep separate counts, and each becomes usable
 * when its own is reached.
 */
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/flow/puerta_final.h"
#include "game/house/barricades.h"
#include "game/house/doors.h"
#include "game/house/padlocks.h"
#include "game/house/pickups.h"
#include "game/player/cartera.h"
#include "game/psychopath/noise_props.h"
#include "scenes/managers.h"
#include "support/chosen_run.h"
#include "support/in_the_house.h"
#include "support/printing.h"

namespace encerrado::scenes {
namespace {

using Dificultad = EstadoJuego::Dificultad;

class ExitLocks : public InTheHouse<ChosenRun> {
public:
  template <class... Locks>
  static int standing() {
    // Sums the number found of each kind; with a single kind the fold is simply that number.
    return (static_cast<int>(find_all<Locks>().size()) + ...);
  }
  static int counted_on_the_final_door() {
    return standing<TrabaLlaveRoja, TrabaLlaveAzul, TrabaElectricidad, TrabaMadera, TrabaSoplete>();
  }

  static Jugador& player() { return *find<Jugador>(); }

  template <class Tool>
  static void take() {
    // Whatever is still in the hand is put away first, so the new tool is picked up with an empty
    // hand.
    if (Cartera::cartera->contiene_algo()) Cartera::cartera->obtener_contenido()->accion_secundaria(false);
    make<Tool>(player().position()).accion_general();
  }

  /// With the tool in hand, each that it offers to undo is used, as the player would.
  template <class Tool, class Lock>
  int undo_with() {
    take<Tool>();
    run_frames(1);
    // Counts the locks that offered themselves, not those that ended up undone; the torch, for
    // one, needs more time after its use.
    int offered = 0;
    for (const Ref<Lock>& lock : find_all<Lock>()) {
      if (lock->accion == Elemento::Accion::SinAccion) continue;
      ++offered;
      lock->accion_general();
    }
    run_frames(1);
    return offered;
  }
};

// One side is found in the scene and the other is computed for the run. They must be equal,
// because the final door does nothing when used with its count too low or too high.
TEST_P(ExitLocks, TheHouseHoldsExactlyTheLocksAndBoardsThatTheRunAsksFor) {
  EXPECT_EQ(counted_on_the_final_door(), PuertaFinal::trabas_a_desbloquear());
  EXPECT_EQ(standing<wooden_plank>(), Backyard_Door::lock_for_backyard());
}

INSTANTIATE_TEST_SUITE_P(EveryRun, ExitLocks,
                         testing::Values(Run{Dificultad::Extrema, false}, Run{Dificultad::Extrema, true},
                                         Run{Dificultad::Dificil, false}, Run{Dificultad::Dificil, true},
                                         Run{Dificultad::Normal, false}, Run{Dificultad::Normal, true},
                                         Run{Dificultad::Facil, false}, Run{Dificultad::Facil, true},
                                         Run{Dificultad::Ghost, false}, Run{Dificultad::Ghost, true}));

using UndoingThemAll = ExitLocks;

TEST_P(UndoingThemAll, OpensBothDoorsAndNothingCountsTwice) {
  PuertaFinal& final_door = *PuertaFinal::puertaFinal;
  run_frames(1);
  EXPECT_EQ(final_door.accion, Elemento::Accion::SinAccion);

  // The second pair of parentheses keeps the macro from splitting its arguments at the comma
  // between the template arguments.
  EXPECT_EQ((undo_with<LlaveRoja, TrabaLlaveRoja>()), 1);
  EXPECT_EQ((undo_with<LlaveAzul, TrabaLlaveAzul>()), 1);
  EXPECT_EQ((undo_with<Tenaza, TrabaMadera>()), 2);
  EXPECT_EQ((undo_with<Pinza, CajaDeFusibles>()), 0) << "its cover is still on";
  find_named("Fuse box cover")->get<Inestable>()->caer();
  EXPECT_EQ((undo_with<Pinza, CajaDeFusibles>()), 1);
  EXPECT_EQ((undo_with<Pinza, TrabaElectricidad>()), 1);

  // The torch cuts only from close by.
  TrabaSoplete& pipe = *find<TrabaSoplete>();
  player().object().set_position(pipe.position() + Vec3{0, 0.45F, -1});
  EXPECT_EQ((undo_with<Soplete, TrabaSoplete>()), 1);
  // The use only starts the cut, so time has to run before cortado is read and before the count
  // can be complete.
  run_for(2.2F);
  EXPECT_TRUE(pipe.cortado);

  // The uses above undo 1 + 1 + 2 + 1 + 1 = 6 locks of the kinds counted for this door. The fuse
  // box is not one of those kinds.
  EXPECT_EQ(final_door.trabas_desbloqueadas, PuertaFinal::trabas_a_desbloquear());
  EXPECT_EQ(final_door.accion, Elemento::Accion::Agarrar);

  Backyard_Door& backyard = *Backyard_Door::backyardDoor;
  EXPECT_EQ((undo_with<Tenaza, wooden_plank>()), Backyard_Door::lock_for_backyard());
  EXPECT_EQ(backyard.accion, Elemento::Accion::Agarrar);

  // Nothing offers itself again, and nothing counts twice.
  for (const int again : {undo_with<Tenaza, TrabaMadera>(), undo_with<Tenaza, wooden_plank>(),
                          undo_with<Pinza, TrabaElectricidad>(), undo_with<Pinza, CajaDeFusibles>(),
                          undo_with<LlaveRoja, TrabaLlaveRoja>(), undo_with<Soplete, TrabaSoplete>()}) {
    // The braced list runs its calls from left to right, and all six have finished before the
    // first check.
    EXPECT_EQ(again, 0);
  }
  run_frames(1);
  EXPECT_EQ(final_door.trabas_desbloqueadas, PuertaFinal::trabas_a_desbloquear());
  EXPECT_EQ(final_door.accion, Elemento::Accion::Agarrar);
  EXPECT_EQ(backyard.backyard_locks, Backyard_Door::lock_for_backyard());

  // Copied out before the use, so that nothing has to be read through the barred door once it has
  // given way.
  const Ref<Object> real_door = backyard.real_door;
  backyard.accion_general();
  run_for(1);
  ASSERT_TRUE(real_door && real_door->active()) << "the barred door gives way to one that opens";
  EXPECT_TRUE(real_door->get<Puerta>()->esta_abierta);
}

// The numbers written into the test, such as two boards for the final door, belong to this run;
// another run would need its own.
INSTANTIATE_TEST_SUITE_P(OnTheLongestRun, UndoingThemAll, testing::Values(Run{Dificultad::Dificil, true}));

}  // namespace
}  // namespace encerrado::scenes
