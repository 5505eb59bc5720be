#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/math.h"

namespace encerrado {

/// How a value travels to a key from the one before.
enum class Ease {
  smooth,  ///< gathers speed, then slows to a stop
  linear,
  in,         ///< gathers speed all the way, like a blow or a fall
  out,        ///< starts at full speed and slows to a stop
  overshoot,  ///< goes a little too far and comes back
  bounce,     ///< falls onto the key and bounces on it
  step,       ///< jumps when the key's time comes
  flow,       ///< passes through the keys without stopping at them
};

/// The share of the way that is covered at `t` in 0..1.
float eased(Ease ease, float t);

template <class T>
struct Keyframe {
  float time = 0;
  T value{};
  Ease ease = Ease::smooth;
};

/// A float or a vector over time, from keys in order of time, `{{0, 0}, {0.8F, 1, Ease::out}}`, or from a function of
/// the time in seconds. Keys hold their first value before their start and their last after their end.
template <class T>
class Curve {
public:
  Curve(std::initializer_list<Keyframe<T>> keys) : keys_{keys} {}
  Curve(std::vector<Keyframe<T>> keys) : keys_{std::move(keys)} {}
  template <std::invocable<float> Function>
    requires(!std::same_as<Function, Curve>)
  Curve(Function function) : function_{std::move(function)} {}

  T operator()(float time) const;
  /// The time of the last key; 0 for a function.
  float end() const { return keys_.empty() ? 0 : keys_.back().time; }
  bool is_function() const { return function_ != nullptr; }

private:
  T slope_at(std::size_t key) const;

  std::vector<Keyframe<T>> keys_;
  std::function<T(float)> function_;
};

extern template class Curve<float>;
extern template class Curve<Vec3>;

}  // namespace encerrado
