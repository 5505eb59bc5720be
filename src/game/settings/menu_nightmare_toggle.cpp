/*
 * Switches the menu between its normal and its nightmare look, at the start from the stored flag
 * and later from the toggle, which also stores it. Both ways end in `ApplyMenuChanges`, which sets
 * the script, the music, the face and the eye materials. `originalMaterials` and `blackened_` run
 * parallel to the mesh's material slots and make the change of eyes reversible.
 */
#include "game/settings/menu_nightmare_toggle.h"

#include <algorithm>

#include "engine/core/core.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/controls.h"
#include "game/flow/knife_manager.h"
#include "game/settings/preference_keys.h"

namespace encerrado {
namespace {

constexpr float nightmare_pitch = 1.1F;
constexpr float normal_pitch = 0.21F;

// Takes the name by value, as it is lowered in place. Any name that holds "eye" matches, whatever
// its case: "LeftEye" does, and so does "Eyelash".
bool names_an_eye(std::string name) {
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return name.find("eye") != std::string::npos;
}

}  // namespace

void MenuNightmareToggle::on_start() {
  const bool on = preferences::get_flag(preference_keys::NightmareModeEnabled);
  if (nightmareToggle) {
    nightmareToggle->set_on(on);
    nightmareToggle->changed.add(*this, &MenuNightmareToggle::OnToggleChanged);
  }
  ApplyMenuChanges(on);
}

void MenuNightmareToggle::OnToggleChanged(bool on) {
  preferences::set_flag(preference_keys::NightmareModeEnabled, on);
  preferences::save();
  ApplyMenuChanges(on);
}

void MenuNightmareToggle::ApplyMenuChanges(bool isOn) {
  encerrado::set_enabled(menuScriptToToggle, isOn);
  if (menuAudioSource) {
    const Sound& music = isOn ? nightmareMenuMusic : normalMenuMusic;
    // Without a sound for this look, the source keeps its pitch and whatever it is playing.
    if (music) {
      menuAudioSource->pitch = isOn ? nightmare_pitch : normal_pitch;
      menuAudioSource->play(music);
    }
  }
  if (!targetSkinnedMesh) return;
  set_scary_face(*targetSkinnedMesh, isOn);
  Materials& worn = targetSkinnedMesh->materials;
  if (!isOn) {
    // Only the eyes that the look blackened go back, so that the skin worn now stays on.
    for (std::size_t slot = 0; slot < std::min(worn.size(), blackened_.size()); ++slot) {
      if (blackened_[slot] && worn[slot] == blackened_[slot]) worn[slot] = originalMaterials[slot];
    }
    blackened_.clear();
    return;
  }
  originalMaterials.resize(worn.size());
  blackened_.resize(worn.size());
  for (std::size_t slot = 0; slot < worn.size(); ++slot) {
    const std::shared_ptr<Material> material = worn[slot];
    // When the look is applied twice in a row, a slot that already wears its black copy is
    // skipped. Otherwise the copy would be recorded as the original, and the real eye could not
    // come back.
    if (!material || material == blackened_[slot] || !names_an_eye(material->name)) continue;
    // A copy of its own, so that what goes back is untouched.
    originalMaterials[slot] = material;
    worn[slot] = blackened_[slot] = material->copy();
    blacken(*worn[slot]);
  }
}

}  // namespace encerrado
