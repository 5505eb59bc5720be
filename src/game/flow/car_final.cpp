/*
 * Opens the second final door, hands the escape over to `escape_through`, and later swaps the
 * living-room door from open to shut.
 */
#include "game/flow/car_final.h"

#include "engine/animation/animator.h"
#include "game/flow/camara_final.h"
#include "game/flow/puerta_final.h"

namespace encerrado {

void CarFinal::on_create() {
  Elemento::on_create();
  carFinal = this;
  // Inactive objects are searched too, so the camera is found even while it is switched off.
  camara_final = find<CamaraFinal>(Inactive::include);
  if (!animator) animator = get<Animator>();
}

void CarFinal::abrir() {
  abierta = true;
  if (animator) animator->play("Abrir");
  escape_through(object(), camara_final, {candado_rojo}, psicopataFinal);
  after(5, [this] { preparar_puerta(); });
}

void CarFinal::preparar_puerta() const {
  set_active(puertaDeSalaAbierta, false);
  set_active(puertaDeSalaCerrada, true);
}

}  // namespace encerrado
