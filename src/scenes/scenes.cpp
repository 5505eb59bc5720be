#include "scenes/scenes.h"

#include "scenes/house/house_scene.h"
#include "scenes/managers.h"

namespace encerrado::scenes {

std::vector<SceneDefinition> shipped() {
  return {
      {"EscenaMenu", add_managers},
      {"EscenaJuego", build_house_scene},
  };
}

}  // namespace encerrado::scenes
