#pragma once

#include "scenes/house/house_scene.h"

namespace encerrado::scenes {

/// The boards that creak under the player: some on every difficulty, and more on the hardest.
void add_creaking_floors(HouseScene& scene, Object& root);

/// The pictures, the jug and the vase that a passing player brings down, and the boxes of tins pushed along the floor.
void add_falling_things(HouseScene& scene, Object& root);

/// The harder runs' crowbars leaning by the walls, and the belled rope tied across the corridor.
void add_harder_traps(HouseScene& scene, Object& root);

}  // namespace encerrado::scenes
