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

/// The car's passenger seat. It takes the woman from the player's arms, when used or as soon as the player who carries
/// her stands in its volume, and she counts as one of the things that the car needs.
class need_woman : public Elemento {
public:
  static inline Ref<need_woman> Need_woman;
  /// She is seated.
  static inline Lasting<bool> abierto;

  bool playerInTrigger = false;
  /// Shown once she is seated.
  Ref<Object> woman_in_car;
  Ref<Object> woman_obj;
  Ref<Object> woman_girl;
  Ref<Object> barrier;
  Ref<Object> real_woman;

  void accion_general() override;
  void on_create() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;
};

}  // namespace encerrado
