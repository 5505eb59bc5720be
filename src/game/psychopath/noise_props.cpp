/*
 * Turns knocks, falls, creaks and camera sightings into noises that the psychopath is sent to.
 * Each handler decides whether the event counts, reports it through RunToNoise or nuevo_ruido, and
 * plays a sound. Falling props pass through caer(), which marks them airborne, and then land(),
 * which reports the noise.
 */
#include "game/psychopath/noise_props.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/audio/sonidos.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/house/camara_de_vigilancia.h"
#include "game/layers.h"
#include "game/player/fp_controller.h"
#include "game/psychopath/psicopata.h"

namespace encerrado {

void ImpactSound::on_contact_enter(const Contact& contact) {
  // Contacts at a relative speed of 0.02 or less, such as a prop settling, are ignored.
  if (length(contact.relative_velocity) <= 0.02F) return;
  impactSound->play();
  if (const Ref<Psicopata> psicopata = find<Psicopata>()) psicopata->RunToNoise(object());
}

void FallingProp::on_create() {
  psicopata = find<Psicopata>();
}

void FallingProp::caer() {
  get<Body>()->let_fall();
  object().set_layer(layer::Fantasma);
  en_el_aire = caido = true;
}

void FallingProp::on_contact_enter(const Contact& /*contact*/) {
  // The flag is cleared as it is read, so land() runs for the first contact of a fall and not for
  // the bounces after it.
  if (std::exchange(en_el_aire, false)) land();
}

void Inestable::land() {
  if (psicopata) psicopata->nuevo_ruido(object());
  Sonidos::play_at(&Sonidos::caida_objeto, position(), 0.75F);
}

void PickDrop::on_create() {
  FallingProp::on_create();
  resting_ = object().pose();
}

void PickDrop::on_player_enter(Collider& /*player*/) {
  if (!caido) caer();
}

void PickDrop::caer() {
  FallingProp::caer();
  start(go_back());
}

void PickDrop::land() {
  Sonidos::play_at(&Sonidos::picture, position(), 0.3F);
  if (psicopata) psicopata->RunToNoise(object());
}

Sequence PickDrop::go_back() {
  co_await seconds(_time);
  // The body is held before the glide so that physics does not work against the poses set below.
  // caido is cleared only after it, so brushing past the picture on its way back does not drop it
  // again.
  get<Body>()->hold_still();
  const Pose fallen = object().pose();
  co_await tween(0.5F, [this, fallen](float t) { object().set_pose(blend(fallen, resting_, t)); });
  en_el_aire = caido = false;
  object().set_layer(layer::CuerpoFisico);
}

void IgnorarColisionJugador::on_create() {
  const Ref<Object> player = find_tagged(tagDelJugador);
  if (!player) {
    return log::error(
        "Не удалось найти объект игрока с тегом '{}'. Убедитесь, что у вашего игрока установлен этот тег.",
        tagDelJugador);
  }
  for (const Ref<Collider>& own : object().get_all_in_children<Collider>()) {
    // Collisions are switched off pair by pair: three colliders here and two on the player make
    // six calls. Colliders added later are not covered.
    for (const Ref<Collider>& his : player->get_all_in_children<Collider>()) physics::ignore_collision(*own, *his);
  }
}

void PisoCrujiente::on_player_enter(Collider& player) {
  const Ref<CharacterController> controller = player.get<CharacterController>();
  if (!controller || clock::now() - lastCreakTime < creakCooldown) return;
  if (player.get<FP_Controller>()->crouch) {
    const bool forgiving = EstadoJuego::estadoJuego->dificultad > EstadoJuego::Dificultad::Dificil;
    // A silent crossing returns before lastCreakTime is set, so it does not use up the cooldown.
    // Where crouching is not forgiven, a speed of up to 0.1 still passes unheard.
    if (forgiving || length(controller->velocity()) <= 0.1F) return;
  }
  crujir();
  lastCreakTime = clock::now();
}

void PisoCrujiente::crujir() {
  if (const Ref<Psicopata> psicopata = find<Psicopata>()) psicopata->RunToNoise(object());
  Sonidos::play_at(&Sonidos::piso_cruje, find<Jugador>()->posicion_para_la_persecucion(), 0.45F);
}

void ZonaPeligrosa::on_player_enter(Collider& player) {
  if (camara->rota) return;
  if (const Ref<Psicopata> psicopata = find<Psicopata>()) psicopata->nuevo_ruido(player.object());
  // The time is renewed on each entry, even one without a beep: entries 0.4 s apart beep only at
  // the first. The noise above is reported regardless.
  if (clock::now() - std::exchange(ultimaReproduccion, clock::now()) > 0.5F) {
    Sonidos::play_at(&Sonidos::camara_beep_beep, camara->position());
  }
}

}  // namespace encerrado
