/*
 * Moves the woman out of the player's arms, back to where she was found or into the car. The
 * trigger callbacks only keep a flag; on_frame reads it and tries to seat her until abierto is
 * set.
 */
#include "game/house/need_woman.h"

#include "engine/physics/collider.h"
#include "game/flow/car_escape.h"
#include "game/player/cartera.h"
#include "game/player/objetos_en_mano.h"
#include "game/tags.h"

namespace encerrado {

void Woman::put_back() {
  Cartera::cartera->objeto_en_mano = {};
  ObjetosEnMano::vaciar_manos();
  object().set_active(true);
}

void Woman::accion_secundaria(bool /*expulsarHaciaAdelante*/) {
  log::info("Нельзя выбросить девушку!");
}

Objeto::HandModel Woman::hand_model() const {
  return {ObjetosEnMano::woman};
}

void need_woman::on_create() {
  Elemento::on_create();
  Need_woman = this;
  abierto = false;
}

void need_woman::on_frame() {
  offer(holding<Woman>() && !abierto);
  // Runs on every frame spent in the volume, so it relies on accion_general to do nothing while
  // she is not held.
  if (playerInTrigger && !abierto) accion_general();
}

void need_woman::accion_general() {
  if (abierto || !holding<Woman>()) return;
  abierto = true;
  Cartera::cartera->objeto_en_mano = {};
  ObjetosEnMano::vaciar_manos();
  set_active(woman_in_car, true);
  Car_Escape::count_one();
}

void need_woman::on_trigger_enter(Collider& other) {
  if (other.has_tag(tag::Jugador)) playerInTrigger = true;
}

void need_woman::on_trigger_exit(Collider& other) {
  if (other.has_tag(tag::Jugador)) playerInTrigger = false;
}

}  // namespace encerrado
