/*
 * Two legs of the tour, one for the car's ending and one for the lifts and the woman. Both place
 * the player and call the actions of buttons and doors directly, then wait for the game to follow
 * before a picture is taken. In the lifts' leg the steps hang on one another: power before the
 * first call, the woman on the shoulder before the ride up, and the ride before she can be seated.
 * A wait that fails ends the leg there.
 */
#include "commands.h"
#include "game/flow/car_escape.h"
#include "game/flow/jugador.h"
#include "game/house/electrical_panel.h"
#include "game/house/elevator/custom_movement.h"
#include "game/house/elevator/elevator_controller.h"
#include "game/house/elevator/lift_controls.h"
#include "game/house/need_woman.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The car shut and open, and its ending.
const TourLeg car{"car", [](Session& session) {
                    enter_house(session);
                    // Copied once, and the three views are all measured from it.
                    const Vec3 spot = Car_Escape::car_->position();
                    view_from(session, spot + Vec3{3.2F, 1.6F, 3.4F}, spot + Vec3{0, 0.6F, 0.3F});
                    session.shot("car_shut");
                    view_from(session, spot + Vec3{-2.6F, 1.5F, -3.6F}, spot + Vec3{0, 0.7F, -0.6F});
                    session.shot("car_rear");

                    Car_Escape& escape = *Car_Escape::car_;
                    // Set to the number of locks required, so that the use below starts the ending
                    // without any having been opened by hand.
                    escape.car_locks = Car_Escape::lock_for_car();
                    // The last view set by hand; after the use the ending has the camera to
                    // itself.
                    view_from(session, spot + Vec3{3.2F, 1.6F, 0.6F}, spot + Vec3{0.6F, 0.8F, 0});
                    escape.accion_general();
                    // The times below count from here. With 0.6 s spent on the open car, the first
                    // wait is 2.7 s and the second 2 s, so the pictures keep their moments however
                    // the list is changed, as long as it stays in order of time.
                    const float opened = clock::now();
                    session.wait(0.6F);
                    session.shot("car_open");
                    for (const auto& [at, name] : {std::pair{3.3F, "car_ending_lamps"},
                                                   {5.3F, "car_ending_gate"},
                                                   {6.2F, "car_ending_out"},
                                                   {7.5F, "car_ending_mirror"},
                                                   {9.2F, "car_ending_behind"},
                                                   {12, "car_ending_sign"}}) {
                      session.wait(opened + at - clock::now());
                      session.shot(name);
                    }
                    session.expect_scene("Creditos", 8);
                  }};

/// The woman in her cell and on the shoulder, up the lift and into the car; the service lift at both floors.
const TourLeg lifts{"lifts", [](Session& session) {
                      enter_house(session);
                      // On their feet first, as whoever walks up to a lift is.
                      find<Jugador>()->movimiento_estado(true);
                      // The house has its power.
                      ElectricalPanel& panel = *find<ElectricalPanel>();
                      panel.tube1Installed = panel.tube2Installed = panel.tube3Installed = true;
                      // Some frames for the panel to take in the tubes before a lift is called.
                      session.wait(0.5F);
                      // Floor heights. The shaft is given at height 0, so each view adds the floor
                      // it is on, and an eye in the garage is at 0.835 + 1.6 = 2.435.
                      constexpr float garage = 0.835F;
                      constexpr float cell = -2.43F;
                      const Vec3 shaft{12.5F, 0, -11.5F};
                      view_from(session, {11.2F, garage + 1.6F, -6.8F}, shaft + Vec3{0, garage + 0.9F, 0});
                      session.shot("lift_at_garage");
                      find_named("Call button down")->get<CallButton>()->accion_general();
                      // Also gives the lift time to set off: the wait for standing still below
                      // would be met at once by a lift that has not started.
                      session.wait(1.2F);
                      session.shot("lift_riding");
                      session.expect("to arrive in the cell", [] { return !find<CustomMovement>()->IsMoving(); }, 8);
                      session.wait(1.5F);
                      session.shot("lift_at_cell");

                      const Ref<Object> woman = find_named("Woman");
                      view_from(session, {12.3F, cell + 1.6F, -8.4F}, woman->position() + Vec3{0, 0.4F, 0});
                      session.shot("woman_in_cell");
                      // She has to be taken up before the player is put into the shaft, as the
                      // ride up is expected to be with her.
                      woman->get<Woman>()->accion_general();
                      view_from(session, {12.4F, cell + 1.6F, -6.5F}, shaft + Vec3{0, cell + 1.2F, 0});
                      session.shot("woman_carried");
                      // Just above the cell's floor inside the shaft. No button is pressed here:
                      // standing there is what should set the lift going.
                      find<Jugador>()->object().set_position(shaft + Vec3{0, cell + 0.1F, 0.4F});
                      session.expect("to ride up with her", [] { return find<CustomMovement>()->IsMoving(); }, 3);
                      // Starting and arriving are two waits for a reason: a lift that has not set
                      // off yet is not moving either, and would pass for one that has arrived.
                      session.expect("to arrive in the garage", [] { return !find<CustomMovement>()->IsMoving(); }, 8);
                      session.wait(1.5F);
                      const Vec3 seat = find<need_woman>()->position();
                      // Being at the seat is enough to put her in; no action is called. The player
                      // is set 1 above it.
                      find<Jugador>()->object().set_position(seat + axis::up * 1.0F);
                      session.expect("to seat her", [] { return static_cast<bool>(need_woman::abierto); }, 3);
                      view_from(session, seat + Vec3{-0.7F, 1.55F, 0.4F}, seat + Vec3{1.4F, 1.0F, -0.2F});
                      session.shot("woman_in_car");

                      const Vec3 service{7, 0, -6};
                      view_from(session, {7.6F, garage + 1.6F, -8.6F}, service + Vec3{0, garage + 1, 0});
                      // The service lift's buttons are found by name, as the cell lift's was.
                      find_named("Button ground floor")->get<ElevatorButton>()->accion_general();
                      session.wait(1.5F);
                      session.shot("service_lift_ground");
                      find_named("Button upper floor")->get<ElevatorButton>()->accion_general();
                      // Time alone is waited for here, not the lift's own state, so these seconds
                      // have to cover the whole ride up.
                      session.wait(4.5F);
                      // The upper floor is at 4.1, so the eye is at 5.7 and looks at a point 5.1
                      // high in the shaft.
                      view_from(session, {7.6F, 4.1F + 1.6F, -8.6F}, service + Vec3{0, 4.1F + 1, 0});
                      session.shot("service_lift_upper");
                    }};

}  // namespace
}  // namespace encerrado::playtest
