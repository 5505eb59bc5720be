#pragma once

#include "game/player/elemento.h"

namespace encerrado {

class Animator;

/// The car in the garage: a second way out, once it has been brought everything that it needs.
class Car_Escape : public Elemento {
public:
  static inline Ref<Car_Escape> car_;

  /// What has been brought to it; never more than it needs.
  int car_locks = 0;
  bool abierta = false;
  /// Carries the car's ending.
  Ref<Object> DorvCar_Final;
  /// Hidden as the car opens.
  Ref<Object> static_obj;

  /// Extrema 3; Dificil and Ghost 3, Normal and Facil 2, each with one more for the car's extra lock; -1 without a run.
  static int lock_for_car();
  /// Counts one more thing brought, up to what is needed.
  static void count_one();

  void abrir();

  void accion_general() override;
  void on_create() override;
  void on_frame() override { offer(car_locks == lock_for_car()); }

private:
  Ref<Animator> animator;
};

}  // namespace encerrado
