#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "game/side/dialogue.h"
#include "game/side/sprite_player.h"

namespace encerrado {

class AudioSource;
class CharacterController;
class SpriteRenderer;

/// The mother: a flat figure that walks along x and turns to face whoever she looks at.
class MomController : public Component {
public:
  float moveSpeed = 3;
  SpriteFrames idleSprites;
  SpriteFrames walkSprites;
  float animationSpeed = 8;

  Vec3 StartingPosition{0};
  Task MovementCoroutine;

  void Appear();
  void Disappear();
  void StartMoving(Vec3 target);
  /// The walk itself, which any component may run and await.
  Sequence MoveToTarget(Vec3 target);
  void StartAnimation(const SpriteFrames& frames);
  void StopAndLookAtPlayer(const Object& player);

  void on_create() override;

private:
  Sequence FrameLoop(SpriteFrames frames);

  Ref<SpriteRenderer> spriteRenderer_;
  Task animation_;
};

/// The wardrobe: the child goes in and out of sight.
class HidingSpot : public Component, public IInteractable {
public:
  Ref<Object> reappearPoint;
  Sound hideSound;
  Sound reappearSound;
  bool IsPlayerHiding = false;

  void Interact(PlayerInteractor& interactor) override;

  void on_create() override;

private:
  Ref<AudioSource> audioSource_;
  Ref<PlayerController3D_WithSprites> playerController_;
  Ref<SpriteRenderer> playerRenderer_;
  Ref<CharacterController> characterController_;
  Ref<Object> hiddenPlayerObject_;
};

/// The mother's round: she comes, talks and goes back, and whoever is not hidden meanwhile is caught. Once a visit.
class DorvsMomSequence : public Component {
public:
  Ref<MomController> momController;
  Ref<Object> momPointB;
  Ref<AudioSource> dangerAudioSource;
  Ref<FlashingText> flashingText;
  Ref<HidingSpot> mainHidingSpot;
  Sound dangerMusicClip;
  float dangerMusicVolume = 0.8F;
  DialogueLine hideMessage;
  DialogueBranch caughtDialogue;
  Event<> onPlayerCaught;
  DialogueBranch initialDialogue;
  DialogueBranch momDialogue;
  DialogueBranch finalPlayerDialogue;
  float timeToHide = 4;
  bool sequenceTriggered = false;

  void on_create() override;
  void on_trigger_enter(Collider& other) override;

private:
  Sequence StartSequence(Ref<PlayerInteractor> interactor);
  Sequence CaughtSequence(Ref<PlayerInteractor> interactor);
  /// Plays the lines and waits for the panel to close.
  Sequence Say(DialogueBranch branch, Ref<PlayerInteractor> interactor, std::function<void()> after = {});
  /// The mother's walk with the test for being seen on every frame; `caught_on_the_way_` tells how it ended.
  Sequence WalkWatching(float x);
  bool seen() const;
  void stop_music();

  bool caught_on_the_way_ = false;
};

}  // namespace encerrado
