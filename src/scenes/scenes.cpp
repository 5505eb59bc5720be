#include "scenes/scenes.h"

#include "scenes/house/house_scene.h"

namespace encerrado::scenes {

std::vector<SceneDefinition> shipped() {
  return {
      {"EscenaMenu", [] { stage::load("EscenaJuego"); }},
      {"EscenaJuego", build_house_scene},
  };
}

}  // namespace encerrado::scenes
