/*
 * Sets the running game up for pictures: loads the house, clears away what would spoil a shot,
 * places the eye and times the shutter. The view helpers build on one another: shoot_from calls
 * view_from, which calls hold_view and adds a short wait. They look the player and the camera up
 * in the loaded scene, so a load has to come first.
 */
#include "tour/staging.h"

#include "bot.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/queries.h"
#include "game/effects/scares.h"
#include "game/flow/estado_escena.h"
#include "game/flow/jugador.h"
#include "game/player/camara.h"
#include "game/player/player_damage.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "scenes/house/plan.h"

namespace encerrado::playtest {

void enter_house(Session& session) {
  session.load("EscenaJuego");
  session.expect("to wake", Bot::has_control, 10);
  if (const Ref sight = find<VistaPsicopata>()) sight->object().set_active(false);
}

Psicopata& out_of_the_pictures() {
  Psicopata& him = *find<Psicopata>();
  him.nav_mesh_agent->warp(him.punto_sotano->position());
  him.object().set_active(false);
  return him;
}

void no_scares() {
  EstadoEscena::desactivar_objetos(EstadoEscena::estadoEscena->random_screamer);
  EstadoEscena::desactivar_objetos(EstadoEscena::estadoEscena->BadScenes);
  for (const Ref<efs>& apparition : find_all<efs>()) apparition->object().set_active(false);
}

std::vector<scenes::Room> rooms_holding(Vec3 point) {
  std::vector<scenes::Room> holding;
  for (const scenes::RoomPlan& plan : scenes::room_plans()) {
    const scenes::Room room{&plan};
    if (room.bounds().contains(point)) holding.push_back(room);
  }
  return holding;
}

void shots_from(Session& session, float start, std::initializer_list<std::pair<float, std::string_view>> shots) {
  for (const auto& [at, name] : shots) {
    // Waits for a moment on the clock and not for a gap since the last shot, so slow pictures add
    // no drift. With `start` 10 and a shot due at 5.2, a clock of 14.7 leaves 0.5 to wait. The
    // shots must be listed in order of time.
    session.wait(start + at - clock::now());
    session.shot(name);
  }
}

void hold_view(Vec3 eye, Vec3 target) {
  Jugador& player = *find<Jugador>();
  player.movimiento_estado(false);
  const Vec3 angles = to_euler(look_rotation(target - eye));
  // The body takes only the yaw and its first child the pitch, so the body stays upright. The turn
  // comes before the move, which is measured from where the camera then is.
  player.object().set_euler({0, angles.y, 0}).child(0)->set_local_euler({angles.x, 0, 0});
  player.object().move_by(eye - find<Camara>()->object().set_local_pose({}).position());
  // Put there, not fallen there: a drop counts from here, as after a step off a ledge.
  if (const Ref air = find<PlayerInAir>()) air->isFalling = false;
}

float eye_height_at(Vec3 floor) {
  constexpr float standing = 1.6F;
  constexpr float lift = 0.1F;
  const auto ceiling =
      physics::raycast({floor + axis::up * lift, axis::up}, standing, physics::default_layers(), Triggers::ignore);
  // A ceiling 1.2 above the floor is hit at 1.1 from the lifted start, which puts the eyes at 0.1
  // + 1.1 - 0.35 = 0.85. Under about 0.65 the lower limit of 0.3 holds.
  return ceiling ? std::max(0.3F, lift + ceiling->distance - 0.35F) : standing;
}

void view_from(Session& session, Vec3 eye, Vec3 target) {
  hold_view(eye, target);
  session.wait(0.05F);
}

void shoot_from(Session& session, Vec3 eye, Vec3 target, std::string_view name) {
  view_from(session, eye, target);
  // The drawn view catches up with a long jump over a few frames.
  session.wait(0.3F);
  session.shot(name);
}

void shoot_when_shown(Session& session, std::string_view name) {
  session.wait(1.6F);
  session.shot(name);
}

}  // namespace encerrado::playtest
