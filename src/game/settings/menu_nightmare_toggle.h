#pragma once

#include "engine/audio/audio.h"
#include "engine/render/material.h"

namespace encerrado {

class SkinnedMeshRenderer;
class Toggle;

/// The menu's nightmare look: another mood, other music, and the psychopath with a scary face and black eyes. It is
/// kept under "NightmareModeEnabled", which the knife's rage reads too.
class MenuNightmareToggle : public Component {
public:
  Ref<Toggle> nightmareToggle;
  /// Enabled only while the look is on.
  Ref<Component> menuScriptToToggle;
  Ref<AudioSource> menuAudioSource;
  Sound normalMenuMusic;
  Sound nightmareMenuMusic;
  /// The menu's psychopath.
  Ref<SkinnedMeshRenderer> targetSkinnedMesh;
  /// What the look's black eyes stand in for, taken as the look goes on: the skin worn at that moment.
  Materials originalMaterials;

  void on_start() override;

  void ApplyMenuChanges(bool isOn);

private:
  void OnToggleChanged(bool on);

  /// The black eyes that the look put in, slot by slot; a skin put on since has taken their place.
  Materials blackened_;
};

}  // namespace encerrado
