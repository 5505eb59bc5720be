#pragma once

#include <cstdint>

/// The engine's time. Nothing in the game reads any other clock.
namespace encerrado::clock {

namespace detail {

struct State {
  double now = 0;
  double real_now = 0;
  double unsimulated = 0;  ///< game time that no physics step has covered yet
  float delta = 0;
  float real_delta = 0;
  float scale = 1;
  float physics_step = 0.02F;
  std::int64_t frame = 0;
  std::int64_t step = 0;
  bool in_physics_step = false;
};

inline State state;

}  // namespace detail

/// Seconds of game time since launch. It stands still while the time scale is 0.
inline float now() {
  return static_cast<float>(detail::state.now);
}
inline float real_now() {
  return static_cast<float>(detail::state.real_now);
}

/// The frame time in game seconds; inside a physics step, the step.
inline float delta() {
  return detail::state.in_physics_step ? detail::state.physics_step : detail::state.delta;
}
/// The frame time whatever the time scale; inside a physics step, the step.
inline float real_delta() {
  return detail::state.in_physics_step ? detail::state.physics_step : detail::state.real_delta;
}

inline float scale() {
  return detail::state.scale;
}
/// Takes effect from the next frame.
inline void set_scale(float scale) {
  detail::state.scale = scale > 0 ? scale : 0;
}

inline float physics_step() {
  return detail::state.physics_step;
}
inline void set_physics_step(float seconds) {
  detail::state.physics_step = seconds > 0.001F ? seconds : 0.001F;
}

inline std::int64_t frame() {
  return detail::state.frame;
}
/// How many physics steps have begun.
inline std::int64_t step() {
  return detail::state.step;
}
inline bool in_physics_step() {
  return detail::state.in_physics_step;
}
/// How far this frame lies between the last physics step and the next, in 0..1.
inline float step_fraction() {
  return static_cast<float>(detail::state.unsimulated) / detail::state.physics_step;
}

}  // namespace encerrado::clock
