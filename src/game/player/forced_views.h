#pragma once

#include "engine/core/core.h"

namespace encerrado {

class FP_Controller;

/// Turns its object towards a target: all the time, or once and smoothly when it is activated. The smooth turn
/// disables the player's own look, which someone else has to give back.
class ForcedLook : public Component {
public:
  enum class Tipo { Estatico, Suave };
  enum class Eje { X, Y, Z, Todos };

  Tipo tipo = Tipo::Estatico;
  Eje eje = Eje::Todos;
  Ref<Object> objetivo;
  float suavidad = 5;
  Vec3 offset{0};
  bool activado = false;

  /// Enables and activates it, or undoes both and drops a turn that is under way.
  void set_looking(bool looking);

  void on_frame() override;

protected:
  virtual Vec3 static_target() const { return objetivo->position(); }
  virtual void begin_turn(Quat goal) = 0;
  /// Each physics step, with the share of `duration` that has passed.
  static Sequence over_physics_steps(float duration, std::function<void(float)> apply);
  /// `from`, turned that share of the way to `goal` about `eje`.
  Quat turned(Quat from, Quat goal, float share) const;

  Task turn_;
};

/// Snaps round in a quarter of a second; about all axes it also zooms in and out.
class Mirar_A : public ForcedLook {
protected:
  void begin_turn(Quat goal) override;

private:
  static Sequence zoom();
};

/// Takes `suavidad` seconds.
class Mirrar_B : public ForcedLook {
protected:
  Vec3 static_target() const override { return objetivo->position() + offset; }
  void begin_turn(Quat goal) override;
};

/// Follows a target from outside the hierarchy, with a slight sway.
class Copiar : public Component {
public:
  Ref<Object> objetivo;
  bool copiar_posicion = true;
  bool copiar_rotacion = true;
  float suavidad_rotacion = 10;
  float shakeRotationAmplitude = 2;
  float shakeRotationFrequency = 1;

  void on_start() override { object().set_parent(nullptr); }
  void on_late_frame() override;
};

/// Lowers the head when the player crouches.
class SeguirCharacter : public Component {
public:
  float posicion_y_parado = 0.65F;
  float posicion_y_agachado = 0.05F;

  void on_create() override;
  void on_frame() override;

private:
  Ref<FP_Controller> controlador;
};

}  // namespace encerrado
