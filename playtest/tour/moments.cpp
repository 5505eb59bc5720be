#include "commands.h"
#include "game/flow/jugador.h"
#include "scenes/house/plan.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// Puts the player's eye at `eye`, looking at `target`, and lets `seconds` pass for the moment to play.
void watch(Session& session, Vec3 eye, Vec3 target, float seconds) {
  view_from(session, eye, target);
  session.wait(seconds);
}

const TourLeg moments{"moments", [](Session& session) {
                        enter_house(session);
                        const float upper = scenes::level::upper;
                        const float ground = scenes::level::ground;
                        // The landing: the eyes are turned to the garden.
                        watch(session, {-0.8F, upper + 1.7F, -0.5F}, {-0.8F, upper + 1.7F, -5}, 2.2F);
                        session.shot("moment_window");
                        // The doll at the west corridor's end, once it is looked at.
                        watch(session, {-7.6F, upper + 1.6F, -8.7F}, {-10.1F, upper + 0.6F, -8.2F}, 2);
                        session.shot("moment_doll_turning");
                        session.wait(2.5F);
                        session.shot("moment_doll_turned");
                        // Into the duct.
                        watch(session, {9.2F, upper + 0.8F, -8.5F}, {12, upper + 0.5F, -8.5F}, 1.7F);
                        session.shot("moment_vent");
                        // From the hall's arch down the corridor.
                        watch(session, {-0.5F, ground + 1.7F, -7.6F}, {6, ground + 1.2F, -7.6F}, 1.1F);
                        session.shot("moment_corridor");
                        // The loft's corner, from the ladder's top.
                        watch(session, {-9.2F, scenes::level::attic + 1.6F, -13.4F},
                              {-11.5F, scenes::level::attic + 1.3F, -16.4F}, 0.5F);
                        session.shot("moment_loft");
                        // Into the nursery, looking back at the door.
                        watch(session, {-4.4F, upper + 1.7F, -12.6F}, {-5.5F, upper + 1.2F, -10}, 1.2F);
                        session.shot("moment_nursery_door");
                        // Out of the fissure into the ossuary: a breath behind the tomb, and somebody rises there.
                        const float cellar = scenes::level::cellar;
                        const Vec3 tomb{2.3F, cellar + 1.1F, -18};
                        watch(session, {5.3F, cellar + 1.6F, -18}, tomb, 0.6F);
                        session.shot("moment_tomb_breath");
                        session.wait(0.85F);
                        session.shot("moment_tomb_riser");
                      }};

}  // namespace
}  // namespace encerrado::playtest
