#include "game/house/need_woman.h"

#include "game/player/cartera.h"
#include "game/player/objetos_en_mano.h"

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

}  // namespace encerrado
