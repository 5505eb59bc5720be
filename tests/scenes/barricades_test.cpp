/*
 * Checks the locks on the ways out: the pipe, bar, fuse box and planks that are undone, and the
 * backyard door, final door and car that count them. Undoing a lock raises a shared count, and an
 * exit compares its count with the number the run's difficulty and extra lock ask for. That
 * comparison is for equality, so one too many keeps a door shut just as one too few does. An exit
 * or lock works out the action it offers while frames run, so a frame must pass after a count or
 * the held tool changes.
 */
#include "game/house/barricades.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/flow/car_escape.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/flow/puerta_final.h"
#include "game/house/pickups.h"
#include "game/psychopath/noise_props.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

/// What a difficulty, with or without its extra lock, asks of an exit.
struct Count {
  EstadoJuego::Dificultad difficulty;
  bool extra;
  int needed;
};

class Barricades : public InTheHouse<> {
public:
  static Jugador& player() { return *find<Jugador>(); }
  // The count lives on the one final door of the loaded house, so tests compare it with an earlier
  // reading and not with zero.
  static int counted() { return PuertaFinal::puertaFinal->trabas_desbloqueadas; }

  template <class Tool>
  static void take() {
    // The tool is made where the player stands and used once, which puts it in his hand.
    make<Tool>(player().position()).accion_general();
  }
};

TEST_F(Barricades, TheTorchCutsInTwoSecondsNearByAndStartsAgainIfThePlayerSteppedAway) {
  take<Soplete>();
  auto& pipe = make<TrabaSoplete>(player().position() + Vec3{0, 0, 1});
  pipe.caño_sano = Object::create("Whole pipe");
  pipe.caño_cortado_1 = Object::create("Half");
  pipe.caño_cortado_2 = Object::create("Other half");
  run_frames(1);
  EXPECT_EQ(pipe.accion, Elemento::Accion::Cortar);

  pipe.accion_general();
  run_for(1.5F);
  // This puts the pipe 4 away instead of 1, half a second before the cut would end. Coming back
  // does not take the cut up again.
  pipe.object().move_by({0, 0, 3});
  run_for(0.2F);
  pipe.object().move_by({0, 0, -3});
  EXPECT_FALSE(pipe.en_proceso);
  EXPECT_FALSE(pipe.cortado);

  const int before = counted();
  pipe.accion_general();
  // With the first 1.5 s kept, this would make 3 s and the pipe would be cut. Starting from
  // nothing, it needs the 0.6 s below to pass 2 s.
  run_for(1.5F);
  EXPECT_FALSE(pipe.cortado) << "the cut began again from nothing";
  run_for(0.6F);
  EXPECT_TRUE(pipe.cortado);
  EXPECT_EQ(counted(), before + 1);
  EXPECT_FALSE(pipe.caño_sano->active());
  EXPECT_TRUE(pipe.caño_cortado_1->active() && pipe.caño_cortado_2->active());
  run_frames(1);
  EXPECT_EQ(pipe.accion, Elemento::Accion::SinAccion);
}

TEST_F(Barricades, TheElectrifiedBarCountsOnceWhicheverCutComesSecond) {
  for (const bool cable_first : {true, false}) {
    auto& bar = make<TrabaElectricidad>();
    const int before = counted();
    (cable_first ? bar.Cortar2() : bar.Cortar1());
    EXPECT_EQ(counted(), before);
    (cable_first ? bar.Cortar1() : bar.Cortar2());
    // Both cuts are made again once the bar is done, and the count must not move a second time.
    bar.Cortar1();
    bar.Cortar2();
    EXPECT_EQ(counted(), before + 1);
  }
}

TEST_F(Barricades, TheFuseBoxCanBeCutOnlyOnceItsLoosePartHasFallen) {
  // The cutter is in hand from the start, so the missing action can only be due to the loose part.
  take<Pinza>();
  Object& wall = Object::create("Fuse wall");
  auto& loose = wall.add_child("Loose").add<Inestable>();
  loose.object().add<BoxCollider>(Vec3{0.1F});
  loose.object().add<Body>(Motion::kinematic);
  auto& box = wall.add_child("Fuses").add<CajaDeFusibles>();
  run_frames(1);
  EXPECT_EQ(box.accion, Elemento::Accion::SinAccion);
  loose.caer();
  run_frames(1);
  EXPECT_EQ(box.accion, Elemento::Accion::Cortar);
}

