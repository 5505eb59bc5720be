/*
 * Rides both lifts of the house as a player would, pressing buttons and stepping game time, then
 * checks where the cabin, the doors and the rider end up. The fixture powers the panel and frees
 * the player's movement, and its helpers look the objects up afresh on each call. CustomMovement
 * drives the cabin with the call buttons, ElevatorController the service lift. A press usually
 * needs a frame or two before its effect can be read. The rider gets control back later than the
 * cabin arrives, so the tests wait for the two separately.
 */
#include "engine/animation/clip_player.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/flow/car_escape.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/house/electrical_panel.h"
#include "game/house/elevator/custom_movement.h"
#include "game/house/elevator/elevator_controller.h"
#include "game/house/elevator/lift_controls.h"
#include "game/house/need_woman.h"
#include "game/player/cartera.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"
#include "game/player/player_damage.h"
#include "game/player/vista.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

class Lifts : public InTheHouse<> {
public:
  /// Awake and on their feet, as a player who walks up to a lift is.
  Lifts() {
    // The panel's tubes are in, unless a test takes the power away.
    ElectricalPanel& panel = *find<ElectricalPanel>();
    panel.tube1Installed = panel.tube2Installed = panel.tube3Installed = true;
    player().movimiento_estado(true);
    run_for(0.5F);
  }

  static Jugador& player() { return *find<Jugador>(); }
  static CustomMovement& cabin() { return *find<CustomMovement>(); }
  static ClipPlayer& doors() { return *cabin().doors(); }
  template <class T>
  static T& named(std::string_view name) {
    return *find_named(name)->get<T>();
  }
  // Both halves are needed: a ride switches the controller off and may also hang the player from a
  // parent. While either still holds, the ride is not over for the rider.
  static bool in_control() { return cabin().player->enabled() && !player().object().parent(); }
  // A call that has been accepted but has not yet set the cabin moving counts as a ride too.
  static bool rides() { return cabin().IsMoving() || cabin().IsRequested(); }
  /// Presses a call button and waits until the ride is over.
  void ride(std::string_view button) {
    // The two frames let the press take hold. Without them in_control() could still be true from
    // before the ride, and the wait would end at once. A failed ASSERT_TRUE leaves only this
    // helper; the calling test goes on.
    named<CallButton>(button).accion_general();
    run_frames(2);
    ASSERT_TRUE(run_until(in_control, 6));
  }
};

TEST_F(Lifts, ARideCarriesThePlayerDownAndBackWithoutAFallAndGivesControlBack) {
  const Ref sight = find<VistaPsicopata>(Inactive::include);
  // Each button is paired with the member that holds its stop, so `cabin().*stop` reads target2 on
  // the first pass and target1 on the second. Down has to come first, because the cabin starts at
  // the upper stop and would drop a call to it.
  for (const auto& [button, stop] : {std::pair{"Call button down", &CustomMovement::target2},
                                     std::pair{"Call button up", &CustomMovement::target1}}) {
    SCOPED_TRACE(button);
    named<CallButton>(button).accion_general();
    run_frames(2);
    ASSERT_TRUE(cabin().IsMoving());
    EXPECT_FALSE(in_control());
    EXPECT_TRUE(cabin().nav_stop->enabled()) << "an obstacle while it rides";
    EXPECT_FALSE(sight->enabled()) << "he does not see the rider";

    ASSERT_TRUE(run_until([] { return doors().playing("doors_elevator_close"); }, 2.5F)) << "they shut on the way";
    EXPECT_TRUE(cabin().IsMoving());
    // Arrival and release are checked as two moments: the movement ends first, with the rider
    // still held, and control must then follow within 1.2 seconds.
    ASSERT_TRUE(run_until([] { return !cabin().IsMoving(); }, 5));
    EXPECT_TRUE(doors().playing("doors_elevator"));
    EXPECT_FALSE(in_control()) << "released a second after the arrival";
    ASSERT_TRUE(run_until(in_control, 1.2F));
    EXPECT_TRUE(cabin().IsAtTarget(*(cabin().*stop)));
    EXPECT_LT(distance(horizontal(player().position()), horizontal(cabin().position())), 1.5F);
    EXPECT_FALSE(cabin().nav_stop->enabled());
    EXPECT_TRUE(sight->enabled());

    // Gives a ride wrongly taken for a fall the time to show itself, as a death or as a recovery,
    // before the checks.
    run_for(2.5F);
    EXPECT_FALSE(player().muerto);
    EXPECT_FALSE(find<PlayerInAir>()->isRecovering) << "the ride was taken for a fall";
    EXPECT_NEAR(player().position().y - cabin().position().y, 1, 0.1F) << "standing on the cabin's floor";
  }
}

