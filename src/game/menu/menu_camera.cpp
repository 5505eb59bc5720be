/*
 * Glides the camera object to a target pose by covering a share of the remaining way each frame.
 * `SetTarget` stores the pose and raises `isMoving`; `on_frame` blends towards it, snaps onto it
 * once both thresholds are met, and clears the flag. A new target during a move replaces the old
 * one, and the glide goes on from wherever the camera is.
 */
#include "game/menu/menu_camera.h"

#include "engine/audio/audio_source.h"

namespace encerrado {
namespace {

/// The normalised straight-line blend, along the shorter way round.
Quat nlerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; a negative dot product means the longer
  // arc, so one is flipped.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace

void MenuCameraTransform::on_start() {
  if (!playOnStart) return;
  start([this]() -> Sequence {
    co_await seconds(waitTimer);
    SetTarget(transforming, rotationFirst, 0);
  });
}

void MenuCameraTransform::SetTarget(const Ref<Object>& targetPos, Vec3 targetRotEuler, int audioIndex) {
  currentTargetPos = targetPos;
  currentTargetRot = from_euler(targetRotEuler);
  isMoving = true;
  const auto whoosh = static_cast<std::size_t>(audioIndex);
  if (audioWhooshCamera && audioIndex >= 0 && whoosh < whooshTransitions.size() && whooshTransitions[whoosh]) {
    audioWhooshCamera->clip = whooshTransitions[whoosh];
    audioWhooshCamera->play();
  }
}

void MenuCameraTransform::on_frame() {
  if (!isMoving || !currentTargetPos) return;
  // With `time` 5 and a frame of 0.02 s, k is 0.1; the clamp keeps a frame longer than 0.2 s from
  // overshooting.
  const float k = std::clamp(time * clock::delta(), 0.0F, 1.0F);
  Object& camera = object();
  const Vec3 target = currentTargetPos->position();
  camera.set_position(lerp(camera.position(), target, k));
  camera.set_rotation(nlerp(camera.rotation(), currentTargetRot, k));
  const float dot = std::abs(glm::dot(camera.rotation(), currentTargetRot));
  // Unit quaternions with dot product d lie 2 * acos(d) apart; here anything within about 0.16
  // degrees counts as 0.
  const float angle = dot >= 1 - 1e-6F ? 0 : glm::degrees(2 * std::acos(std::min(dot, 1.0F)));
  if (distance(camera.position(), target) < posThreshold && angle < rotThreshold) {
    camera.set_position(target);
    camera.set_rotation(currentTargetRot);
    isMoving = false;
  }
}

void MenuCameraTransform::place(const Ref<Object>& point, Vec3 euler, std::string_view name) {
  if (!point) return log::warning("Не назначена точка {}!", name);
  object().set_position(point->position());
  object().set_euler(euler);
}

void RotateImage::on_frame() {
  if (rawImage) rawImage->set_local_euler(rawImage->local_euler() + Vec3{0, 0, -rotationSpeed * clock::delta()});
}

}  // namespace encerrado
