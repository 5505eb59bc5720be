/*
 * A lift car rides between two stops and carries the player with it. A request only stores the
 * destination; on_frame waits for the doors' clip to end, starts the ride, moves the car, and
 * after a delay lets arrive free the player. The flags isAnimationPlaying, isMoving and
 * isActionDelayed mark these stages in turn, while isDoorCloseDelayed runs beside them.
 * targetPosition is shared by all of it and also tells where the car was last sent.
 */
#include "game/house/elevator/custom_movement.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/platform/preferences.h"
#include "game/house/electrical_panel.h"
#include "game/player/fp_controller.h"
#include "game/psychopath/vista_psicopata.h"

namespace encerrado {

bool lift_powered(const Ref<ElectricalPanel>& panel) {
  // A lift with no panel assigned needs no power.
  return !panel || panel->AllTubesInstalled();
}

void CustomMovement::on_start() {
  doorsAnimation = get<ClipPlayer>();
  audioSource = object().add<AudioSource>();
  // Each sound has a source of its own so that they can overlap, as the door and arrival sounds do
  // in arrive.
  const auto source = [this](const Sound& clip) {
    AudioSource& added = object().add<AudioSource>();
    added.clip = clip;
    added.positional = true;
    return Ref{added};
  };
  doorOpenAudioSource = source(doorOpenSound);
  doorCloseAudioSource = source(doorCloseSound);
  movementAudioSource = source(movementSound);
  arrivalAudioSource = source(arrivalSound);
  // The car starts at the first stop whatever its place in the level, so a first request for that
  // stop is ignored by was_sent_to.
  targetPosition = target1->position();
  object().set_position(targetPosition);
}

bool CustomMovement::was_sent_to(const Object& stop) const {
  return distance(targetPosition, stop.position()) <= 0.00001F;
}

bool CustomMovement::powered() const {
  if (lift_powered(electricalPanel)) return true;
  log::info("Лифт не может двигаться, пока не установлены все колбы.");
  return false;
}

void CustomMovement::request(const Object& stop, std::string_view method) {
  if (doorsAnimation && doorsAnimation->playing()) return;
  if (!powered() || was_sent_to(stop)) return;
  isAnimationPlaying = true;
  targetPosition = stop.position();
  preferences::set_string("LastMoveMethod", method);
}

void CustomMovement::on_frame() {
  // Without a doors' clip player there is nothing to wait for, and the ride starts at the next
  // frame.
  if (isAnimationPlaying && !(doorsAnimation && doorsAnimation->playing())) {
    isAnimationPlaying = false;
    start_ride();
  }
  if (isMoving) {
    object().set_position(move_towards(position(), targetPosition, movementSpeed * clock::delta()));
    // An exact zero is reached because move_towards never passes its target: with a step of 0.04
    // and 0.03 left, the car lands on the stop.
    if (distance(position(), targetPosition) == 0) {
      actionDelayTimer = 0;
      isMoving = false;
      isActionDelayed = true;
      if (doorsAnimation) doorsAnimation->play("doors_elevator");
    }
  }
  if (isActionDelayed) {
    actionDelayTimer += clock::delta();
    if (actionDelayTimer >= actionDelay) {
      isActionDelayed = false;
      arrive();
    }
  }
  if (isDoorCloseDelayed) {
    doorCloseDelayTimer += clock::delta();
    if (doorCloseDelayTimer >= doorCloseDelay) {
      isDoorCloseDelayed = false;
      if (doorsAnimation) doorsAnimation->play("doors_elevator_close");
      doorCloseAudioSource->play();
    }
  }
}

void CustomMovement::start_ride() {
  if (!powered()) return;
  // Exact comparison works since request copied the stop's position unchanged. A stop that is
  // neither target gives no ride.
  const Object* stop = targetPosition == target1->position()   ? target1.get()
                       : targetPosition == target2->position() ? target2.get()
                                                               : nullptr;
  if (!stop) return;
  doorCloseDelayTimer = 0;
  // The doors close during the ride, doorCloseDelay seconds after it starts.
  isDoorCloseDelayed = true;
  movementAudioSource->play();
  set_enabled(nav_stop, true);
  targetPosition = stop->position();
  isMoving = true;
  set_enabled(player, false);
  if (!playerObject || !attachmentPoint) return log::warning("Player object or attachment point is not set.");
  // As a child of the attachment point the player moves with the car, his own controller being off
  // until arrive.
  playerObject->set_parent(attachmentPoint);
}

void CustomMovement::arrive() {
  // Both stops are handled alike and differ only in what is logged.
  if (distance(position(), target1->position()) < 0.01F) {
    log::info("Выполняется действие для целевой точки 1");
  } else if (distance(position(), target2->position()) < 0.01F) {
    log::info("Выполняется действие для целевой точки 2");
  } else {
    return;
  }
  set_enabled(player, true);
  release_player();
  doorOpenAudioSource->play();
  arrivalAudioSource->play();
  set_enabled(Dorv_Vision, true);
}

void CustomMovement::release_player() {
  if (playerObject) playerObject->set_parent(nullptr);
  set_enabled(nav_stop, false);
}

void CustomMovement::teleport(const Object& stop) {
  // Power is not asked for here, and neither doors nor sounds play. Only a car in motion or one
  // already sent to this stop refuses.
  if (isMoving || was_sent_to(stop)) return;
  targetPosition = stop.position();
  object().set_position(targetPosition);
  set_enabled(player, false);
  release_player();
  log::info("Выполняется телепортация к целевой точке");
}

}  // namespace encerrado
