#include "commands.h"
#include "engine/core/search.h"
#include "engine/render/camera.h"
#include "game/arena/dorv_arena.h"
#include "game/arena/fight_end.h"
#include "game/arena/rocks.h"
#include "game/arena/thrown_knives.h"
#include "game/flow/knife_manager.h"
#include "game/flow/puerta_final.h"
#include "game/player/player_damage.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

DorvArena& boss() {
  return *find<DorvArena>();
}

/// The final door used with the knife taken, and the fight from a few places: the entry shot, his blows, a knife in
/// flight, the rocks, him down, the wounds, and both ends.
void into_the_arena(Session& session) {
  enter_house(session);
  find<KnifeManager>()->isKnifePicked = true;
  PuertaFinal& door = *PuertaFinal::puertaFinal;
  door.trabas_desbloqueadas = PuertaFinal::trabas_a_desbloquear();
  door.accion_general();
}

/// Where the player stands and what they look at, a frame or two before the picture.
void watch(Session& session, Vec3 eye, Vec3 target, float seconds) {
  hold_view(eye, target);
  session.wait(seconds);
}

Vec3 his_chest() {
  return boss().position() + Vec3{0, 1.3F, 0};
}

const TourLeg arena_leg{"arena", [](Session& session) {
                          into_the_arena(session);
                          session.wait(1);
                          session.shot("arena_entry_high");
                          session.wait(2.4F);
                          session.shot("arena_entry_over_his_shoulder");
                          session.wait(3);
                          session.shot("arena_entry_end");
                          session.wait(1.2F);
                          session.shot("arena_rocks_lying");
                          watch(session, boss().position() + Vec3{1.5F, 1.6F, -3}, his_chest(), 0.1F);
                          session.shot("arena_him");
                        }};

}  // namespace
}  // namespace encerrado::playtest
