#pragma once

#include "scenes/house/house_scene.h"

namespace encerrado::scenes {

/// What throws itself at the player: the figures that lunge with a scream, the faces in the ducts and the attic's
/// watcher; and the apparitions that stand in an opening for a moment and hold the player's eyes.
void add_screamers(HouseScene& scene, Object& root);

}  // namespace encerrado::scenes
