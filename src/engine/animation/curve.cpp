/*
 * Gives a curve's value at a time: the keys on either side are found, `eased` shapes the share of
 * the way between them, and `flow` keys add slopes taken from their neighbours.
 */
#include "engine/animation/curve.h"

namespace encerrado {
namespace {

/// One fall and two ever smaller hops.
float bouncing(float t) {
  // A parabola that is 1 at both ends and dips by `height` halfway: at t = 0.7 the first hop gives
  // 1 - 4 * 0.1 * 0.5 * 0.5 = 0.9.
  const auto hop = [t](float from, float to, float height) {
    const float along = inverse_lerp(from, to, t);
    return 1 - 4 * height * along * (1 - along);
  };
  constexpr float landing = 0.55F;
  constexpr float second_landing = 0.85F;
  if (t < landing) return t * t / (landing * landing);
  return t < second_landing ? hop(landing, second_landing, 0.1F) : hop(second_landing, 1, 0.025F);
}

}  // namespace

float eased(Ease ease, float t) {
  t = clamp01(t);
  const float left = 1 - t;
  switch (ease) {
    case Ease::linear: return t;
    case Ease::in: return t * t;
    case Ease::out: return 1 - left * left;
    // Passes 1 once `left` is below 1.7 / 2.7, at about t = 0.37, and is back at 1 when `left` is
    // 0.
    case Ease::overshoot: return 1 + left * left * (1.7F - 2.7F * left);
    case Ease::bounce: return bouncing(t);
    case Ease::step: return t < 1 ? 0 : 1;
    case Ease::smooth:
    case Ease::flow: break;
  }
  return smooth(t);
}

template <class T>
T Curve<T>::operator()(float time) const {
  if (function_) return function_(std::max(time, 0.0F));
  if (keys_.empty()) return T{};
  // The first key later than `time`, so `span` is above 0 even if two keys share a time; from that
  // time on the later listed one counts.
  const auto to = std::ranges::upper_bound(keys_, time, {}, &Keyframe<T>::time);
  if (to == keys_.begin()) return to->value;
  const auto from = to - 1;
  if (to == keys_.end()) return from->value;

  const float span = to->time - from->time;
  const float t = (time - from->time) / span;
  T value = from->value + (to->value - from->value) * eased(to->ease, t);
  if (to->ease == Ease::flow) {
    // A cubic through both keys: the smooth step, plus what the slopes at its ends add.
    const auto index = static_cast<std::size_t>(to - keys_.begin());
    value += (slope_at(index - 1) * (1 - t) - slope_at(index) * t) * (span * t * (1 - t));
  }
  return value;
}

template <class T>
T Curve<T>::slope_at(std::size_t key) const {
  if (key == 0 || key + 1 == keys_.size()) return T{};
  const Keyframe<T>& before = keys_[key - 1];
  const Keyframe<T>& after = keys_[key + 1];
  const bool flows_through = keys_[key].ease == Ease::flow && after.ease == Ease::flow;
  // Without `flow` on both sides of the key the slope is 0, and the value comes to rest there.
  return flows_through ? (after.value - before.value) / (after.time - before.time) : T{};
}

template class Curve<float>;
template class Curve<Vec3>;

}  // namespace encerrado
