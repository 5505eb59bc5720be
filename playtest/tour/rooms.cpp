#include "commands.h"
#include "engine/platform/preferences.h"
#include "game/scripted/scene_utilities.h"
#include "scenes/house/plan.h"
#include "scenes/house/room.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

const TourLeg rooms{"rooms", [](Session& session) {
                      enter_house(session);
                      for (const scenes::RoomPlan& plan : scenes::room_plans()) {
                        const Pose view = scenes::Room{&plan}.viewpoint();
                        view_from(session, view.position, view.position + view.rotation * axis::forward);
                        session.shot(fmt::format("room_{}", plan.name));
                      }
                    }};

const TourLeg waking{"waking", [](Session& session) {
                       preferences::remove(OneTimeActivation::ActivationKey);
                       session.load("EscenaJuego");
                       session.wait(2.2F);
                       session.shot("waking_eyelids");
                       session.wait(5);
                       session.shot("waking_up");
                       // As on the game's first run.
                       session.wait(3);
                       session.shot("waking_first_run_hint");
                     }};

}  // namespace
}  // namespace encerrado::playtest
