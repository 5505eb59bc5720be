/*
 * Runs scripted moments that start when the player enters a volume or looks at an object: camera
 * turns, timelines, a strike, a walk along points and a posed animation. Entry handlers do the
 * immediate work and leave anything that takes time to a sequence. Flags keep several of them from
 * starting twice. Timelines are followed in different ways here: by waiting out their length, by
 * checking them at each frame, or by listening for their stop.
 */
#include "game/scripted/scripted_triggers.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "game/psychopath/psicopata.h"

namespace encerrado {

// The camera's turn.

void CameraSequenceTrigger::on_create() {
  _triggerCollider = get<Collider>();
  // In its head's frame: the head turns with the player in between, and a world rotation kept from the start would
  // leave the view off the body's heading when it is given back.
  if (mainCamera) _initialCameraRotation = mainCamera->local_rotation();
}

void CameraSequenceTrigger::on_player_enter(Collider& /*player*/) {
  if (_isTriggered || !mainCamera) return;
  _isTriggered = true;
  start(CameraSequence());
  set_enabled(_triggerCollider, false);
}

// The camera controller is off for the whole sequence, so that it does not turn the camera as
// well. With a rotationSpeed of 2, a timeline of 4 s and a returnDelay of 1 s, the player is
// without it for about 0.5 + 4 + 1 = 5.5 s.
Sequence CameraSequenceTrigger::CameraSequence() {
  set_enabled(cameraController, false);
  if (lookTarget) co_await RotateCameraToTarget(mainCamera, lookTarget->position());
  if (timelineDirector) {
    timelineDirector->play();
    co_await seconds(timelineDirector->duration());
  }
  co_await seconds(returnDelay);
  ResetCameraRotation();
  set_enabled(cameraController, true);
}

// The target is a point fixed at the start, so a thing that moves meanwhile is not followed. The
// turn takes 1 / rotationSpeed seconds, and the cap at 1 makes the last step land on the heading
// exactly.
Sequence CameraSequenceTrigger::RotateCameraToTarget(Ref<Object> camera, Vec3 target) {
  const Quat from = camera->rotation();
  const Quat to = look_rotation(target - camera->position());
  float progress = 0;
  while (progress < 1) {
    progress += clock::delta() * rotationSpeed;
    camera->set_rotation(slerp(from, to, std::min(progress, 1.0F)));
    co_await next_frame();
  }
}

void CameraSequenceTrigger::ResetCameraRotation() {
  if (!mainCamera) return;
  mainCamera->set_local_rotation(_initialCameraRotation);
  for (Object* child : mainCamera->children()) child->set_local_rotation(no_rotation);
}

// The gaze.

void RaycastTimelineActivator::on_start() {
  mainCamera = Camera::main();
  if (!mainCamera) return log::error("Main camera not found!");
  // Blocking layers are part of the ray's mask so that a wall stops it; with the first mask alone
  // the ray would pass through to what stands behind.
  combinedMask = raycastLayerMask | blockLayerMask;
  for (const Ref<Object>& listed : objectsWithTimelineList) {
    // Kept by address, which is how looked_at finds the object it has hit.
    if (listed) objectsWithTimeline.insert(listed.get());
  }
}

Ref<TimelineDirector> RaycastTimelineActivator::looked_at() const {
  const Object& eye = mainCamera->object();
  const std::optional<Hit> hit = physics::raycast({eye.position(), eye.forward()}, rayDistance, combinedMask);
  if (!hit) {
    log::info("Raycast did not hit anything.");
    return {};
  }
  Object& seen = hit->object();
  if (blockLayerMask.contains(seen.layer())) return {};
  // Measured to the object's position and not to the point hit, so a wide object may be refused at
  // its edge: a position 2 ahead and 1 aside is about 27 degrees off.
  const Vec3 towards = seen.position() - eye.position();
  const float angle = length(towards) < 0.00001F ? 0 : angle_between(eye.forward(), towards);
  log::info("Angle to object: {}", angle);
  if (angle > maxAngle || !objectsWithTimeline.contains(&seen)) {
    log::info("Object not in timeline list or angle too large.");
    return {};
  }
  log::info("Object within angle and in timeline list: {}", seen.name());
  const Ref<TimelineDirector> director = seen.get<TimelineDirector>();
  if (!director) {
    log::warning("The object has no timeline director: {}", seen.name());
  } else {
    log::info("Timeline director found on {}, playing it.", seen.name());
  }
  return director;
}

void RaycastTimelineActivator::on_frame() {
  if (!mainCamera) return;
  // Once looked at, it plays on to its end whether or not the gaze stays.
  if (const Ref<TimelineDirector> director = looked_at()) director->play();
}

// His strike.

void TimelineTrigger::on_player_enter(Collider& /*player*/) {
  if (timeline) {
    timeline->stop();
    // He strikes only where a timeline is set, and after it has been stopped.
    if (enemy) enemy->atacarSinVerificar();
  }
  if (otherAnimator) otherAnimator->play(otherAnimationName);
  if (objectToDestroy) start(DestroyObjectAfterDelay(destroy_after));
}

Sequence TimelineTrigger::DestroyObjectAfterDelay(float delay) {
  co_await seconds(delay);
  destroy(objectToDestroy);
}

// A timeline once, which keeps to the pause.

void TimelineActivator::on_player_enter(Collider& /*player*/) {
  if (!timeline) return;
  timeline->play();
  set_active(Trigger, false);
}

// Pauses only a timeline that was playing, and isPaused remembers that it was done here. One that
// had already ended or not yet begun is therefore not started when the game goes on.
void TimelineActivator::on_frame() {
  if (!timeline) return;
  if (clock::scale() < paused_below_scale) {
    if (!isPaused && timeline->playing()) {
      pausedTime = timeline->time();
      timeline->pause();
      isPaused = true;
    }
  } else if (isPaused) {
    // The time is put back before playing, so that it resumes where it was held.
    timeline->set_time(static_cast<float>(pausedTime));
    timeline->play();
    isPaused = false;
  }
}

// Clearing up after a timeline.

void RemoveOnFinishWithPublicObjectReference::on_start() {
  if (playableDirector)
    playableDirector->stopped.add(*this, &RemoveOnFinishWithPublicObjectReference::OnPlayableDirectorStopped);
}

void RemoveOnFinishWithPublicObjectReference::OnPlayableDirectorStopped(TimelineDirector& director) {
  if (&director != playableDirector.get()) return;
  director.destroy();
  destroy(objectToDelete);
  destroy(object());
}

void RemoveOnFinishWithPublicObjectReference::on_destroy() {
  // Taken off the director's list, as the director may outlast this component and would otherwise
  // still have it as a listener.
  if (playableDirector) playableDirector->stopped.remove(*this);
}

// The path.

void TriggeredMovement::on_player_enter(Collider& /*player*/) {
  // Keeps to one walk at a time; a second sequence would move the same object and advance the same
  // index.
  if (isMoving || !objectToMove) return;
  isMoving = true;
  if (animator) animator->set_trigger("DorvInVentilation");
  start(MoveAlongPoints());
}

Sequence TriggeredMovement::MoveAlongPoints() {
  while (currentPointIndex < static_cast<int>(points.size())) {
    const auto index = static_cast<std::size_t>(currentPointIndex);
    const Vec3 point = points[index]->position();
    // The object keeps its own z: at z 1, a point at (2, 3, 9) becomes (2, 3, 1). Measured to the
    // point itself, the distance might never fall within arrived_within.
    const Vec3 target{point.x, point.y, objectToMove->position().z};
    // Without an entry it turns at once.
    const bool smooth = index < smoothTurn.size() && smoothTurn[index];
    while (distance(objectToMove->position(), target) > arrived_within) {
      const Vec3 from = objectToMove->position();
      const Vec3 step = target - from;
      const Vec3 direction = length(step) < 0.00001F ? Vec3{0} : normalized(step);
      objectToMove->set_position(move_towards(from, target, speed * clock::delta()));
      if (smooth) {
        objectToMove->set_rotation(slerp(objectToMove->rotation(), look_rotation(direction), clock::delta() * speed));
      } else if (direction != Vec3{0}) {
        objectToMove->set_rotation(look_rotation(direction));
      }
      co_await next_frame();
    }
    ++currentPointIndex;
  }
  isMoving = false;
}

// A state once, with a turn.

void TriggerAnimationScript::on_player_enter(Collider& /*player*/) {
  if (std::exchange(hasTriggered, true)) return;
  if (animator) animator->play(animationName);
  if (targetObject && targetPoint) {
    Vec3 direction = targetPoint->position() - targetObject->position();
    // Flattened so that the figure turns on the spot and does not tilt towards a higher or lower
    // point.
    direction.y = 0;
    const Quat heading = look_rotation(direction);
    targetObject->set_rotation(heading);
    if (additionalObject) {
      const Vec3 own = additionalObject->euler();
      // Takes over only the heading and keeps the object's own tilt: (10, 40, 5) with a heading of
      // 90 becomes (10, 90, 5).
      additionalObject->set_euler({own.x, to_euler(heading).y, own.z});
    }
  }
  onTriggerEvent();
}

}  // namespace encerrado
