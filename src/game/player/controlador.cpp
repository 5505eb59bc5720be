/*
 * Turns key presses and the use button into actions on what the player aims at or holds, then
 * picks the icons to match. The aimed element is read from Vista::vista and the held things from
 * Cartera::cartera at each use, so no copy here can go stale. Use() filters a request and
 * agarrar_objeto() carries it out.
 */
#include "game/player/controlador.h"

#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "game/house/need_woman.h"
#include "game/player/camara.h"
#include "game/player/cartera.h"
#include "game/player/fp_controller.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/vista.h"
#include "game/player/weapons/body_handling.h"

namespace encerrado {

void Controlador::on_create() {
  controlador = this;
  fp_controller = find<FP_Controller>();
  camara = find<Camara>();
}

void Controlador::on_frame() {
  // The keys stand for buttons, which are out of reach while the game is paused.
  if (clock::scale() > 0) {
    if (input::pressed(Key::E)) Use();
    if (input::pressed(Key::Q)) soltar_objeto();
    if (input::pressed(Key::C)) agacharse(false);
    if (input::pressed(Key::space)) disparar();
  }
  ActualizarIcono();
}

void Controlador::Use() {
  const Ref<Elemento> aimed = Vista::vista->elemento_en_vista;
  // While the woman is carried and need_woman::abierto is false, need_woman::Need_woman is the one
  // element that can be used.
  const bool hands_full = ObjetosEnMano::shows(ObjetosEnMano::woman) && !need_woman::abierto;
  if (!aimed || (hands_full && aimed != need_woman::Need_woman)) return;
  const Elemento& element = *aimed;
  // typeid on a reference gives the dynamic type, so a plain Elemento, whose accion_general() is
  // empty, is passed over.
  if (typeid(element) != typeid(Elemento) && element.enabled()) agarrar_objeto();
}

void Controlador::agarrar_objeto() {
  if (Vista::vista->obtener_elemento() >= 0) Vista::vista->elemento_en_vista->accion_general();
}

void Controlador::soltar_objeto() {
  if (const Ref part = Cartera::cartera->hueso_en_mano) {
    const Ray aim = camara->aim();
    part->get<DispararRigidbody>()->disparar(aim.origin, aim.direction, 1, part->position());
  }
  if (const Ref held = Cartera::cartera->obtener_contenido()) held->accion_secundaria(true);
}

bool Controlador::agacharse(bool pararse) {
  bool& crouch = fp_controller->crouch;
  // A toggle from standing needs no check, while one from crouching stays down if CanStand()
  // fails. With pararse the flag is cleared without asking for headroom.
  crouch = !pararse && (!crouch || !fp_controller->CanStand());
  return crouch;
}

void Controlador::disparar() {
  if (const Ref weapon = Cartera::cartera->arma_en_mano) weapon->disparar();
}

void Controlador::ActualizarIcono() {
  const Ref held = Cartera::cartera->objeto_en_mano;
  const bool hidden = held && held->hides_hud();
  const int action = hidden ? -1 : Vista::vista->obtener_elemento();
  if (action >= 0) imagenPrincipal->sprite = iconos.at(static_cast<std::size_t>(action));
  imagenPrincipal->set_enabled(action >= 0);
  crosshair->set_enabled(action >= 0);
  imagenInferior->set_enabled(!hidden && Cartera::cartera->contiene_algo());
}

}  // namespace encerrado
