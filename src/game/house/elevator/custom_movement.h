#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace encerrado {

class AudioSource;
class ClipPlayer;
class FP_Controller;
class NavObstacle;
class VistaPsicopata;

/// The lift's cabin, which carries the player between two stops.
class CustomMovement : public Component {
public:
  /// It starts at the first.
  Ref<Object> target1;
  Ref<Object> target2;
  float movementSpeed = 5;
  /// Seconds from the arrival to the player's release, and from the departure to the closing of the doors.
  float actionDelay = 1;
  float doorCloseDelay = 2;
  /// Left empty, it always has power.
  std::function<bool()> powered;

  Ref<FP_Controller> player;
  Ref<Object> playerObject;
  Ref<Object> attachmentPoint;
  Ref<NavObstacle> nav_stop;
  Ref<VistaPsicopata> Dorv_Vision;
  Sound doorOpenSound, doorCloseSound, movementSound, arrivalSound;

  void MoveToTarget1() { request(*target1, "MoveToTarget1"); }
  void MoveToTarget2() { request(*target2, "MoveToTarget2"); }
  /// These also take the player's movement away; whatever follows gives it back.
  void TeleportToTarget1() { teleport(*target1); }
  void TeleportToTarget2() { teleport(*target2); }
  bool IsAtTarget(const Object& stop) const { return distance(position(), stop.position()) < 0.1F; }
  bool IsMoving() const { return isMoving; }

  void on_start() override;

private:
  bool was_sent_to(const Object& stop) const;
  void request(const Object& stop, const std::string& method);
  void teleport(const Object& stop);
  Sequence ride();
  Sequence close_doors();
  void take_player();
  void release_player();

  Ref<ClipPlayer> doorsAnimation;
  Ref<AudioSource> audioSource;
  Task ride_;
  Task closing_;
  Vec3 targetPosition{0};
  bool isMoving = false;
};

}  // namespace encerrado
