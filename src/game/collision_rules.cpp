#include "game/collision_rules.h"

#include "engine/physics/physics.h"
#include "game/layers.h"

namespace encerrado {

void set_collision_rules() {
  using namespace layer;
  const auto meets_only = [](Layer one, LayerMask others) {
    physics::set_layers_collide(one, LayerMask::all(), false);
    physics::set_layers_collide(one, others, true);
  };
  const LayerMask building{Layer{}, Estatico, EstaticoLigeroAlSonido, PisoAgente, PisoAgenteFantasma, Techo, Escalera};

  // An element waits on RealTimeLight while it cannot be used. That may be a door, so the player is stopped by it;
  // a pick-up that waits there has to let him through with a trigger or an ignored pair.
  const LayerMask elements{Elemento, ElementoConColision, RealTimeLight};

  physics::set_layers_collide(Jugador, {Elemento, Fantasma}, false);
  meets_only(Hueso, building | elements);
  meets_only(Psicopata, elements | LayerMask{Layer{}, Jugador});
  meets_only(Zona, elements | LayerMask{Layer{}, Jugador, Psicopata});
  meets_only(SoloConElPsicopata, {});
  meets_only(Manos, {});
  physics::set_default_layers(~LayerMask{Zona, Manos, SoloConElPsicopata});
}

}  // namespace encerrado
