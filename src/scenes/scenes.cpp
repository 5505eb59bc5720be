/*
 * Ties each scene's build index and name to the function that builds it.
 */
#include "scenes/scenes.h"

#include "scenes/bonus/bonus_scene.h"
#include "scenes/credits/credits_scene.h"
#include "scenes/exit/exit_scene.h"
#include "scenes/game_over.h"
#include "scenes/house/house_scene.h"
#include "scenes/intro/intro_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/side/side_scene.h"

namespace encerrado::scenes {

// The index is written in each entry and does not follow from its place in the list. The house
// alone also gives a function that prepares it.
std::vector<SceneDefinition> shipped() {
  // clang-format off: one scene a line
  return {
      {0, "EscenaMenu", build_menu_scene},
      {1, "EscenaPatio", build_intro_scene},
      {2, "EscenaJuego", build_house_scene, prepare_house_scene},
      {3, "EscenaSalida", build_exit_scene},
      {4, "GameOver", build_game_over_scene},
      {5, "MiniGame", build_side_scene},
      {6, "Creditos", build_credits_scene},
      {7, "EscenaFinalSecreta", build_bonus_scene},
  };
  // clang-format on
}

}  // namespace encerrado::scenes
