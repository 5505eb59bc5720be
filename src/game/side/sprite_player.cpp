/*
 * Drives the child as a flat picture and decides what it can use. Each frame the controller turns
 * input into moveDirection, a velocity, picks the sprite and the footstep from the result, and
 * hands the velocity to the CharacterController. PlayerInteractor works beside it: trigger volumes
 * set currentInteractable, and a key or button press calls Interact on it. hold_still and
 * hand_back switch both parts off and on together.
 */
#include "game/side/sprite_player.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/tags.h"

namespace encerrado {
namespace {

/// How far down a step looks for the ground that it sounds of.
constexpr float step_probe = 2;

// If both directions are held the negative one wins; with neither, the ordinary axis value passes
// through, so touch play does not shut out other input.
float axis_value(bool negative, bool positive, float otherwise) {
  if (negative) return -1;
  if (positive) return 1;
  return otherwise;
}

}  // namespace

void PlayerController3D_WithSprites::on_start() {
  controller_ = get<CharacterController>();
  renderer_ = get<SpriteRenderer>();
  audio_ = get<AudioSource>();
  if (!mainCameraTransform) {
    if (const Ref camera = find_tagged(tag::MainCamera)) mainCameraTransform = camera;
  }
  input::capture_pointer(!MobileInput);
}

void PlayerController3D_WithSprites::on_frame() {
  const float frame_time = clock::delta();
  const bool grounded = controller_ && controller_->grounded();
  // Gravity builds up only in the air. With jumpSpeed 8 and gravity 20 the rise ends after about
  // 0.4 s, some 1.6 units up.
  if (!grounded) moveDirection.y -= gravity * frame_time;
  if (isControllable) {
    movement_step(grounded);
    animation_step(grounded);
    footstep_step(grounded, frame_time);
  } else {
    moveDirection.x = 0;
    moveDirection.z = 0;
    isWalking = false;
    animation_step(grounded);
  }
  if (controller_ && controller_->enabled() && object().active()) controller_->move(moveDirection * frame_time);
}

// Input is read only on the ground, so in the air the child keeps the sideways speed it left with.
void PlayerController3D_WithSprites::movement_step(bool grounded) {
  if (grounded) {
    const Vec2 axes = input::movement_axes();
    float horizontal = axes.x;
    float vertical = axes.y;
    if (MobileInput) {
      horizontal = axis_value(isMovingLeft, isMovingRight, horizontal);
      vertical = axis_value(isMovingBackward, isMovingForward, vertical);
    }
    // One axis at a time: the held one stays until it reads 0, whatever else is pressed meanwhile.
    if (glm::dot(currentInputDirection, currentInputDirection) >= 1e-10F) {
      if (currentInputDirection.x != 0 && horizontal == 0) currentInputDirection = Vec3{0};
      if (currentInputDirection.z != 0 && vertical == 0) currentInputDirection = Vec3{0};
    }
    // Forward and back are tested first, so they win when both axes start together. Holding right
    // and then adding up keeps the child going right; when right is let go, up takes over in the
    // same frame.
    if (glm::dot(currentInputDirection, currentInputDirection) < 1e-10F) {
      if (vertical != 0) {
        currentInputDirection = {0, 0, vertical};
      } else if (horizontal != 0) {
        currentInputDirection = {horizontal, 0, 0};
      }
    }
    // Normalizing drops the strength of the input: a half-pushed stick still walks at full
    // moveSpeed.
    const Vec3 way = glm::length(currentInputDirection) > 1e-5F ? glm::normalize(currentInputDirection) : Vec3{0};
    // The steady -2 presses the body onto the floor so that it keeps being found grounded; a jump
    // replaces it.
    moveDirection = {way.x * moveSpeed, -2, way.z * moveSpeed};
    if (input::held(Key::space) || (MobileInput && isJumpingMobile)) moveDirection.y = jumpSpeed;
  }
  isWalking = glm::length(Vec2{moveDirection.x, moveDirection.z}) > 0.1F;
  if (renderer_) {
    if (currentInputDirection.x > 0.1F) renderer_->flip_x = false;
    if (currentInputDirection.x < -0.1F) renderer_->flip_x = true;
  }
}

void PlayerController3D_WithSprites::show(const std::shared_ptr<Sprite>& sprite) {
  if (renderer_) renderer_->sprite = sprite;
}

// Frame sets are told apart by address, not content. Clearing lastAnimationPlayed in the air makes
// the next loop start from its first frame on landing.
void PlayerController3D_WithSprites::animation_step(bool grounded) {
  if (!grounded) {
    const bool rising = controller_ && controller_->velocity().y > 0;
    show(rising ? jumpSprite : fallSprite);
    lastAnimationPlayed = nullptr;
    return;
  }
  const SpriteFrames* wanted = &idleSprites;
  float speed = idleAnimationSpeed;
  if (isWalking) {
    wanted = currentInputDirection.z > 0.1F    ? &walkFrontSprites
             : currentInputDirection.z < -0.1F ? &walkBackSprites
                                               : &walkSideSprites;
    speed = walkAnimationSpeed;
  }
  if (wanted != lastAnimationPlayed) {
    currentFrame = 0;
    frameTimer_ = 0;
    lastAnimationPlayed = wanted;
    if (!wanted->empty()) show(wanted->front());
  }
  if (wanted->empty()) return;
  frameTimer_ += clock::delta();
  // The timer restarts from 0 and drops the excess, so a picture lasts whole game frames: at speed
  // 8 the limit is 0.125 s, and with 0.05 s frames it changes on the third, at 0.15 s.
  if (frameTimer_ >= 1 / speed) {
    currentFrame = (currentFrame + 1) % static_cast<int>(wanted->size());
    frameTimer_ = 0;
    show((*wanted)[static_cast<std::size_t>(currentFrame)]);
  }
}

// Stopping or leaving the ground clears the timer, so a walk's first sound comes after a full
// timeBetweenSteps. At 0.5 s and speed 5 that is a step every 2.5 units.
void PlayerController3D_WithSprites::footstep_step(bool grounded, float frame_time) {
  if (!grounded || !isWalking) {
    stepTimer_ = 0;
    return;
  }
  stepTimer_ += frame_time;
  if (stepTimer_ >= timeBetweenSteps) {
    play_footstep();
    stepTimer_ = 0;
  }
}

void PlayerController3D_WithSprites::play_footstep() {
  if (!audio_) return;
  if (const std::optional<Hit> hit =
          physics::raycast(Ray{position(), axis::down}, step_probe, physics::default_layers(), Triggers::ignore)) {
    const std::string& ground = hit->collider->object().tag();
    for (const FootstepSound& entry : footstepSounds) {
      // An entry without clips is passed over, so a later entry of the same tag, or else the
      // default sound, can answer.
      if (entry.tag != ground || entry.sounds.empty()) continue;
      audio_->pitch = random_.range(entry.minPitch, entry.maxPitch);
      audio_->play_one_shot(random_.pick(entry.sounds));
      return;
    }
  }
  if (!defaultFootstepSound) return;
  // The pitch stays on the source after a tagged step, so the default clip has to reset it.
  audio_->pitch = 1;
  audio_->play_one_shot(defaultFootstepSound);
}

void PlayerController3D_WithSprites::on_late_frame() {
  if (!mainCameraTransform) return;
  // Copying the camera's directions keeps the picture parallel to the view, wherever on the screen
  // it stands.
  object().set_rotation(look_rotation(mainCameraTransform->forward(), mainCameraTransform->up()));
}

void PlayerController3D_WithSprites::Collapse(SpriteFrames cryingAnimation, float animationSpeed) {
  isControllable = false;
  // Disabling the component keeps on_frame from showing its own sprites over the crying loop, and
  // a later EnableControls then sets only a flag.
  set_enabled(false);
  start(loop_frames(renderer_, std::move(cryingAnimation), animationSpeed));
}

void MobileHoldButton::set(bool held) {
  if (!player) return;
  PlayerController3D_WithSprites& child = *player;
  switch (action) {
    case ActionType::MoveLeft: child.isMovingLeft = held; break;
    case ActionType::MoveRight: child.isMovingRight = held; break;
    case ActionType::MoveForward: child.isMovingForward = held; break;
    case ActionType::MoveBackward: child.isMovingBackward = held; break;
    case ActionType::Jump: child.isJumpingMobile = held; break;
    case ActionType::None: break;
  }
}

Ref<Component> interactable_on(const Object& object) {
  for (const auto& component : object.components()) {
    // The first usable component in the object's order wins; a second one on the same object is
    // not reached.
    if (dynamic_cast<IInteractable*>(component.get())) return component.get();
  }
  return {};
}

void hand_back(PlayerInteractor& interactor) {
  if (const Ref child = interactor.get<PlayerController3D_WithSprites>()) child->EnableControls();
  interactor.UnlockInteraction();
}

// The hold is not counted: one hand_back undoes any number of these.
void hold_still(PlayerInteractor& interactor) {
  if (const Ref child = interactor.get<PlayerController3D_WithSprites>()) child->DisableControls();
  interactor.LockInteraction();
}

IInteractable* PlayerInteractor::current() const {
  return dynamic_cast<IInteractable*>(currentInteractable.get());
}

void PlayerInteractor::show_prompt(bool shown) {
  set_active(interactionPrompt, shown);
  set_active(mobileInteractButton, shown);
}

void PlayerInteractor::on_frame() {
  if (canInteract && input::pressed(interactionKey)) InteractButtonDown();
}

void PlayerInteractor::InteractButtonDown() {
  // canInteract is tested here too, because a touch button can call this without passing through
  // on_frame.
  if (IInteractable* usable = current(); canInteract && usable) usable->Interact(*this);
}

void PlayerInteractor::on_trigger_enter(Collider& other) {
  // A volume entered during a lock is not taken up, while leaving one is still noticed, so
  // unlocking does not offer something already left behind.
  if (!canInteract) return;
  currentInteractable = interactable_on(other.object());
  // The prompt means that something can be used: a volume that holds nothing usable takes it away.
  show_prompt(static_cast<bool>(currentInteractable));
}

void PlayerInteractor::on_trigger_exit(Collider& other) {
  const Ref<Component> leaving = interactable_on(other.object());
  // Where volumes overlap, the last usable one entered is current, and leaving an earlier one must
  // not clear it.
  if (!leaving || leaving != currentInteractable) return;
  currentInteractable = nullptr;
  show_prompt(false);
}

void PlayerInteractor::LockInteraction() {
  canInteract = false;
  show_prompt(false);
}

void PlayerInteractor::UnlockInteraction() {
  canInteract = true;
  if (currentInteractable) show_prompt(true);
}

void PlayerInteractor::ForceClearInteraction() {
  currentInteractable = nullptr;
  show_prompt(false);
}

}  // namespace encerrado
