#include "game/player/vista.h"

#include "engine/physics/queries.h"
#include "game/layers.h"
#include "game/player/texto_manager.h"

namespace encerrado {

int Vista::obtener_elemento() const {
  if (!elemento_en_vista || elemento_en_vista->accion == Elemento::Accion::SinAccion) return -1;
  return static_cast<int>(elemento_en_vista->accion);
}

LayerMask Vista::aimable() {
  return {layer::Elemento, layer::ElementoConColision, layer::Hueso};
}

LayerMask Vista::opaque() {
  return {layer::Estatico, layer::PisoAgente, layer::PisoAgenteFantasma, layer::Techo};
}

void Vista::on_frame() {
  // Walls and floors stop the aim as well, so that nothing is taken or used through them.
  const auto hit = physics::raycast({position(), object().forward()}, distancia_minima, aimable() | opaque());
  const bool aimed = hit && aimable().contains(hit->object().layer());
  // A button on a moving cabin is its own thing, though the cabin's body carries its collider.
  Ref<Elemento> seen = aimed ? hit->object().get<Elemento>() : Ref<Elemento>{};
  if (aimed && !seen) seen = hit->collider->owner().get<Elemento>();
  elemento_en_vista = seen;

  const Ref<TextoManager> label = TextoManager::Instance;
  if (!label) return;
  const bool named = elemento_en_vista && label->IsObjetoEnLista(elemento_en_vista->object());
  if (named) {
    label->SetTextoNombre(elemento_en_vista->object());
  } else if (naming_) {
    label->ClearTexto();
  }
  naming_ = named;
}

}  // namespace encerrado
