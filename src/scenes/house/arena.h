#pragma once

#include "scenes/house/house_scene.h"

namespace encerrado::scenes {

/// Where the arena lies, far from the house: the middle of its floor.
inline constexpr Vec3 arena_centre{-300, 0, -300};
/// The name of its baked light.
inline constexpr const char* arena_light = "arena";

/// The arena of the fight with him, which the final door opens when the knife was taken: a walled hall with cover,
/// its own way-finding, the entry shot, him as the boss, his knives and the rocks, and both ends of the fight, each of
/// which goes back to the menu. After the final door and its camera, and after the psychopath.
void add_arena(HouseScene& scene);

}  // namespace encerrado::scenes
