#include "scenes/scenes.h"

#include "scenes/credits/credits_scene.h"
#include "scenes/exit/exit_scene.h"
#include "scenes/game_over.h"
#include "scenes/house/house_scene.h"
#include "scenes/intro/intro_scene.h"
#include "scenes/managers.h"

namespace encerrado::scenes {
namespace {

/// Until there is a menu, the way back to it starts a new run in the house.
void build_menu_scene() {
  add_managers();
  stage::load("EscenaJuego");
}

}  // namespace

std::vector<SceneDefinition> shipped() {
  // clang-format off: one scene a line
  return {
      {0, "EscenaMenu", build_menu_scene},
      {1, "EscenaPatio", build_intro_scene},
      {2, "EscenaJuego", build_house_scene, prepare_house_scene},
      {3, "EscenaSalida", build_exit_scene},
      {4, "GameOver", build_game_over_scene},
      {6, "Creditos", build_credits_scene},
  };
  // clang-format on
}

}  // namespace encerrado::scenes
