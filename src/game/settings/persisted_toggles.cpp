/*
 * Ties toggles to flags in the preference store, so that their state outlives a scene.
 * `ToggleControl` and `IndexedToggles` share `keep_under`, which writes on each change, while
 * `ToggleDataSaver` writes in every frame and `CheckToggleData` only reads the same key.
 */
#include "game/settings/persisted_toggles.h"

#include "engine/core/core.h"
#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"
#include "game/settings/preference_keys.h"

namespace encerrado {
namespace {

/// The toggle shows the stored flag, and every change of it is stored at once.
void keep_under(Toggle& toggle, const std::string& key) {
  toggle.set_on(preferences::get_flag(key));
  // The key is captured by value, as the handler is called long after this function has returned.
  toggle.changed.add(toggle, [key](bool on) {
    preferences::set_flag(key, on);
    preferences::save();
  });
}

}  // namespace

void ToggleDataSaver::on_create() {
  if (!myToggle) return;
  const int stored = preferences::get_int(preference_keys::ToggleData);
  // Any other number leaves the toggle as the scene set it.
  if (stored == 0 || stored == 1) myToggle->set_on(stored == 1);
}

void ToggleDataSaver::on_frame() {
  if (myToggle) preferences::set_flag(preference_keys::ToggleData, myToggle->is_on());
}

void CheckToggleData::on_create() {
  const int stored = preferences::get_int(preference_keys::ToggleData);
  if (stored == 0 || stored == 1) set_active(myObj, stored == 1);
}

void ToggleControl::on_start() {
  if (toggle1) keep_under(*toggle1, std::string{preference_keys::Toggle1State});
}

void IndexedToggles::on_start() {
  for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
    // The key comes from the position, and empty slots count too, so reordering the list gives
    // toggles each other's state. Index 1 shares "Toggle1State" with `ToggleControl`.
    if (toggles[i]) keep_under(*toggles[i], preference_keys::toggle_state(i));
  }
}

void ToggleObjectInAnotherScene::on_create() {
  object().keep_across_scenes();
  if (stage::current() == targetSceneName) {
    const Ref<Object> found = find_named(targetObjectName, Inactive::include);
    // Only an object at the root of the scene is accepted; one with a parent is passed over even
    // if its name matches.
    if (found && !found->parent()) targetObject = found;
  }
  set_active(targetObject, defaultState);
  toggleState = preferences::get_int(preference_keys::object_toggle_state(object().name()), defaultState ? 1 : 0) == 1;
  if (toggle) toggle->set_on(toggleState);
}

void ToggleObjectInAnotherScene::OnToggle() {
  if (!toggle) return;
  toggleState = toggle->is_on();
  set_active(targetObject, toggleState);
  preferences::set_flag(preference_keys::object_toggle_state(object().name()), toggleState);
}

}  // namespace encerrado
