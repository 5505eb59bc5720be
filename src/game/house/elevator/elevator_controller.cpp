/*
 * Runs each trip of the service lift as one sequence spread over many frames: a button picks a
 * floor, `move_to` stores it and `travel` carries it out. `isMoving` covers the whole trip, the
 * wait for the doors included, so a press in that time is dropped and cannot change the
 * destination halfway.
 */
#include "game/house/elevator/elevator_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"

namespace encerrado {

void ElevatorController::move_to(Ref<Object> floor) {
  if (isMoving) return;
  targetPosition = floor;
  start(travel());
}

void ElevatorController::play(const Sound& sound) const {
  if (elevatorAudioSource && sound) elevatorAudioSource->play_one_shot(sound);
}

Sequence ElevatorController::travel() {
  isMoving = true;
  play(elevatorMoveSound);
  if (doorsOpen) {
    if (elevatorDoorsAnimation) elevatorDoorsAnimation->play(doorCloseAnimationName);
    play(doorCloseSound);
    doorsOpen = false;
    co_await seconds(doorOpenDelay);
  }
  // The steps end within 0.1 of the floor; the jump after the loop closes that last gap, so the
  // cabin stops exactly level.
  while (distance(position(), targetPosition->position()) > 0.1F) {
    object().set_position(move_towards(position(), targetPosition->position(), moveSpeed * clock::delta()));
    co_await next_frame();
  }
  object().set_position(targetPosition->position());
  isMoving = false;
  if (elevatorDoorsAnimation) elevatorDoorsAnimation->play(doorOpenAnimationName);
  play(doorOpenSound);
  doorsOpen = true;
}

void ElevatorButton::accion_general() {
  if (isFirstFloorButton) {
    log::info("Нажата кнопка для первого этажа");
    elevatorController->MoveToFirstFloor();
  } else {
    log::info("Нажата кнопка для второго этажа");
    elevatorController->MoveToSecondFloor();
  }
}

}  // namespace encerrado
