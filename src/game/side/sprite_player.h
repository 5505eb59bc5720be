#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "game/side/dialogue_line.h"

namespace encerrado {

class AudioSource;
class CharacterController;
class Collider;
class SpriteRenderer;
struct Sprite;
class PlayerInteractor;

/// The frames of a loop, shown one after another.
using SpriteFrames = std::vector<std::shared_ptr<Sprite>>;

/// What every usable thing of the side story does when the player uses it.
class IInteractable {
public:
  virtual ~IInteractable() = default;
  virtual void Interact(PlayerInteractor& interactor) = 0;
};

/// The clips of the steps on ground of one tag.
struct FootstepSound {
  std::string tag;
  Sounds sounds;
  float minPitch = 0.9F;
  float maxPitch = 1.1F;
};

/// One use of the haunted mirror.
struct InteractionStep {
  std::string stepDescription = "Шаг взаимодействия";
  std::vector<DialogueLine> dialogueLines;
  Event<> onCompleteAction;
  bool triggersPlayerCollapse = false;
};

/// The child of the side story: a flat picture that walks on one axis at a time, jumps, and always faces the way the
/// camera looks.
class PlayerController3D_WithSprites : public Component {
public:
  bool MobileInput = false;
  bool isControllable = true;
  float moveSpeed = 5;
  float jumpSpeed = 8;
  float gravity = 20;
  SpriteFrames idleSprites;
  SpriteFrames walkSideSprites;
  SpriteFrames walkFrontSprites;
  SpriteFrames walkBackSprites;
  std::shared_ptr<Sprite> jumpSprite;
  std::shared_ptr<Sprite> fallSprite;
  float idleAnimationSpeed = 8;
  float walkAnimationSpeed = 12;
  float timeBetweenSteps = 0.5F;
  std::vector<FootstepSound> footstepSounds;
  Sound defaultFootstepSound;
  Ref<Object> mainCameraTransform;
  bool isMovingLeft = false;
  bool isMovingRight = false;
  bool isMovingForward = false;
  bool isMovingBackward = false;
  bool isJumpingMobile = false;

  void DisableControls() { isControllable = false; }
  void EnableControls() { isControllable = true; }
  /// For good: the frames loop and nothing moves the child again.
  void Collapse(SpriteFrames cryingAnimation, float animationSpeed);

  void MoveLeftDown() { isMovingLeft = true; }
  void MoveLeftUp() { isMovingLeft = false; }
  void MoveRightDown() { isMovingRight = true; }
  void MoveRightUp() { isMovingRight = false; }
  void MoveForwardDown() { isMovingForward = true; }
  void MoveForwardUp() { isMovingForward = false; }
  void MoveBackwardDown() { isMovingBackward = true; }
  void MoveBackwardUp() { isMovingBackward = false; }
  void JumpDown() { isJumpingMobile = true; }
  void JumpUp() { isJumpingMobile = false; }

  Vec3 moveDirection{0};
  bool isWalking = false;
  Vec3 currentInputDirection{0};
  int currentFrame = 0;
  const SpriteFrames* lastAnimationPlayed = nullptr;

  void on_start() override;
  void on_frame() override;
  void on_late_frame() override;

private:
  void movement_step(bool grounded);
  void animation_step(bool grounded);
  void footstep_step(bool grounded, float frame_time);
  void play_footstep();
  void show(const std::shared_ptr<Sprite>& sprite);

  Ref<CharacterController> controller_;
  Ref<SpriteRenderer> renderer_;
  Ref<AudioSource> audio_;
  float frameTimer_ = 0;
  float stepTimer_ = 0;
  Random random_{7};
};

/// A touch button that holds one of the child's movement flags while a finger is on it.
class MobileHoldButton : public Component, public PointerTarget {
public:
  enum class ActionType { None, MoveLeft, MoveRight, MoveForward, MoveBackward, Jump };

  Ref<PlayerController3D_WithSprites> player;
  ActionType action = ActionType::None;

  void on_pointer_down(const PointerEvent& /*event*/) override { set(true); }
  void on_pointer_up(const PointerEvent& /*event*/) override { set(false); }

private:
  void set(bool held);
};

/// Finds what the child stands by and uses it, with E or the touch use button.
class PlayerInteractor : public Component {
public:
  Key interactionKey = Key::E;
  Ref<Object> interactionPrompt;
  Ref<Object> mobileInteractButton;
  Ref<Component> currentInteractable;
  bool canInteract = true;

  IInteractable* current() const;
  void InteractButtonDown();
  void LockInteraction();
  void UnlockInteraction();
  void ForceClearInteraction();

  void on_start() override { show_prompt(false); }
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

private:
  void show_prompt(bool shown);
};

/// Gives the child its controls and the use of things back, or takes both away.
void hand_back(PlayerInteractor& interactor);
void hold_still(PlayerInteractor& interactor);

/// The usable component on an object, if it has one.
Ref<Component> interactable_on(const Object& object);

}  // namespace encerrado
