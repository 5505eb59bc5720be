/*
 * Moves the player up ladders in two ways, and to a new place in a third component. One ladder is
 * a scripted sequence: each `accion_general` call runs the current stage, from the approach
 * through the rise and the step off to the end. The other follows the player's input frame by
 * frame while the player is inside its trigger. They all change the state of the player's
 * controller during the move and restore it at the end.
 */
#include "game/player/climbing.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "game/player/controlador.h"
#include "game/player/fp_controller.h"
#include "game/player/hud_buttons.h"
#include "game/player/touch_controls.h"
#include "game/psychopath/vista_psicopata.h"

namespace encerrado {

void ladderElemento::on_start() {
  asignar_accion(Accion::Agarrar);
  fp_controller = Jugador->get<FP_Controller>();
  // Kept because `rise` sets the gravity to 0 and `step_off` puts this value back.
  prev_gravity = fp_controller->gravity;
}

void ladderElemento::accion_general() {
  log::info("{}", static_cast<int>(process));
  switch (process) {
    case Process::approach: return approach();
    case Process::rise: return rise();
    case Process::step_off: return step_off();
    case Process::finished: return;
  }
}

void ladderElemento::set_player_free(bool free) {
  set_enabled(find<VistaPsicopata>(), free);
  fp_controller->canControl = free;
  fp_controller->set_enabled(free);
}

void ladderElemento::approach() {
  set_player_free(false);
  const Vec3 foot{before_pos.x, Jugador->position().y, before_pos.z};
  Jugador->set_position(lerp(Jugador->position(), foot, clock::delta() * speed));
  Jugador->turn(Jugador->up(), clock::delta() * (last_rot - Jugador->euler().y) * 2);
  log::info("({}, {})", Jugador->position(), foot);

  const Vec3 left = glm::abs(foot - Jugador->position());
  // Gaps of 0.1 on x and 0.05 on z add up to 0.15 and pass, but the remaining turn must be under 1
  // as well. The rise then begins within the same call.
  if (left.x + left.z >= 0.2F || std::abs(last_rot - Jugador->euler().y) >= 1) return;
  process = Process::rise;
  rise();
}

void ladderElemento::rise() {
  fp_controller->gravity = 0;
  fp_controller->done = 0;
  const float left = height - Jugador->position().y;
  const bool arrived = left <= speed * clock::delta();
  Jugador->move_by(axis::up * (arrived ? left : speed) * clock::delta());
  if (!arrived) return;
  // `step_off` adds up its progress here, so the sum must start from 0.
  process_deep = 0;
  process = Process::step_off;
  if (!fp_controller->crouch) agacharse->press();
}

void ladderElemento::step_off() {
  const float left = deep - process_deep;
  const bool arrived = left <= speed * clock::delta();
  Jugador->move_by(vect * (arrived ? left : speed) * clock::delta());
  process_deep += speed * clock::delta();
  if (!arrived) return;
  process = Process::finished;
  fp_controller->done = 2;
  fp_controller->gravity = prev_gravity;
  set_player_free(true);
}

void LadderMovement::on_start() {
  player = find_tagged(tag::Jugador);
  legs = player->get<FP_Controller>();
  if (!joystick) joystick = get<FP_Joystick>();
}

void LadderMovement::take_hold() {
  onLadder_ = true;
  // Frozen, the body neither falls nor is pushed off the hatch's rim that it climbs past.
  legs->done = 0;
  const Vec3 line = ladderBottom->position();
  player->set_position({line.x, player->position().y, line.z});
}

// Reaching an end and then leaving the trigger both call this; the exchange makes the second call
// do nothing.
void LadderMovement::let_go() {
  if (!std::exchange(onLadder_, false)) return;
  legs->done = 2;
  if (climbingSound) climbingSound->stop();
}

// A pressed joystick wins over the other movement input, even when its own value is 0. Without
// control the push is 0, which keeps a player on the ladder where they are.
float LadderMovement::push() const {
  if (!legs->live() || !legs->canControl) return 0;
  if (joystick && joystick->IsPressed()) return joystick->Coordinates().y;
  return input::movement_axes().y;
}

void LadderMovement::on_player_exit(Collider& /*entered*/) {
  inside_ = false;
  let_go();
}

void LadderMovement::on_frame() {
  if (!inside_) return;
  const float wanted = push();
  if (!onLadder_) {
    // With ends at 0 and 4 the middle is 2: a player at 3 takes hold only by pushing down, one at
    // 1 only by pushing up. So a player who has just reached the top and still pushes up does not
    // grab the ladder again.
    const float middle = (ladderTop->position().y + ladderBottom->position().y) / 2;
    const bool from_top = player->position().y > middle;
    if (wanted == 0 || (wanted > 0) == from_top) return;
    take_hold();
  }
  climb(wanted);
}

void LadderMovement::climb(float push) {
  // Acts only when the sound and the push disagree, so a playing sound is not restarted every
  // frame.
  if (climbingSound && (push != 0) != climbingSound->playing()) {
    if (push != 0) {
      climbingSound->play();
    } else {
      climbingSound->stop();
    }
  }
  if (push == 0) return;
  const float reached = player->move_by(axis::up * push * climbSpeed * clock::delta()).position().y;
  const bool at_top = reached >= ladderTop->position().y;
  if (!at_top && reached > ladderBottom->position().y) return;
  player->set_position((at_top ? ladderTop : ladderBottom)->position());
  let_go();
}

void new_location::on_player_enter(Collider& /*entered*/) {
  Controlador::controlador->agacharse(false);
  player_fps->set_enabled(false);
  set_active(look_pad, false);
  set_active(camera_animation, true);
  player->set_pose({destination, no_rotation});
  for (const Ref<Object>& camera : {camera_player, camera_player2}) {
    if (camera) camera->set_pose({});
  }
  // The animation object goes 7 seconds after the call, whatever `timeToWait` is; that one decides
  // only when control returns.
  if (camera_animation) camera_animation->destroy_after(7);
  start([this]() -> Sequence {
    co_await seconds(timeToWait);
    player_fps->set_enabled(true);
    set_active(look_pad, true);
  });
}

}  // namespace encerrado
