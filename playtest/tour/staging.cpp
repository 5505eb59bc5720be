#include "tour/staging.h"

#include "bot.h"
#include "game/flow/jugador.h"
#include "game/player/camara.h"
#include "game/psychopath/vista_psicopata.h"

namespace encerrado::playtest {

void enter_house(Session& session) {
  session.load("EscenaJuego");
  session.expect("to wake", Bot::has_control, 10);
  if (const Ref sight = find<VistaPsicopata>()) sight->object().set_active(false);
}

void hold_view(Vec3 eye, Vec3 target) {
  Jugador& player = *find<Jugador>();
  player.movimiento_estado(false);
  const Vec3 angles = to_euler(look_rotation(target - eye));
  player.object().set_euler({0, angles.y, 0}).child(0)->set_local_euler({angles.x, 0, 0});
  player.object().move_by(eye - find<Camara>()->object().set_local_pose({}).position());
}

void view_from(Session& session, Vec3 eye, Vec3 target) {
  hold_view(eye, target);
  session.wait(0.05F);
}

}  // namespace encerrado::playtest
