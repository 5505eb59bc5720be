#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "game/player/elemento.h"

namespace encerrado {

class AudioSource;
class ClipPlayer;

/// The service lift: two floors, no power needed. Each trip shuts the doors if they are open, waits, travels and
/// opens them again at the other floor. Whoever stands on its floor rides along.
class ElevatorController : public Component {
public:
  Ref<Object> firstFloorPosition;
  Ref<Object> secondFloorPosition;
  float moveSpeed = 3;
  float doorOpenDelay = 2;
  Ref<ClipPlayer> elevatorDoorsAnimation;
  Ref<AudioSource> elevatorAudioSource;
  Sound doorOpenSound, doorCloseSound, elevatorMoveSound;
  std::string doorOpenAnimationName = "DoorOpen";
  std::string doorCloseAnimationName = "DoorClose";
  bool isMoving = false;
  bool doorsOpen = false;
  Ref<Object> targetPosition;

  void MoveToFirstFloor() { move_to(firstFloorPosition); }
  void MoveToSecondFloor() { move_to(secondFloorPosition); }

private:
  void move_to(Ref<Object> floor);
  Sequence travel();
  void play(const Sound& sound) const;
};

/// A button of the service lift, for one of its floors.
class ElevatorButton : public Elemento {
public:
  Ref<ElevatorController> elevatorController;
  bool isFirstFloorButton = true;

  void accion_general() override;
};

}  // namespace encerrado