TEST_F(Barricades, TheBackyardDoorOpensAtExactlyTheCountOfTheRun) {
  for (const auto& [difficulty, extra, needed] :
       {Count{EstadoJuego::Dificultad::Extrema, true, 2}, Count{EstadoJuego::Dificultad::Normal, false, 2},
        Count{EstadoJuego::Dificultad::Facil, true, 3}}) {
    // The run's settings stay as the last row leaves them, Facil with the extra lock, and the door
    // below relies on that to want three.
    EstadoJuego::estadoJuego->dificultad = difficulty;
    EstadoJuego::estadoJuego->lock_backyard = extra;
    EXPECT_EQ(Backyard_Door::lock_for_backyard(), needed);
  }

  take<Tenaza>();
  auto& door = make<Backyard_Door>();
  std::vector<Ref<wooden_plank>> boards;
  for (int i = 0; i < 3; ++i) boards.emplace_back(make<wooden_plank>());
  run_frames(1);
  // Each plank taken off adds one to the door's own count, which goes from 0 to 3.
  for (const Ref<wooden_plank>& board : boards) board->accion_general();
  run_frames(1);
  EXPECT_EQ(door.backyard_locks, 3);
  EXPECT_EQ(door.accion, Elemento::Accion::Agarrar) << "three are wanted on Facil with the extra lock";

  door.backyard_locks = 4;
  run_frames(1);
  door.accion_general();
  EXPECT_FALSE(door.abierta) << "past the count it stays shut";
}

TEST_F(Barricades, TheFinalDoorCanBeUsedAtExactlyTheCountOfTheRun) {
  for (const auto& [difficulty, extra, needed] :
       {Count{EstadoJuego::Dificultad::Extrema, true, 5}, Count{EstadoJuego::Dificultad::Dificil, true, 6},
        Count{EstadoJuego::Dificultad::Normal, false, 4}, Count{EstadoJuego::Dificultad::Facil, true, 4},
        Count{EstadoJuego::Dificultad::Ghost, true, 5}}) {
    EstadoJuego::estadoJuego->dificultad = difficulty;
    EstadoJuego::estadoJuego->bloqueosAdicionales = extra;
    PuertaFinal& door = *PuertaFinal::puertaFinal;
    // One below, the exact number and one above: only the middle one may offer the door, so for
    // Extrema 4 and 6 both fail where 5 works.
    for (const int undone : {needed - 1, needed, needed + 1}) {
      door.trabas_desbloqueadas = undone;
      run_frames(1);
      EXPECT_EQ(door.accion == Elemento::Accion::Agarrar, undone == needed) << needed << " wanted, " << undone;
    }
  }
}

TEST_F(Barricades, TheCarOpensWhenItHasExactlyWhatTheRunAsksFor) {
  for (const auto& [difficulty, extra, needed] :
       {Count{EstadoJuego::Dificultad::Extrema, true, 3}, Count{EstadoJuego::Dificultad::Dificil, true, 4},
        Count{EstadoJuego::Dificultad::Normal, false, 2}, Count{EstadoJuego::Dificultad::Facil, true, 3},
        Count{EstadoJuego::Dificultad::Ghost, false, 3}}) {
    EstadoJuego::estadoJuego->dificultad = difficulty;
    EstadoJuego::estadoJuego->locks_car = extra;
    EXPECT_EQ(Car_Escape::lock_for_car(), needed);
  }

  // The last row, Ghost without the extra lock, is still in force, so this car needs three.
  auto& car = make<Car_Escape>();
  car.DorvCar_Final = Object::create("Car ending").set_active(false);
  run_frames(1);
  // Five are brought where three are wanted. Stopping at three matters, since going past the
  // number would miss the equality.
  for (int brought = 0; brought < 5; ++brought) Car_Escape::count_one();
  EXPECT_EQ(car.car_locks, 3) << "never more than it needs";
  run_frames(1);
  EXPECT_EQ(car.accion, Elemento::Accion::Agarrar);
  car.accion_general();
  EXPECT_TRUE(car.abierta);
  EXPECT_TRUE(car.DorvCar_Final->active());
}

TEST_F(Barricades, APlankIgnoresASecondUseWithinThreeSecondsEvenAfterSayingWhatItNeeds) {
  auto& plank = make<TrabaPlanka>();
  run_frames(1);
  // A use without the tool only explains what is needed, but it starts the three-second wait all
  // the same.
  plank.accion_general();
  EXPECT_EQ(take_warnings().size(), 2) << "no message display: the text goes to the log";
  take<Tenaza>();
  // The right tool is in hand now, so only the wait can be what holds the plank.
  plank.accion_general();
  EXPECT_FALSE(plank.IsBroken());
  run_for(3.1F);
  plank.accion_general();
  EXPECT_TRUE(plank.IsBroken());
}

}  // namespace
}  // namespace encerrado::scenes
