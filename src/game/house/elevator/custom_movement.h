#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace encerrado {

class AudioSource;
class ClipPlayer;
class ElectricalPanel;
class FP_Controller;
class NavObstacle;
class VistaPsicopata;

/// Whether a lift has power: none is needed without a panel, or once the panel has all its tubes.
bool lift_powered(const Ref<ElectricalPanel>& panel);

/// The lift's cabin, which carries the player between two stops. A ride waits for the doors' clip to end, closes the
/// doors on the way and opens them on arrival, and lets the player go `actionDelay` seconds later.
class CustomMovement : public Component {
public:
  /// It starts at the first.
  Ref<Object> target1;
  Ref<Object> target2;
  float movementSpeed = 5;
  /// Seconds from the arrival to the player's release, and from the departure to the closing of the doors.
  float actionDelay = 1;
  float doorCloseDelay = 2;
  Ref<ElectricalPanel> electricalPanel;

  Ref<FP_Controller> player;
  Ref<Object> playerObject;
  /// The player rides as its child.
  Ref<Object> attachmentPoint;
  /// On while it rides, so that nobody walks into the shaft's way.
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
  /// A ride has been asked for and waits for the doors.
  bool IsRequested() const { return isAnimationPlaying; }

  Ref<ClipPlayer> doors() const { return doorsAnimation; }
  Ref<AudioSource> door_open_source() const { return doorOpenAudioSource; }

  void on_start() override;
  void on_frame() override;

private:
  bool was_sent_to(const Object& stop) const;
  bool powered() const;
  void request(const Object& stop, std::string_view method);
  void teleport(const Object& stop);
  void start_ride();
  void arrive();
  void release_player();

  Ref<ClipPlayer> doorsAnimation;
  Ref<AudioSource> audioSource, doorOpenAudioSource, doorCloseAudioSource, movementAudioSource, arrivalAudioSource;
  Vec3 targetPosition{0};
  bool isMoving = false;
  bool isAnimationPlaying = false;
  bool isActionDelayed = false;
  float actionDelayTimer = 0;
  bool isDoorCloseDelayed = false;
  float doorCloseDelayTimer = 0;
};

}  // namespace encerrado
