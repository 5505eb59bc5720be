#pragma once

#include "game/player/elemento.h"

namespace encerrado {

class Animator;
class CamaraFinal;

/// A second final door, which opens as the first one does. It is never offered to the player; whatever opens it
/// calls `abrir`.
class CarFinal : public Elemento {
public:
  static inline Ref<CarFinal> carFinal;

  bool abierta = false;
  /// Found in the scene when it is created.
  Ref<CamaraFinal> camara_final;
  /// Its own, unless the scene gives it one.
  Ref<Animator> animator;
  Ref<Object> candado_rojo;
  Ref<Object> psicopataFinal;
  /// The living-room door as it is shown open and shut.
  Ref<Object> puertaDeSalaAbierta;
  Ref<Object> puertaDeSalaCerrada;

  void abrir();
  /// Shuts the living-room door behind the player, five seconds after the opening.
  void preparar_puerta() const;

  void accion_general() override { abrir(); }
  void on_create() override;
  void on_frame() override { asignar_accion(Accion::SinAccion); }
};

}  // namespace encerrado
