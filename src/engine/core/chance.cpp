/*
 * Turns a 64-bit state into repeatable draws, each call to `bits` moving it one step on.
 */
#include "engine/core/chance.h"

namespace encerrado {

std::uint64_t Random::bits() {
  // SplitMix64.
  std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15U;
  mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
  mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
  return mixed ^ (mixed >> 31U);
}

float Random::value() {
  constexpr float largest = (1U << 24U) - 1;
  // 24 bits fit a float exactly, so all ones gives exactly 1.
  return static_cast<float>(bits() >> 40U) / largest;
}

int Random::whole(int low, int high) {
  // No draw is spent here.
  if (high <= low) return low;
  return low + static_cast<int>(bits() % static_cast<std::uint64_t>(std::int64_t{high} - low));
}

Vec3 Random::inside_sphere(float radius) {
  // Corners of the cube are rejected, so the number of draws varies.
  while (true) {
    const Vec3 point{range(-1, 1), range(-1, 1), range(-1, 1)};
    if (dot(point, point) <= 1) return point * radius;
  }
}

Random& chance() {
  static Random stream;
  return stream;
}

}  // namespace encerrado
