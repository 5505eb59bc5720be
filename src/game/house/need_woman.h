#pragma once

#include "game/player/objeto.h"

namespace encerrado {

/// The captive. Whoever carries her cannot put her down, nor use anything but the car's seat.
class Woman : public Objeto {
public:
  /// Out of the player's arms, and back to where she was found.
  void put_back();

  void accion_secundaria(bool expulsarHaciaAdelante) override;
  HandModel hand_model() const override;
};

/// The car's passenger seat.
class need_woman : public Elemento {
public:
  static inline Ref<need_woman> Need_woman;
  /// She is seated.
  static inline Lasting<bool> abierto;

  void on_create() override;
};

}  // namespace encerrado
