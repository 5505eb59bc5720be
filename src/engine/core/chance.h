#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/core/math.h"

namespace encerrado {

/// A stream of draws that is the same for the same seed on every machine.
class Random {
public:
  explicit Random(std::uint64_t seed = 1) : state_{seed} {}

  std::uint64_t bits();
  /// 0..1, both included.
  float value();
  /// Both bounds included.
  float range(float low, float high) { return low + (high - low) * value(); }
  /// `low` included, `high` excluded; `low` when there is nothing between them.
  int whole(int low, int high);
  /// An index into `count` entries; 0 when there are none.
  int index(std::size_t count) { return whole(0, static_cast<int>(count)); }
  bool happens(float probability) { return value() <= probability; }
  Vec3 inside_sphere(float radius = 1);

  template <class List>
  decltype(auto) pick(List&& list) {
    if (std::empty(list)) throw std::out_of_range{"picked from an empty list"};
    return *std::next(std::begin(list), index(std::size(list)));
  }

private:
  std::uint64_t state_;
};

/// The run's own stream, seeded at launch: `chance().pick(clips)`. What is only seen or heard, and may be skipped
/// when there is no screen or speaker, keeps a `Random` of its own so that it cannot change the run.
Random& chance();

}  // namespace encerrado
