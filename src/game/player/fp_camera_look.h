#pragma once

#include "engine/core/core.h"

namespace encerrado {

class AudioSource;
class Button;
class FP_Controller;
class FP_Input;

struct HeadBob {
  Ref<Object> MainCamera;
  float BobFrequency = 1.5F;
  float BobHeight = 0.3F;
  float BobSwayAngle = 0.5F;
  float BobSideMovement = 0.05F;
  float heightSpeedMultiplier = 0.35F;
  float strideSpeedLengthen = 0.35F;
  float jumpLandMove = 1;
  float jumpLandTilt = 10;
};

/// Turns the body and the head, bobs the camera with the stride and times the footsteps.
class FP_CameraLook : public Component {
public:
  Ref<Object> PlayerHead;
  float LookSensitivity = 4.5F;
  float ShootSensitivity = 1;
  float minimumY = -60;
  float maximumY = 60;
  float Smooth = 25;
  HeadBob headBob;

  /// Looks straight ahead.
  void level_head();

  void on_create() override;
  void on_enable() override;
  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;

private:
  void bounce_spring(float vertical_change);
  void bob(float flatVelocity);
  void time_steps();

  Ref<FP_Controller> playerController;
  Ref<FP_Input> playerInput;
  Ref<AudioSource> audioSource;
  Vec2 lookAt{0};
  float rotationY = 0;  ///< degrees above the horizon
  Vec3 originalLocalPos{0};
  Vec3 prevPosition{0};
  Vec3 prevVelocity{0};
  float nextStepTime = 0.5F;
  float headBobCycle = 0;
  float headBobFade = 0;
  float springPos = 0;
  float springVelocity = 0;
  bool prevGrounded = true;
};

/// A quick turn of the body, on a button or on Q and E.
class FP_FastTurn : public Component {
public:
  static inline Lasting<bool> turn;

  float turnSpeed = 5.5F;
  float turnAngle = 180;
  Ref<Button> leftTurn;
  Ref<Button> rightTurn;

  void LeftTurn() { begin_turn(turnAngle); }
  void RightTurn() { begin_turn(-turnAngle); }

  void on_start() override;
  void on_frame() override;

private:
  void begin_turn(float angle);

  Quat targetRotation = no_rotation;
};

}  // namespace encerrado
