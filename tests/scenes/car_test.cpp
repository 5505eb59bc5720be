/*
 * Plays the car escape in the real house, from the slots laid out for each difficulty to the
 * credits. The settings are written before the scene is loaded, because the house is laid out from
 * them. Parts are then counted one at a time up to the number needed, and the car may open only
 * there. The second test skips the collecting and follows the ending through to the next scene.
 */
#include "game/flow/car_escape.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/house/consumers.h"
#include "game/house/need_woman.h"
#include "game/player/ui_canvas.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

using enum EstadoJuego::Dificultad;

class TheCar : public InTheHouse<> {
public:
  static Car_Escape& car() { return *Car_Escape::car_; }

  /// The house again, set up for that run.
  void replay(EstadoJuego::Dificultad level, bool extra_lock) {
    EstadoJuego::estadoJuego->dificultad = level;
    EstadoJuego::estadoJuego->locks_car = extra_lock;
    // The settings object outlives the load, so values written just before it are the ones the new
    // house reads.
    load_scene("EscenaJuego");
    run_for(1);
  }
};

TEST_F(TheCar, OpensAtExactlyWhatEachRunAsksForWithItsSlotsOutAsTheSetUpSays) {
  struct Row {
    EstadoJuego::Dificultad level;
    bool extra_lock;
    int needed;
    bool battery_slot;
  };
  for (const Row row : {Row{Extrema, false, 3, true}, Row{Dificil, false, 3, true}, Row{Dificil, true, 4, true},
                        Row{Normal, false, 2, false}, Row{Normal, true, 3, false}, Row{Facil, true, 3, false},
                        Row{Ghost, false, 3, true}, Row{Ghost, true, 4, true}}) {
    SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(row.level), row.extra_lock));
    replay(row.level, row.extra_lock);
    EXPECT_TRUE(find<need_car_key>()->object().active());
    EXPECT_TRUE(find<need_gasoline>()->object().active());
    // The search passes over inactive objects, so an empty result means the slot was not put out.
    // Normal and Facil runs have none.
    EXPECT_EQ(static_cast<bool>(find<need_battery>()), row.battery_slot) << "found only when out";
    EXPECT_TRUE(need_woman::Need_woman && need_woman::Need_woman->object().active());

    for (int brought = 0; brought < row.needed; ++brought) {
      run_frames(1);
      EXPECT_EQ(car().accion, Elemento::Accion::SinAccion);
      // The car is used before each part is counted. With three needed it is tried at 0, 1 and 2,
      // and must stay shut each time.
      car().accion_general();
      EXPECT_FALSE(car().abierta);
      Car_Escape::count_one();
    }
    Car_Escape::count_one();
    EXPECT_EQ(car().car_locks, row.needed) << "never more than it needs";
    run_frames(1);
    EXPECT_EQ(car().accion, Elemento::Accion::Agarrar);
  }
  // The car left by the last row is opened, the one that needed four.
  car().accion_general();
  EXPECT_TRUE(car().abierta);
  EXPECT_FALSE(car().static_obj->active()) << "the chocks are kicked away";
  EXPECT_TRUE(car().DorvCar_Final->active());
}

TEST_F(TheCar, ItsEndingDrivesOutOfTheGateAndEndsInTheCredits) {
  Car_Escape& escape = car();
  const Vec3 parked = escape.position();
  // The count is set straight to the required number, as only the ending matters here.
  escape.car_locks = Car_Escape::lock_for_car();
  escape.accion_general();
  const Ref<UI_Canvas> hud = UI_Canvas::ui_canvas;
  // The black screen is off at this point, so the search has to include inactive objects or it
  // would find nothing.
  const Ref black = find_named("Black screen", Inactive::include);
  ASSERT_TRUE(run_until([&] { return black->active(); }, 12));
  EXPECT_GT(escape.position().z, parked.z + 8) << "out through the gate and away";
  EXPECT_FALSE(find<Jugador>()->muerto);
  ASSERT_TRUE(run_until([&] { return hud->cartel_fin->active(); }, 3)) << "the end sign";
  // The waits follow the order of the ending: the screen goes black within 12 s, the sign comes
  // within 3 more, and the credits load within 10 after that.
  ASSERT_TRUE(run_until([] { return stage::current() == "Creditos"; }, 10));
}

}  // namespace
}  // namespace encerrado::scenes
