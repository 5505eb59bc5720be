/*
 * Takes over the transforms of objects whose view is forced or follows something else.
 * ForcedLook::on_frame either faces the target every frame or starts one turn, whose pace the
 * subclasses set in begin_turn(). Turns and zoom run as sequences over physics steps, so they
 * continue after on_frame has returned.
 */
#include "game/player/forced_views.h"

#include "engine/render/camera.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"

namespace encerrado {

void ForcedLook::set_looking(bool looking) {
  set_enabled(looking);
  activado = looking;
  if (!looking) turn_.stop();
}

void ForcedLook::on_frame() {
  if (!objetivo) return;
  if (tipo == Tipo::Estatico) {
    object().look_at(static_target());
  } else if (std::exchange(activado, false)) {
    // Clearing activado as it is read gives one turn for each activation.
    begin_turn(look_rotation(objetivo->position() - position()));
    set_enabled(find<FP_CameraLook>(), false);
  }
}

// The function is taken by value because the sequence outlives the call that starts it.
Sequence ForcedLook::over_physics_steps(float duration, std::function<void(float)> apply) {
  for (float elapsed = 0; elapsed < duration;) {
    co_await next_physics_step();
    elapsed += clock::delta();
    // The last step usually overshoots, and the clamp makes its share exactly 1.
    apply(clamp01(elapsed / duration));
  }
}

Quat ForcedLook::turned(Quat from, Quat goal, float share) const {
  if (eje == Eje::Todos) return slerp(from, goal, share);
  const int index = static_cast<int>(eje);
  Vec3 angles = to_euler(from);
  angles[index] = lerp_angle(angles[index], to_euler(goal)[index], share);
  return from_euler(angles);
}

void Mirar_A::begin_turn(Quat goal) {
  // Each step starts from the current rotation, so the shares compound: 0.2 and then 0.4 leave 0.8
  // * 0.6 = 0.48 of the turn.
  turn_ = start(over_physics_steps(
      0.25F, [this, goal](float t) { object().set_rotation(turned(object().rotation(), goal, t)); }));
  if (eje == Eje::Todos) start(zoom());
}

Sequence Mirar_A::zoom() {
  const Ref camara = Camera::main();
  if (!camara) co_return;
  const float wide = camara->field_of_view;
  co_await over_physics_steps(0.5F, [&](float t) { camara->field_of_view = lerp(wide, 25, t); });
  co_await over_physics_steps(1, [&](float t) { camara->field_of_view = lerp(25, 60, t); });
}

void Mirrar_B::begin_turn(Quat goal) {
  // The starting rotation is captured once, so here the share is that of the whole turn.
  turn_ = start(over_physics_steps(
      suavidad, [this, from = object().rotation(), goal](float t) { object().set_rotation(turned(from, goal, t)); }));
}

void Copiar::on_late_frame() {
  if (!objetivo || !copiar_posicion) return;
  object().set_position(objetivo->position());
  if (!copiar_rotacion) return;
  const float sway = perlin_noise(clock::now() * shakeRotationFrequency, 0) * shakeRotationAmplitude;
  const Quat goal = objetivo->rotation() * turn_about(axis::up, sway);
  object().set_rotation(slerp(object().rotation(), goal, suavidad_rotacion * clock::delta()));
}

void SeguirCharacter::on_create() {
  controlador = find<FP_Controller>();
}

void SeguirCharacter::on_frame() {
  const Vec3 goal = axis::up * (controlador->crouch ? posicion_y_agachado : posicion_y_parado);
  if (distance(object().local_position(), goal) < 0.0001F) return;
  object().set_local_position(slerp(object().local_position(), goal, clock::delta() * 10));
}

}  // namespace encerrado
