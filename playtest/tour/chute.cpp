#include "commands.h"
#include "controls.h"
#include "game/flow/jugador.h"
#include "game/player/player_damage.h"
#include "scenes/house/plan.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

using scenes::chute_drop;
using scenes::chute_well;

/// The chute at the end of the vent's south branch, as a player finds it, goes down it and gets up again below.
const TourLeg chute{
    "chute", [](Session& session) {
      enter_house(session);
      out_of_the_pictures();
      no_scares();
      const float upper = scenes::level::upper;
      const float cellar = scenes::level::cellar;
      const Vec3 lip{chute_drop.x, upper, chute_well.north};

      // Crawling along the branch towards the fan's glow, and over the bend, down the shaft.
      shoot_from(session, lip + Vec3{0, 0.75F, 3.2F}, lip + Vec3{0, 0.1F, -0.6F}, "chute_branch");
      shoot_from(session, lip + Vec3{0, 0.75F, 0.9F}, lip + Vec3{0, -0.6F, -0.6F}, "chute_top");
      shoot_from(session, lip + Vec3{0, 0.6F, 0.15F}, {chute_drop.x, cellar, chute_drop.y}, "chute_down");
      // Its other end, in the boiler room's ceiling.
      shoot_from(session, {10.4F, cellar + 1.5F, -15.6F}, {chute_drop.x, cellar + 2.4F, chute_drop.y}, "chute_mouth");

      // Down it as a player goes: crouched, crawling on until the floor bends away.
      Jugador& player = *find<Jugador>();
      player.object().set_position({6, upper + 1.02F, -8.5F});
      player.movimiento_estado(true);
      Controls hands{session};
      hands.toggle_crouch();
      session.wait(1);
      player.object().set_position({chute_drop.x, upper + 0.6F, chute_well.north + 1.2F}).set_euler({0, 180, 0});
      session.wait(0.3F);
      hands.walk({0, 1});
      session.expect("to slide into the chute", [] { return find<PlayerInAir>()->isFalling; }, 3);
      hands.rest();
      session.expect("to land hard", [] { return find<PlayerInAir>()->isRecovering; }, 3);
      session.wait(0.3F);
      session.shot("chute_landing");
      session.wait(1.2F);
      session.shot("chute_landing_late");
      session.expect("to get up", [] { return !find<PlayerInAir>()->isRecovering; }, 1);
      // Up again, set down facing into the room, and limping: the way out to the coal passage.
      hands.turn({-41, 0});
      session.wait(0.8F);
      session.shot("chute_way_out");
    }};

}  // namespace
}  // namespace encerrado::playtest
