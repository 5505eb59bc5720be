#pragma once

#include <vector>

#include "engine/core/stage.h"

namespace encerrado::scenes {

/// The game's scenes. Their build indices are fixed, and those of the scenes still to come are left free.
std::vector<SceneDefinition> shipped();

}  // namespace encerrado::scenes
