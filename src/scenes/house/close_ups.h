#pragma once

#include "game/flow/jugador.h"

// What the house's close-up views share.
namespace encerrado::scenes {

/// Keeps the player where he stands, eyes and legs, while its object is shown.
class HeldStill : public Component {
public:
  Ref<Jugador> jugador;

  void on_enable() override { set_free(false); }
  void on_disable() override { set_free(true); }

private:
  void set_free(bool free) const {
    if (jugador && !jugador->muerto) jugador->movimiento_estado(free);
  }
};

}  // namespace encerrado::scenes
