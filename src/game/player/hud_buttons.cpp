/*
 * Connects on-screen buttons to crouching, dropping, throwing and shooting. A press goes through
 * Controlador::controlador or straight to what Cartera::cartera holds at that moment. BotonArrojar
 * and BotonDisparar recheck every frame whether they have anything to act on.
 */
#include "game/player/hud_buttons.h"

#include "engine/physics/collider.h"
#include "engine/ui/graphic.h"
#include "game/player/cartera.h"
#include "game/player/controlador.h"
#include "game/player/objetos_en_mano.h"

namespace encerrado {

void PressButton::set_available(bool available) {
  get<Image>()->set_enabled(available);
}

void Agacharse::press() {
  // The icon follows the returned stance and not the press, since a low ceiling can keep the
  // player down.
  show_stance(Controlador::controlador->agacharse(false));
}

void Agacharse::show_stance(bool crouched) const {
  // iconos needs two entries, crouched first and standing second.
  Controlador::controlador->imagenSuperiorIzquierda->sprite = iconos[crouched ? 0 : 1];
}

void DejarCaer::press() {
  if (jugadorEnTrigger && ObjetosEnMano::shows(ObjetosEnMano::Shovel)) log::info("Лопата используется в триггере!");
  Controlador::controlador->soltar_objeto();
}

void DejarCaer::on_trigger_enter(Collider& other) {
  // Compares identity, so other objects passing through leave the flag and image alone.
  if (jugador != &other.object()) return;
  jugadorEnTrigger = true;
  log::info("Jugador вошел в триггер.");
  set_active(triggerImage, true);
}

void DejarCaer::on_trigger_exit(Collider& other) {
  if (jugador != &other.object()) return;
  jugadorEnTrigger = false;
  log::info("Jugador вышел из триггера.");
  set_active(triggerImage, false);
}

void Soltar::press() {
  if (const Ref held = Cartera::cartera->obtener_contenido()) held->accion_secundaria(true);
}

void BotonArrojar::on_frame() {
  set_available(Cartera::cartera->contiene_hueso());
}

void Disparar::press() {
  if (const Ref weapon = Cartera::cartera->arma_en_mano) weapon->disparar();
}

void BotonDisparar::on_frame() {
  const Ref weapon = Cartera::cartera->arma_en_mano;
  set_available(weapon && weapon->cargada);
}

}  // namespace encerrado
