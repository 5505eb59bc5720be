#include "commands.h"
#include "engine/platform/preferences.h"
#include "game/scripted/scene_utilities.h"
#include "scenes/house/plan.h"
#include "scenes/house/room.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

const TourLeg rooms{"rooms", [](Session& session) {
                      for (const scenes::RoomPlan& plan : scenes::room_plans()) {
                        // Each room as a player who walks in first sees it: not after the triggers and scares of the
                        // rooms before it, nor with him standing in front of it.
                        enter_house(session);
                        out_of_the_pictures();
                        no_scares();
                        const Pose view = scenes::Room{&plan}.viewpoint();
                        view_from(session, view.position, view.position + view.rotation * axis::forward);
                        session.wait(0.5F);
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
