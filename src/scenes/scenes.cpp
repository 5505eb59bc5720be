#include "scenes/scenes.h"

namespace encerrado::scenes {

std::vector<SceneDefinition> shipped() {
  return {};
}

}  // namespace encerrado::scenes
