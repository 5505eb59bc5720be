/*
 * Turns pointer or touch input into rotation each frame, and the body's motion into camera bob and
 * footsteps each physics step. Yaw goes to the object itself and pitch to PlayerHead. The physics
 * step derives velocity from the change in position, feeds its vertical change to the spring and
 * its horizontal length to the bob, and the bob cycle then decides when a step sounds. FP_FastTurn
 * works apart from this: it sets a goal rotation and closes on it frame by frame.
 */
#include "game/player/fp_camera_look.h"

#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "game/player/fp_controller.h"
#include "game/player/fp_footsteps.h"
#include "game/player/touch_controls.h"
#include "game/tags.h"

namespace encerrado {
namespace {

constexpr float springElastic = 1.1F;
constexpr float springDampen = 0.8F;
constexpr float spring_rest = 0.05F;
constexpr float spring_reach = 0.3F;
/// Of a bob cycle.
constexpr float stride = 0.6F;

}  // namespace

void FP_CameraLook::on_create() {
  if (headBob.MainCamera) headBob.MainCamera->set_tag(tag::MainCamera);
  playerController = get<FP_Controller>();
  playerInput = get<FP_Input>();
}

void FP_CameraLook::on_enable() {
  rotationY = 0;
  // Whatever moved the player meanwhile was no stride.
  lookAt = Vec2{0};
  prevPosition = position();
}

void FP_CameraLook::on_start() {
  if (!PlayerHead) return log::error("PlayerHead не задан в инспекторе!");
  rotationY = angle_difference(PlayerHead->local_euler().x, 0);
  if (headBob.MainCamera) {
    originalLocalPos = headBob.MainCamera->local_position();
  } else {
    log::error("MainCamera в HeadBob не задана!");
  }
  audioSource = object().get_or_add<AudioSource>();
  log::info("FP_CameraLook успешно инициализирован.");
}

void FP_CameraLook::level_head() {
  rotationY = 0;
  if (PlayerHead) PlayerHead->set_local_rotation(no_rotation);
}

void FP_CameraLook::on_frame() {
  if (!playerController->canControl) return;
  const Vec2 mouse = input::pointer_captured() ? input::mouse_axes() * 10.0F : Vec2{0};
  const Vec2 raw = playerInput->UseMobileInput ? playerInput->LookInput() + playerInput->ShotInput() : mouse;
  // Smooths the input by closing part of the gap each frame: with Smooth at 25 and a frame of 0.02
  // s, half of it.
  lookAt = lerp(lookAt, raw, Smooth * clock::real_delta());
  const Vec2 turn = lookAt * (playerInput->Shoot() ? ShootSensitivity : LookSensitivity) / 10.0F;
  // A NaN would survive every later lerp, so the smoothed input is reset. The sum is NaN if either
  // part is.
  if (std::isnan(turn.x + turn.y)) lookAt = Vec2{0};

  if (std::isnan(turn.x)) {
    log::warning("lookAt.x содержит NaN! Пропуск вращения.");
  } else if (std::abs(turn.x) > 0.0001F) {
    object().turn(object().up(), turn.x);
  }

  if (!PlayerHead) return log::error("PlayerHead не задан или равен null!");
  if (std::isnan(turn.y)) return log::warning("Некорректное значение для PlayerHead.localEulerAngles!");
  // The pitch is kept here and written whole, so the limits hold however the engine reports the
  // head's angles.
  rotationY = std::clamp(rotationY + turn.y, minimumY, maximumY);
  PlayerHead->set_local_euler({-rotationY, PlayerHead->local_euler().y, 0});
}

void FP_CameraLook::on_physics_step() {
  if (!PlayerHead || !headBob.MainCamera) return;
  // Each exchange returns the previous value while storing the new one, so this has to run once
  // per physics step.
  const Vec3 velocity = (position() - std::exchange(prevPosition, position())) / clock::real_delta();
  bounce_spring(velocity.y - std::exchange(prevVelocity, velocity).y);
  bob(length(horizontal(velocity)));
  time_steps();
}

void FP_CameraLook::bounce_spring(float vertical_change) {
  // Landing gives a positive change, which pushes the spring down. From rest, a change of 5 gives
  // (0 - 5 - 0) * 0.8 = -4, and a step of 0.02 s then moves it to -0.08.
  springVelocity = (springVelocity - vertical_change - springPos * springElastic) * springDampen;
  springPos = std::clamp(springPos + springVelocity * clock::delta(), -spring_reach, spring_reach);
  // Both must be small, or the spring would stop while swinging through its centre.
  if (std::abs(springVelocity) < spring_rest && std::abs(springPos) < spring_rest) springVelocity = springPos = 0;
}

void FP_CameraLook::bob(float flatVelocity) {
  // Faster movement takes longer strides, so the cycle speeds up less than the body. At 4.5 the
  // divisor is 2.575, which gives about 1.17 cycles a second with the default BobFrequency, not 3.
  const float strideLengthen = 1 + flatVelocity * headBob.strideSpeedLengthen;
  headBobCycle += flatVelocity / strideLengthen * clock::delta() / headBob.BobFrequency;
  headBobFade = lerp(headBobFade, flatVelocity < 0.1F ? 0.0F : 1.0F, clock::delta());

  const float half_wave = std::sin(2 * pi * headBobCycle) / 2;
  const float sway = std::cos(2 * pi * headBobCycle);
  const float speedHeightFactor = 1 + flatVelocity * headBob.heightSpeedMultiplier;
  // Squaring keeps the rise from going negative and makes it peak twice in a cycle.
  const float rise = half_wave * half_wave * headBob.BobHeight * headBobFade * speedHeightFactor;
  headBob.MainCamera->set_local_pose(
      {originalLocalPos + Vec3{-headBob.BobSideMovement * sway, springPos * headBob.jumpLandMove + rise, 0},
       from_euler({-springPos * headBob.jumpLandTilt, 0, sway * headBob.BobSwayAngle * headBobFade})});
}

void FP_CameraLook::time_steps() {
  const bool grounded = playerController->IsGrounded();
  const bool just_landed = !std::exchange(prevGrounded, grounded);
  if (!grounded || headBobCycle <= nextStepTime) return;
  // Steps are spaced by bob cycle and not by time: one sounded at 2.0 makes the next due after
  // 2.6.
  nextStepTime = headBobCycle + stride;
  if (just_landed) {
    get<FP_FootSteps>()->ResetFootstepSounds(*audioSource);
  } else {
    get<FP_FootSteps>()->PlayFootstepSounds(*audioSource);
  }
}

void FP_FastTurn::on_start() {
  if (leftTurn) leftTurn->clicked.add(*this, &FP_FastTurn::LeftTurn);
  if (rightTurn) rightTurn->clicked.add(*this, &FP_FastTurn::RightTurn);
}

void FP_FastTurn::begin_turn(float angle) {
  targetRotation = object().rotation() * turn_about(axis::up, angle);
  turn = true;
}

void FP_FastTurn::on_frame() {
  if (input::pressed(Key::Q)) {
    LeftTurn();
  } else if (input::pressed(Key::E)) {
    RightTurn();
  }
  // A quaternion and its negative are the same rotation, hence the absolute value.
  if (std::abs(dot(object().rotation(), targetRotation)) > 0.999999F) turn = false;
  if (turn)
    object().set_rotation(rotate_towards(object().rotation(), targetRotation, turnSpeed * 100 * clock::delta()));
}

}  // namespace encerrado
