/*
 * Sets an element's action and, along with it, its object's layer, remembering the first layer so
 * that it can be put back.
 */
#include "game/player/elemento.h"

#include "game/layers.h"

namespace encerrado {

void Elemento::asignar_accion(Accion nuevaAccion, bool cambiar_layer) {
  if (nuevaAccion != Accion::SinAccion) {
    if (layer_cambiada) object().set_layer(layer_anterior);
  } else if (!std::exchange(layer_cambiada, true)) {
    layer_anterior = object().layer();
    if (cambiar_layer) object().set_layer(layer::RealTimeLight);
  }
  accion = nuevaAccion;
}

}  // namespace encerrado
