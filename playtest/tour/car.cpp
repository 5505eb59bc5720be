#include "commands.h"
#include "game/flow/car_escape.h"
#include "game/flow/jugador.h"
#include "game/house/elevator/custom_movement.h"
#include "game/house/elevator/lift_controls.h"
#include "game/house/need_woman.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The car shut and open, and its ending.
const TourLeg car{"car", [](Session& session) {
                    enter_house(session);
                    const Vec3 spot = Car_Escape::car_->position();
                    view_from(session, spot + Vec3{3.2F, 1.6F, 3.4F}, spot + Vec3{0, 0.6F, 0.3F});
                    session.shot("car_shut");
                    view_from(session, spot + Vec3{-2.6F, 1.5F, -3.6F}, spot + Vec3{0, 0.7F, -0.6F});
                    session.shot("car_rear");

                    Car_Escape& escape = *Car_Escape::car_;
                    escape.car_locks = Car_Escape::lock_for_car();
                    view_from(session, spot + Vec3{3.2F, 1.6F, 0.6F}, spot + Vec3{0.6F, 0.8F, 0});
                    escape.accion_general();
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
                    session.expect_scene("EscenaMenu", 8);
                  }};

}  // namespace
}  // namespace encerrado::playtest
