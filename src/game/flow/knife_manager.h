#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace encerrado {

class Agitacion;
class AudioSource;
class Material;
class SkinnedMeshRenderer;
class Texture;

/// The rage that taking the psychopath's knife brings, and the nightmare mode that looks like it from the start.
class KnifeManager : public Component {
public:
  struct TextureReplacement {
    std::shared_ptr<Material> targetMaterial;
    std::string propertyName = "_BaseMap";
    std::shared_ptr<Texture> originalTexture;
    std::shared_ptr<Texture> nightmareTexture;
  };

  static inline Ref<KnifeManager> Instance;

  /// For the rest of the run, although the rage's look ends at the next death.
  bool isKnifePicked = false;
  bool isNightmareMode = false;

  // Nightmare mode.
  Event<> onNightmareModeStart;
  Refs<Component> nightmareScriptsToTurnON;
  Refs<Component> nightmareScriptsToTurnOFF;
  Refs<Object> nightmareObjectsToHide;
  Sound nightmareAmbientTrack;
  Sound nightmareChaseTrack;

  // Rage.
  Ref<Component> scriptToActivate;
  Ref<Component> scriptToDeactivate;
  Ref<Object> objectToHide;
  Sound finalPickupSound;
  Sound nuevaMusicaFondo;

  // What both change.
  std::vector<TextureReplacement> textureReplacements;
  Ref<SkinnedMeshRenderer> targetSkinnedMesh;
  int eyeMaterialIndex = 1;
  Ref<Agitacion> agitacionScript;
  Ref<AudioSource> ambientAudioSource;

  /// The knife in his hand, the one that the player can take, and the axe that he carries afterwards.
  Ref<Object> fakeKnife;
  Ref<Object> realKnife;
  Ref<Object> fakeAxe;
  Ref<Object> knifeSpawnPoint;

  void SetKnifePickedState(bool state);
  bool IsKnifePicked() const { return isKnifePicked; }
  void ResetRageModeAfterDeath();
  void ApplyTextureReplacements(bool isNightmare);

  /// He drops the knife.
  void SpawnRealKnife();
  /// He has it back, unless it was taken.
  void ResetKnives();
  /// The same, but without it he takes up the axe.
  void CheckAndResetKnife();

  void on_start() override;
  void on_destroy() override { ApplyTextureReplacements(false); }

private:
  Sequence enter_nightmare();
  void show_rage(bool raging);
  void play_ambience(const Sound& track);
  void remember_body();

  std::vector<std::shared_ptr<Material>> originalMaterials;
  Sound originalAmbientClip;
};

/// How far a figure's face has gone over to its "Scary" one, from 0 to 100.
void set_scary_weight(SkinnedMeshRenderer& body, float weight);
/// Gives a figure its "Scary" face or takes it away.
void set_scary_face(SkinnedMeshRenderer& body, bool scary);
/// Makes an eye plain black: no texture, no glow, whatever the light.
void blacken(Material& eye);
/// Makes that material of the figure plain black. False if it has no such material.
bool blacken_eyes(SkinnedMeshRenderer& body, int eye_material);

}  // namespace encerrado
