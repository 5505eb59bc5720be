/*
 * Ties skin purchases, activation, the chosen material and the rune rewards to the menu's objects.
 * Stored preferences are read in `on_start`, which also hooks up the buttons; later clicks change
 * the objects and write the preferences. The material choice goes through one index:
 * `SetMaterialIndex` checks and stores it, and `ChangeMaterialInCurrentScene` puts it on the
 * models.
 */
#include "game/menu/skins.h"

#include "engine/audio/audio_source.h"
#include "engine/core/stage.h"
#include "engine/platform/preferences.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "game/house/runes.h"
#include "game/menu/coins.h"
#include "game/settings/preference_keys.h"
#include "game/text/translated_text.h"

namespace encerrado {
void SkinPurchaseManager::on_start() {
  const std::pair<Ref<Button>, std::string> offers[] = {{skinButton1, std::string{preference_keys::PurchasedSkin1}},
                                                        {skinButton2, std::string{preference_keys::PurchasedSkin2}}};
  for (const auto& [button, key] : offers) {
    if (!button) continue;
    if (preferences::get_flag(key)) button->interactable = false;
    // The key is copied because `offers` ends with this call, while `pressed` refers to the button
    // itself, not to the loop's handle.
    button->clicked.add(*this, [this, &pressed = *button, key] { purchase(pressed, key); });
  }
}

// The coins go first: the button is switched off and the flag saved only after `SpendCoins`
// succeeds, so a failed spend leaves the offer open.
void SkinPurchaseManager::purchase(Button& button, const std::string& key) {
  if (!coinManager) return log::error("CoinManager не назначен!");
  // Having exactly the cost is enough: at the default of 100, 100 coins buy and 99 play the error
  // sound.
  if (coinManager->GetCoins() < skinCost) {
    if (errorSound) errorSound->play();
    return;
  }
  if (!coinManager->SpendCoins(skinCost)) return;
  log::info("Button action executed: {}", button.object().name());
  button.interactable = false;
  preferences::set_flag(key, true);
  preferences::save();
}

void SkinManager::on_start() {
  // Works both ways: a false flag hides the object even if the scene had it shown.
  set_active(skin, preferences::get_flag(preference_keys::skin_activated(skinIndex)));
  log::info("Loaded SkinActivated for index {}", skinIndex);
}

void SkinManager::ActivateSkin() {
  if (!skin) return;
  skin->set_active(true);
  preferences::set_flag(preference_keys::skin_activated(skinIndex), true);
  preferences::save();
  log::info("Saved SkinActivated for index {}", skinIndex);
}

void MaterialChanger::on_start() {
  // One index picks from both lists, so they must match in length. On failure the method ends
  // before any button is hooked up.
  if (materials.empty() || materials.size() != eyeMaterials.size()) {
    return log::error(
        "Пожалуйста, настройте массивы материалов 'materials' и 'eyeMaterials'. Их размеры должны быть одинаковы и не "
        "равны нулю.");
  }
  if (targetModels.empty()) log::warning("Модели для предпросмотра (targetModels) не назначены.");
  // A stored index that no skin has, from another version or a damaged file, shows the first.
  const int stored = preferences::get_int(preference_keys::SelectedSkinIndex, 0);
  currentMaterialIndex = stored >= 0 && stored < static_cast<int>(materials.size()) ? stored : 0;
  ChangeMaterialInCurrentScene();
  for (std::size_t i = 0; i < skinButtons.size(); ++i) {
    // The position is captured by value, since `i` changes as the loop runs.
    if (skinButtons[i]) skinButtons[i]->clicked.add(*this, [this, i] { SetMaterialIndex(static_cast<int>(i)); });
  }
}

void MaterialChanger::SetMaterialIndex(int index) {
  if (index < 0 || index >= static_cast<int>(materials.size())) {
    return log::error("Индекс материала вне допустимого диапазона.");
  }
  currentMaterialIndex = index;
  preferences::set_int(preference_keys::SelectedSkinIndex, index);
  log::info("Индекс скина установлен: {}", index);
  ChangeMaterialInCurrentScene();
}

void MaterialChanger::ChangeMaterialInCurrentScene() {
  // A negative index becomes a huge unsigned value, which the range checks below reject.
  const auto index = static_cast<std::size_t>(currentMaterialIndex);
  if (materials.empty() || targetModels.empty() || index >= materials.size() || index >= eyeMaterials.size()) return;
  const std::shared_ptr<Material> body = materials[index];
  const std::shared_ptr<Material> eye = eyeMaterials[index];
  // Body and eyes change together or not at all.
  if (!body || !eye) return;
  for (const Ref<Object>& model : targetModels) {
    if (!model) continue;
    const Ref<Renderer> renderer = model->get<Renderer>();
    // A model without a renderer, or with too few slots, is logged and passed over; the others
    // still change.
    if (!renderer) {
      log::error("На модели {} отсутствует компонент Renderer.", model->name());
    } else if (renderer->materials.size() < 2) {
      log::error("На модели {} должно быть как минимум 2 слота для материалов.", model->name());
    } else {
      renderer->materials[0] = body;
      renderer->materials[1] = eye;
      log::info("Материалы на модели: {} изменены.", model->name());
    }
  }
}

void MenuController::on_start() {
  const int runes = preferences::get_int(preference_keys::RuneCount, 0);
  // With fourteen runes in all, 14 > 13 opens the button, while 13 gives "Runes Collected: 13/14".
  if (runes > RuneCounter::totalRunes - 1) {
    if (specialButton) {
      specialButton->set_active(true);
      if (traductor) traductor->InicializarTexto();
    }
    if (runeStatusText) runeStatusText->text = "All Runes Collected!";
    return;
  }
  set_active(specialButton, false);
  if (runeStatusText) runeStatusText->text = fmt::format("Runes Collected: {}/{}", runes, RuneCounter::totalRunes);
}

void MenuManager::on_start() {
  // With no rune counter instance, the button stays as the scene left it.
  if (skinsButton && RuneCounter::instance && RuneCounter::AreAllRunesCollected())
    skinsButton->object().set_active(true);
}

// The name is taken by value so that the coroutine keeps its own copy while it waits. The
// materials go on only after the stage reports the new scene as current.
Sequence MaterialChanger::ChangeMaterialInOtherScene(std::string sceneName) {
  log::info("Current scene: {}", stage::current());
  stage::load_in_background(sceneName);
  co_await until([sceneName] { return stage::current() == sceneName; });
  log::info("Loaded scene: {}", sceneName);
  ChangeMaterialInCurrentScene();
}

void MaterialToggle::on_start() {
  toggle = get<Toggle>();
  modelRenderer = modelObject ? modelObject->get<Renderer>() : Ref<Renderer>{};
  if (modelRenderer && !modelRenderer->materials.empty() && modelRenderer->materials.front()) {
    // Kept for switching back. It replaces a shader set in the scene, unless the model has no
    // first material to read.
    originalShader = modelRenderer->materials.front()->shader;
  }
  if (toggle) toggle->changed.add(*this, [this](bool on) { apply(on); });
}

void MaterialToggle::apply(bool on) const {
  if (!modelRenderer || !activeShader) return;
  modelRenderer->own_material().shader = on ? activeShader : originalShader;
}

}  // namespace encerrado
