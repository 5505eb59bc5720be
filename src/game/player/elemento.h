#pragma once

#include <string>

#include "engine/core/core.h"

namespace encerrado {

/// A note for whoever builds the scene.
class Informacion : public Component {
public:
  std::string informacion;
};

/// Base of everything that the player can aim at and use.
class Elemento : public Component {
public:
  /// Also the index of the action's icon.
  enum class Accion { Agarrar, Romper, Cortar, Disparar, SinAccion };

  Accion accion = Accion::Agarrar;
  Ref<Informacion> informacion;

  /// The first `SinAccion` hides the element from the aim ray (if `cambiar_layer`) until it has an action again. From
  /// then on it can always be aimed at.
  void asignar_accion(Accion nuevaAccion, bool cambiar_layer = true);
  /// The rule that most elements apply every frame: `action` while `usable`, otherwise none.
  void offer(bool usable, Accion action = Accion::Agarrar) { asignar_accion(usable ? action : Accion::SinAccion); }

  /// Use.
  virtual void accion_general() {}
  /// For what is held: drop or throw.
  virtual void accion_secundaria(bool /*expulsarHaciaAdelante*/) {}

  void on_create() override { informacion = get<Informacion>(); }

private:
  Layer layer_anterior;
  bool layer_cambiada = false;
};

}  // namespace encerrado
