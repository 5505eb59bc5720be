#include "game/house/pickups.h"

#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/audio/sonidos.h"
#include "game/house/padlocks.h"

namespace encerrado {

// The board.

void Board::accion_general() {
  Objeto::accion_general();
  if (!myObject) return log::warning("Объект myObject не назначен!");
  myObject->set_active(true);
}

void Board::accion_secundaria(bool expulsarHaciaAdelante) {
  Objeto::accion_secundaria(expulsarHaciaAdelante);
  if (!rb) return;
  object().set_euler({90, 0, 0});
  if (expulsarHaciaAdelante) rb->add_velocity(object().forward());
}

// The wooden box.

void CajaDeMadera::on_create() {
  Objeto::on_create();
  colider = get<BoxCollider>();
  body = get<Body>();
}

bool CajaDeMadera::chest_open() const {
  return baul && baul->abierto;
}

void CajaDeMadera::accion_general() {
  if (chest_open()) Carried::accion_general();
}

void CajaDeMadera::colocar() {
  colocada = true;
  set_enabled(colider, false);
}

void CajaDeMadera::inmovilizar() {
  if (!body) return;
  body->set_kinematic(true);
  body->set_gravity(false);
}

void CajaDeMadera::trigger(bool on) {
  for (const Ref<Collider>& piece : box_colliders) {
    if (piece) piece->set_trigger(on);
  }
}

void CajaDeMadera::explotar() {
  for (const Ref<Body>& piece : trozos) {
    if (!piece) continue;
    piece->set_kinematic(false);
    piece->set_gravity(true);
  }
  if (Sonidos::sonidos) play_clip_at_point(Sonidos::sonidos->caja_rompiendose, position(), 0.15F);
}

}  // namespace encerrado
