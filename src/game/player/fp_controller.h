#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "engine/input/input.h"

namespace encerrado {

class AudioSource;
class CharacterController;
class FP_FootSteps;
class FP_Input;

/// Walks, runs, crouches, jumps and slides the player's capsule.
class FP_Controller : public Component {
public:
  bool canControl = true;
  bool esconderCursor = true;
  float gravity = 13;
  float walkSpeed = 4.5F;
  float runSpeed = 6;
  float jumpForce = 8;
  float crouchSpeed = 2;
  float crouchHeight = 1;
  float slideSpeed = 2;
  Key runKey = Key::left_shift;
  Key jumpKey = Key::space;
  bool airControl = true;
  bool canCrouch = true;
  bool canJump = true;
  bool canRun = true;
  /// Hidden while the player is crouched under something and cannot stand up; the use button only while there is
  /// nothing in view to use.
  Ref<Object> botonDrop;
  Ref<Object> botonAction;

  /// The request to crouch; the capsule follows it over a few frames.
  bool crouch = false;
  /// A movement key is held.
  bool enMovimiento = false;
  /// Any value but 2 freezes the body.
  int done = 2;
  Ref<CharacterController> controller;

  bool IsGrounded() const { return grounded; }
  bool IsCrouching() const { return crouch; }
  bool IsRunning() const { return run; }
  const std::string& SurfaceTag() const { return surfaceTag; }
  bool CanStand() const;
  bool CanSlide() const;
  /// Stands up at once.
  void CancelCrouch();
  static void PlaySound(const Sound& clip, AudioSource& source);

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;
  void on_controller_hit(const ControllerHit& hit) override;

private:
  static constexpr int antiBunnyHopFactor = 1;  ///< physics steps between jumps

  void read_input();
  void resize_capsule();
  void steer_on_ground();
  /// The input as a direction in the world.
  Vec3 wish() const;
  /// The way down the ground underfoot, or zero if that is not too steep to stand on.
  Vec3 slide_direction() const;

  Ref<FP_Input> playerInput;
  Ref<FP_FootSteps> footSteps;
  Ref<AudioSource> JumpLandSource;
  Vec3 moveDirection{0};
  Vec3 contactPoint{0};
  std::string surfaceTag;
  float inputX = 0;
  float inputZ = 0;
  float speed = 0;
  float defaultHeight = 2;
  int jumpTimer = antiBunnyHopFactor;
  bool jump_sounded_ = false;
  bool far_from_ground_ = false;
  bool playerControl = false;
  bool isCrouching = false;
  bool grounded = false;
  bool jump = false;
  bool run = false;
};

}  // namespace encerrado
