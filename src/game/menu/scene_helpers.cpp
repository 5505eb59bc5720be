/*
 * Binds controls and scene starts to scene loads, quitting and quality levels, and keeps some
 * objects alive across scenes. The loaders pass the stage either a scene name or a build index.
 */
#include "game/menu/scene_helpers.h"

#include "engine/core/core.h"
#include "engine/core/stage.h"
#include "engine/render/quality.h"

namespace encerrado {

void DontDestroy::on_create() {
  if (instance && instance.get() != this) return object().destroy();
  instance = this;
  object().keep_across_scenes();
}

void DontDestroy::on_disable() {
  // A duplicate turned away in `on_create` is not the instance, so its own switch-off changes
  // nothing here.
  if (instance.get() == this) object().set_active(false);
}

void CheckNet::on_create() {
  object().keep_across_scenes();
  clock::set_scale(1);
}

void SceneLoader::LoadScene() const {
  stage::load(SceneName);
}

void MainMenu::startGame() const {
  stage::load(level);
}

void MainMenu::exitGame() {
  stage::quit();
}

void MainMenu::LowQuality() {
  quality().set_level(0);
}

void MainMenu::MediumQuality() {
  quality().set_level(1);
}

void MainMenu::UltraQuality() {
  quality().set_level(2);
}

void MenuScript::ChangeScene(const std::string& /*sceneName*/) {
  stage::load(game_over_index);
}

void MenuShange::on_start() {
  stage::load(0);
}

void BadScene2::on_start() {
  stage::load(exit_index);
}

}  // namespace encerrado
