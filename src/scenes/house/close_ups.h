#pragma once

#include <string>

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

/// A camera that sees `target` from `eye`, close up and lit by a lamp of its own; off until its close-up is shown.
Object& add_close_up_camera(std::string name, Vec3 eye, Vec3 target, float field_of_view, float depth);

}  // namespace encerrado::scenes
