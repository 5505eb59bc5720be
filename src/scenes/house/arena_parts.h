#pragma once

#include "engine/core/object.h"
#include "scenes/house/arena.h"

namespace encerrado {
class DorvArena;
class NavMesh;
}  // namespace encerrado

// The parts of the arena: the hall that the fight is in, and the ends of the fight.
namespace encerrado::scenes {

/// The arena as it is being built: what its parts are put under, and what hides the player from him.
struct Arena {
  HouseScene& scene;
  Object& root;
  Refs<Object> cover;
};

/// Where `local`, in the arena's own space, lies in the world.
Vec3 in_arena(Vec3 local);

/// The floor, the walls and the ceiling each as what they are to the player, the psychopath and the way-finding.
void add_hall(Arena& arena);
/// Pillars of stone, which hide the player from him, and walls of crates, over which he sees the player's head but
/// not the body: behind them his throws are called off.
void add_cover(Arena& arena);
void add_lamps(Arena& arena);
/// The navigation of the hall alone, for him.
NavMesh& add_navigation(Arena& arena);

/// Over the player, who has fallen: the view goes dark red.
Object& add_dead_player();
/// Shown four seconds after the player's death: his words over black, and then the menu.
Object& add_game_over();
/// The end of the fight: the player stands over him with the knife, and strikes; the win panel, then the credits.
Object& add_fight_won(Arena& arena, DorvArena& boss);

}  // namespace encerrado::scenes
