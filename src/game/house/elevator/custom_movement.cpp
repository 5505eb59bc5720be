#include "game/house/elevator/custom_movement.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/platform/preferences.h"
#include "game/player/fp_controller.h"
#include "game/psychopath/vista_psicopata.h"

namespace encerrado {

void CustomMovement::on_start() {
  doorsAnimation = get<ClipPlayer>();
  audioSource = object().add<AudioSource>();
  targetPosition = target1->position();
  object().set_position(targetPosition);
}

bool CustomMovement::was_sent_to(const Object& stop) const {
  return distance(targetPosition, stop.position()) <= 0.00001F;
}

void CustomMovement::request(const Object& stop, const std::string& method) {
  if (doorsAnimation->playing()) return;
  if (powered && !powered()) return log::info("Лифт не может двигаться, пока не установлены все колбы.");
  if (was_sent_to(stop)) return;
  targetPosition = stop.position();
  preferences::set_string("LastMoveMethod", method);
  ride_.stop();
  ride_ = start(ride());
}

Sequence CustomMovement::ride() {
  closing_.stop();
  closing_ = start(close_doors());
  audioSource->play(movementSound);
  set_enabled(nav_stop, true);
  take_player();
  isMoving = true;
  for (Vec3 next = position(); next != targetPosition;) {
    co_await next_frame();
    next = move_towards(next, targetPosition, movementSpeed * clock::delta());
    object().set_position(next);
  }
  isMoving = false;
  doorsAnimation->play("doors_elevator");
  co_await seconds(actionDelay);

  log::info("Выполняется действие для целевой точки {}", was_sent_to(*target1) ? 1 : 2);
  set_enabled(player, true);
  release_player();
  audioSource->play_one_shot(doorOpenSound);
  audioSource->play_one_shot(arrivalSound);
  set_enabled(Dorv_Vision, true);
}

Sequence CustomMovement::close_doors() {
  co_await seconds(doorCloseDelay);
  doorsAnimation->play("doors_elevator_close");
  audioSource->play_one_shot(doorCloseSound);
}

void CustomMovement::take_player() {
  set_enabled(player, false);
  if (!playerObject || !attachmentPoint) return log::warning("Player object or attachment point is not set.");
  playerObject->set_parent(attachmentPoint);
}

void CustomMovement::release_player() {
  if (playerObject) playerObject->set_parent(nullptr);
  set_enabled(nav_stop, false);
}

void CustomMovement::teleport(const Object& stop) {
  if (isMoving || was_sent_to(stop)) return;
  targetPosition = stop.position();
  object().set_position(targetPosition);
  set_enabled(player, false);
  release_player();
  log::info("Выполняется телепортация к целевой точке");
}

}  // namespace encerrado
