#include "scenes/scenes.h"

#include "scenes/exit/exit_scene.h"
#include "scenes/game_over.h"
#include "scenes/house/house_scene.h"
#include "scenes/menu/menu_scene.h"

namespace encerrado::scenes {

std::vector<SceneDefinition> shipped() {
  return {
      {0, "EscenaMenu", build_menu_scene},
      {2, "EscenaJuego", build_house_scene},
      {3, "EscenaSalida", build_exit_scene},
      {4, "GameOver", build_game_over_scene},
  };
}

}  // namespace encerrado::scenes
