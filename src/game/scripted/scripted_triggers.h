#pragma once

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/layer.h"
#include "game/house/openables.h"
#include "game/player/player_trigger.h"

// The house's scripted moments: volumes and a gaze that play or stop timelines, turn the player's eyes, make him
// strike, play animations and move a figure along a path.
namespace encerrado {

class Animator;
class Camera;
class Psicopata;
class TimelineDirector;

/// Turns the player's camera to something, holds it there, through a timeline if it has one, and gives it back as it
/// was, in its head, when the volume was made. Once.
class CameraSequenceTrigger : public PlayerTrigger {
public:
  Ref<Object> mainCamera;
  Ref<Object> lookTarget;
  /// Of the turn, a second: 1 turns in a second.
  float rotationSpeed = 1;
  float returnDelay = 4;
  /// Paused while the camera is held.
  Ref<Component> cameraController;
  Ref<TimelineDirector> timelineDirector;

  bool triggered() const { return _isTriggered; }

  void on_create() override;
  void on_player_enter(Collider& player) override;

  Sequence CameraSequence();
  Sequence RotateCameraToTarget(Ref<Object> camera, Vec3 target);
  void ResetCameraRotation();

private:
  bool _isTriggered = false;
  Ref<Collider> _triggerCollider;
  Quat _initialCameraRotation = no_rotation;
};

/// A gaze: the timeline of what the player looks straight at starts, and plays on once the gaze has left. What lies on
/// a blocking layer hides what is behind it.
class RaycastTimelineActivator : public Component {
public:
  float rayDistance = 100;
  LayerMask raycastLayerMask;
  LayerMask blockLayerMask;
  /// Degrees between the view and the line to the thing's pivot.
  float maxAngle = 60;
  Refs<Object> objectsWithTimelineList;

  void on_start() override;
  void on_frame() override;

private:
  /// The director that the gaze rests on, or none.
  Ref<TimelineDirector> looked_at() const;

  std::set<const Object*> objectsWithTimeline;
  Ref<Camera> mainCamera;
  LayerMask combinedMask;
};

/// He strikes at once, each time the player walks in, and what was staged for it stops.
class TimelineTrigger : public PlayerTrigger {
public:
  static constexpr float destroy_after = 5;

  Ref<TimelineDirector> timeline;
  Ref<Animator> otherAnimator;
  std::string otherAnimationName;
  Ref<Psicopata> enemy;
  Ref<Object> objectToDestroy;

  void on_player_enter(Collider& player) override;

  Sequence DestroyObjectAfterDelay(float delay);
};

/// Plays a timeline when the player walks in, once, and holds it while the game is paused.
class TimelineActivator : public PlayerTrigger {
public:
  static constexpr float paused_below_scale = 0.1F;

  Ref<TimelineDirector> timeline;
  /// What holds the volume: it goes, so that this plays once.
  Ref<Object> Trigger;
  bool isPaused = false;
  double pausedTime = 0;

  void on_player_enter(Collider& player) override;
  void on_frame() override;
};

/// Takes away a timeline's objects, and itself, when the timeline stops.
class RemoveOnFinishWithPublicObjectReference : public Component {
public:
  Ref<TimelineDirector> playableDirector;
  Ref<Object> objectToDelete;

  void on_start() override;
  void on_destroy() override;

  void OnPlayableDirectorStopped(TimelineDirector& director);
};

/// Moves something from point to point in the world's x and y, keeping its z, when the player walks in: the figure
/// that crawls through the vent. The path is used up once.
class TriggeredMovement : public PlayerTrigger {
public:
  static constexpr float arrived_within = 0.1F;

  Ref<Object> objectToMove;
  Refs<Object> points;
  float speed = 1;
  Ref<Animator> animator;
  /// By point: whether it turns towards it gradually. A point without an entry turns at once.
  std::vector<bool> smoothTurn;
  int currentPointIndex = 0;
  bool isMoving = false;

  void on_player_enter(Collider& player) override;

  Sequence MoveAlongPoints();
};

/// Plays an object's default clip with a sound, the first time that the player walks in.
class TriggerAnimation : public TaggedAnimationTrigger {
public:
  TriggerAnimation() : TaggedAnimationTrigger{tag::Jugador} {}
};

/// Plays an animator's state the first time that the player walks in, turns something to face a point, and calls the
/// scene's event.
class TriggerAnimationScript : public PlayerTrigger {
public:
  Ref<Animator> animator;
  Ref<Object> targetObject;
  Ref<Object> targetPoint;
  /// Takes the same heading and keeps its own tilt.
  Ref<Object> additionalObject;
  std::string animationName;
  Event<> onTriggerEvent;
  bool hasTriggered = false;

  void on_player_enter(Collider& player) override;
};

}  // namespace encerrado