TEST_F(Lifts, CallsThatCannotBeServedAreDropped) {
  auto& down = named<CallButton>("Call button down");
  auto& up = named<CallButton>("Call button up");
  up.accion_general();
  run_frames(2);
  EXPECT_FALSE(rides()) << "it is at that stop already";

  down.accion_general();
  run_frames(2);
  ASSERT_TRUE(cabin().IsMoving());
  // Puts the next press more than three seconds after the first one, so that it is the ride that
  // refuses it and not the limit on quick repeats.
  run_for(3.1F);
  up.accion_general();
  run_frames(1);
  // By now the cabin may be under way or already at the lower stop, so both are accepted. The
  // deciding check is the one made after control is back.
  EXPECT_TRUE(cabin().IsAtTarget(*cabin().target2) || cabin().IsMoving()) << "refused while it rides";
  ASSERT_TRUE(run_until(in_control, 5));
  EXPECT_TRUE(cabin().IsAtTarget(*cabin().target2));

  // Without power it says so, and a second press within three seconds does nothing at all.
  auto& panel = make<ElectricalPanel>();
  panel.tube1Installed = true;
  // The buttons and the cabin each hold their own reference to a panel, so all three have to be
  // pointed at the one with a single tube.
  for (CallButton* button : {&down, &up}) button->electricalPanel = panel;
  cabin().electricalPanel = panel;
  const Ref<Text> status = find<UI_CManager>()->statusText;
  run_for(3.1F);
  up.accion_general();
  run_frames(2);
  EXPECT_FALSE(rides());
  // Reads the message and empties it in one step, so that the later comparison with "" proves the
  // second press wrote nothing.
  EXPECT_EQ(std::exchange(status->text, ""),
            language_is_english() ? up.statusNeedTubesEnglish : up.statusNeedTubesEspañol);
  run_for(1);
  up.accion_general();
  EXPECT_EQ(status->text, "");

  panel.tube2Installed = panel.tube3Installed = true;
  // This makes 1 + 2.1 = 3.1 seconds since the refused press, but only 2.1 since the ignored one.
  // That the next press works shows that an ignored press does not start the three seconds again.
  run_for(2.1F);
  up.accion_general();
  run_frames(2);
  EXPECT_TRUE(cabin().IsMoving()) << "powered once all three tubes are in";
}

TEST_F(Lifts, WhoeverCarriesTheWomanIntoTheCabinIsTakenUpAndSeatsHerInTheCar) {
  EstadoJuego::estadoJuego->dificultad = EstadoJuego::Dificultad::Extrema;
  ride("Call button down");

  auto& woman = named<Woman>("Woman");
  woman.accion_general();
  ASSERT_EQ(Cartera::cartera->objeto_en_mano, &woman);
  // Takes the player, who has just ridden down, out of the cabin, so that coming in with her is
  // what sets it off.
  player().object().set_position(woman.position() + axis::up * 1.0F);
  run_for(0.3F);
  EXPECT_FALSE(rides()) << "nothing happens until she is in the cabin";

  player().object().set_position(cabin().position() + Vec3{0, 1, 0.3F});
  // No button is pressed here: being in the cabin with her in hand must be enough to start the
  // ride.
  ASSERT_TRUE(run_until(rides, 1)) << "no hand is free for the button";
  run_frames(2);
  ASSERT_TRUE(run_until(in_control, 6));
  EXPECT_TRUE(cabin().IsAtTarget(*cabin().target1));
  EXPECT_EQ(Cartera::cartera->objeto_en_mano, &woman);

  const Ref seat = need_woman::Need_woman;
  ASSERT_TRUE(seat && seat->object().active()) << "the seat is out on every difficulty";
  // Standing at the seat with her in hand does the rest without a press: she leaves the hand, her
  // figure in the car appears and the lock count reads 1.
  player().object().set_position(seat->position() + axis::up * 1.0F);
  ASSERT_TRUE(run_until([] { return static_cast<bool>(need_woman::abierto); }, 1));
  EXPECT_EQ(Car_Escape::car_->car_locks, 1);
  EXPECT_TRUE(seat->woman_in_car->active());
  EXPECT_FALSE(Cartera::cartera->objeto_en_mano);
}

TEST_F(Lifts, TheCabinButtonSendsTheEmptyCabinBackAndLeavesTheRiderFree) {
  ride("Call button down");
  named<elevator_button>("Cabin button").accion_general();
  // The two waits bracket the move: at 1.9 seconds the cabin is still at target2, at 2.1 it is at
  // target1. It therefore leaves after a delay and is there within 0.2 seconds.
  run_for(1.9F);
  EXPECT_TRUE(cabin().IsAtTarget(*cabin().target2));
  run_for(0.2F);
  EXPECT_TRUE(cabin().IsAtTarget(*cabin().target1));
  EXPECT_TRUE(in_control());
}

