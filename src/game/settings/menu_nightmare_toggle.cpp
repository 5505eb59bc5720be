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

bool names_an_eye(std::string name) {
  std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return name.find("eye") != std::string::npos;
}

}  // namespace

void MenuNightmareToggle::on_start() {
  const bool on = preferences::get_flag(preference_keys::NightmareModeEnabled);
  if (targetSkinnedMesh) originalMaterials = targetSkinnedMesh->materials;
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
    if (music) {
      menuAudioSource->pitch = isOn ? nightmare_pitch : normal_pitch;
      menuAudioSource->play(music);
    }
  }
  if (!targetSkinnedMesh) return;
  set_scary_face(*targetSkinnedMesh, isOn);
  if (!isOn) {
    if (!originalMaterials.empty()) targetSkinnedMesh->materials = originalMaterials;
    return;
  }
  for (std::size_t slot = 0; slot < targetSkinnedMesh->materials.size(); ++slot) {
    const auto& material = targetSkinnedMesh->materials[slot];
    if (material && names_an_eye(material->name)) blacken(targetSkinnedMesh->own_material(slot));
  }
}

}  // namespace encerrado
