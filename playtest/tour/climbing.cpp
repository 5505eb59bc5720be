/*
 * Photographs a ladder into the loft, a climb on it, the garage's ladder and the wounds left by
 * blows, in one leg that runs straight from top to bottom. Nothing is reached by walking:
 * view_from sets the eye and shot takes the picture, and the climb is started by calling the
 * ladder's own action.
 */
#include "commands.h"
#include "game/house/passages.h"
#include "game/player/player_damage.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

const TourLeg climbing{"climbing", [](Session& session) {
                         enter_house(session);
                         // The three views of this ladder aim at offsets from one point: 0.9 below
                         // it, at a height of 6.3, then 0.6 and 0.1 above it, at 7.8 and 7.3.
                         const Vec3 hatch{-8.81F, 7.2F, -13.1F};
                         view_from(session, {-8.6F, 5.6F, -10.7F}, hatch + Vec3{0, -0.9F, 0});
                         session.shot("ladder_below");
                         view_from(session, {-8.7F, 5.9F, -11.9F}, hatch + Vec3{0, 0.6F, 0});
                         session.shot("ladder_hatch");
                         view_from(session, {-8.9F, 9.1F, -10.9F}, hatch + Vec3{0, 0.1F, -0.1F});
                         session.shot("ladder_loft");
                         // Half a second into a climb, the screen going black.
                         view_from(session, {-8.81F, 5.7F, -12.3F}, {-8.81F, 5.6F, -13.3F});
                         find<Ladder>()->accion_general();
                         session.wait(0.3F);
                         session.shot("ladder_going_black");
                         // With the 0.3 before the picture, this leaves 2.9 seconds from the start
                         // of the climb to the next view, which moves the eye to the garage.
                         session.wait(2.6F);

                         // The garage's ladder up into the loft over it.
                         const Vec3 garage_hatch{9.4F, 3.8F, -3.8F};
                         view_from(session, {11.6F, 2.1F, -0.6F}, garage_hatch + Vec3{0, -1.6F, 0});
                         session.shot("garage_ladder");
                         view_from(session, {9.4F, 5.9F, -2.4F}, garage_hatch + Vec3{0, 0.2F, -0.4F});
                         session.shot("garage_ladder_top");
                         view_from(session, {9.6F, 5.8F, -3.3F}, {12.6F, 4.6F, 0.8F});
                         session.shot("garage_loft");

                         // The wounds of the arena's blows.
                         view_from(session, {-2.5F, 2.5F, -21}, {-2.5F, 2.2F, -17});
                         // Five blows of 3, 15 in all, with no wait between them.
                         for (int blow = 0; blow < 5; ++blow) find<PlayerDamage>()->TakeDamage(3);
                         session.wait(0.6F);
                         session.shot("wound_overlay");
                       }};

}  // namespace
}  // namespace encerrado::playtest