TEST_F(Lifts, TheLastPanelToSendTheCabinOnlyStepsThePlayerInWhileItsColliderIsOn) {
  auto& panel = named<panel_lift>("Panel down");
  // Both fields are given the panel's own collider, so that the one collider shows whether the
  // panel can be reached.
  panel.object1Collider = panel.object2Collider = panel.get<Collider>();
  // 1 is the number this panel stores when it sends the cabin, as the check further down shows.
  // Finding it there, a press only moves the player in; with 0 stored the same press sends the
  // cabin.
  preferences::set_int("LastPressedPanel", 1);
  panel.accion_general();
  run_frames(2);
  EXPECT_FALSE(rides());
  EXPECT_LT(distance(horizontal(player().position()), horizontal(cabin().position())), 1) << "stepped in";

  preferences::set_int("LastPressedPanel", 0);
  panel.accion_general();
  run_frames(2);
  EXPECT_TRUE(cabin().IsMoving());
  EXPECT_EQ(preferences::get_int("LastPressedPanel"), 1);
  EXPECT_FALSE(panel.get<Collider>()->enabled()) << "out of reach for ten seconds";
  // Two frames have gone by since the press, so ten more seconds end just after the collider is
  // due back.
  run_for(10);
  EXPECT_TRUE(panel.get<Collider>()->enabled());
}

TEST_F(Lifts, ARiderCanAimAtEachButtonInsideEitherCabin) {
  find<ElevatorController>()->MoveToFirstFloor();
  cabin().doors()->play("doors_elevator");
  run_for(2.5F);
  for (const char* button : {"Button ground floor", "Button upper floor", "Cabin button"}) {
    SCOPED_TRACE(button);
    const Ref<Object> inside = button == std::string_view{"Cabin button"}
                                   ? cabin().object().descendant(button)
                                   : find<ElevatorController>()->object().descendant(button);
    ASSERT_TRUE(inside);
    const Object& car = *inside->parent();
    player().object().set_position(car.position() + Vec3{0, 1, 0});
    // With the camera look left on, it could turn the eye away again before the view is read.
    find<FP_CameraLook>()->set_enabled(false);
    Object& eye = Vista::vista->object();
    // The button's parent is the car, so the eye stands 1.6 above the origin of whichever cabin
    // holds the button. The frame run after the pose lets Vista find what is in view.
    const Vec3 from = car.position() + Vec3{0, 1.6F, 0};
    eye.set_pose({from, look_rotation(inside->position() - from)});
    run_frames(1);
    ASSERT_TRUE(Vista::vista->elemento_en_vista);
    EXPECT_EQ(&Vista::vista->elemento_en_vista->object(), inside.get());
  }
}

TEST_F(Lifts, TheServiceLiftMakesAnyNumberOfTripsShuttingItsDoorsFirst) {
  auto& lift = *find<ElevatorController>();
  const auto press = [](std::string_view button) { named<ElevatorButton>(button).accion_general(); };
  // Opens the doors, so that the first trip has to shut them before it can leave.
  press("Button ground floor");
  run_for(0.2F);
  EXPECT_TRUE(lift.doorsOpen);

  player().object().set_position(lift.position() + Vec3{0, 1, 0});
  run_for(0.5F);
  // The third trip repeats the first, which catches a lift that can make only one round.
  for (const auto& [button, floor] : {std::pair{"Button upper floor", &ElevatorController::secondFloorPosition},
                                      std::pair{"Button ground floor", &ElevatorController::firstFloorPosition},
                                      std::pair{"Button upper floor", &ElevatorController::secondFloorPosition}}) {
    SCOPED_TRACE(button);
    press(button);
    run_for(1.9F);
    EXPECT_FALSE(lift.doorsOpen);
    // After 1.9 seconds the doors are shut, yet the lift is still more than 3.2 from the floor it
    // was sent to.
    EXPECT_GT(distance(lift.position(), (lift.*floor)->position()), 3.2F) << "waits with its doors shut";
    ASSERT_TRUE(run_until([&] { return !lift.isMoving; }, 3));
    // Compared exactly: the lift must end on the floor's position, not merely near it, or small
    // errors could add up over the trips.
    EXPECT_EQ(lift.position(), (lift.*floor)->position());
    EXPECT_TRUE(lift.doorsOpen);
    EXPECT_NEAR(player().position().y - lift.position().y, 1, 0.15F) << "the rider comes along";
  }
  EXPECT_FALSE(player().muerto);
}

}  // namespace
}  // namespace encerrado::scenes
