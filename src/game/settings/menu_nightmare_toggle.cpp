#include "game/settings/menu_nightmare_toggle.h"

#include <algorithm>

#include "engine/core/core.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/controls.h"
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
  const int scary = targetSkinnedMesh->mesh ? targetSkinnedMesh->mesh->blend_shape_index("Scary") : -1;
  if (!isOn) {
    if (scary >= 0) targetSkinnedMesh->set_blend_shape_weight(scary, 0);
    if (!originalMaterials.empty()) targetSkinnedMesh->materials = originalMaterials;
    return;
  }
  if (scary >= 0) targetSkinnedMesh->set_blend_shape_weight(scary, 100);
  blacken_eyes();
}

void MenuNightmareToggle::blacken_eyes() const {
  static const Property base_map{"_BaseMap"};
  static const Property main_texture{"_MainTex"};
  static const Property emission{"_EmissionColor"};
  for (std::size_t slot = 0; slot < targetSkinnedMesh->materials.size(); ++slot) {
    if (!targetSkinnedMesh->materials[slot] || !names_an_eye(targetSkinnedMesh->materials[slot]->name)) continue;
    Material& eye = targetSkinnedMesh->own_material(slot);
    eye.shader = Shader::named("Unlit/Color");
    eye.set_color(colors::black);
    if (eye.has(emission)) eye.set(emission, colors::black);
    for (const Property& texture : {base_map, main_texture}) {
      if (eye.has(texture)) eye.set(texture, std::shared_ptr<Texture>{});
    }
  }
}

}  // namespace encerrado
