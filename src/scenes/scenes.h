#pragma once

#include <vector>

#include "engine/core/stage.h"

namespace encerrado::scenes {

/// The game's scenes, by build index.
std::vector<SceneDefinition> shipped();

}  // namespace encerrado::scenes
