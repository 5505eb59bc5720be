#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "game/side/dialogue_line.h"
#include "game/side/sprite_player.h"

namespace encerrado {

class AudioSource;
class Material;
class MeshRenderer;
class SpriteRenderer;

/// A mirror with a demon in it, which shows as the child comes near. Each use says more; one use may break the child,
/// and the right thing, brought to it, breaks the mirror instead.
class HauntedMirror : public Component, public IInteractable {
public:
  Ref<MeshRenderer> mirrorRenderer;
  Ref<SpriteRenderer> demonRenderer;
  SpriteFrames demonAnimationFrames;
  float framesPerSecond = 5;
  float fadeDuration = 2;
  Color hauntedMirrorColor = colors::black;
  Color demonColor = Color{1, 0, 0, 1};
  std::vector<InteractionStep> interactionSteps;
  SpriteFrames playerCryingAnimation;
  float cryingAnimationSpeed = 4;
  Event<> onPlayerCollapseStart;
  std::string requiredItemID;
  Event<> onPreFinalAction;
  std::vector<DialogueLine> preSuccessDialogue;
  Event<> onPreSuccessDialogueComplete;
  Event<> onItemUseAction;
  std::vector<DialogueLine> successDialogue;
  std::shared_ptr<Material> clearedMirrorMaterial;
  Sound crackSound;
  Event<> onSuccessAction;

  int interactionCount = 0;
  bool isPlayerCollapsed = false;
  bool isQuestComplete = false;
  Color originalMirrorColor;

  void Interact(PlayerInteractor& interactor) override;

  void on_start() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

private:
  Color glass_color() const;
  void set_glass_color(Color color);
  void fade(Color glass, Color demon, bool showing);
  Sequence DemonLoop();
  void NextStep(PlayerInteractor& interactor);
  void Complete(PlayerInteractor& interactor);
  void Crack(PlayerInteractor& interactor);

  Ref<AudioSource> audioSource_;
  Task animation_;
  Task fading_;
};

/// The child in the glass: its picture, mirrored across the mirror's plane.
class MirrorReflection : public Component {
public:
  Ref<Object> playerTransform;
  Ref<Object> mirrorTransform;
  Ref<SpriteRenderer> playerSpriteRenderer;
  Ref<SpriteRenderer> reflectionSpriteRenderer;

  void on_start() override;
  void on_late_frame() override;
};

}  // namespace encerrado
