/*
 * Computes noise that repeats with a picture by wrapping lattice nodes before hashing them, so
 * that opposite edges draw the same values. `lot` is the shared source of chance: it keeps no
 * state, so any pixel can be evaluated alone and in any order. `Noise` sums octaves of gradient
 * noise from it, and `Cells` scatters one point per cell.
 */
#include "art/bake/pictures/noise.h"

#include "art/bake/pictures/figure.h"
#include "engine/core/chance.h"

namespace encerrado::art {
namespace {

glm::ivec2 wrapped(glm::ivec2 cell, glm::ivec2 count) {
  // The remainder keeps the sign of a negative cell, so the count is added and taken out again:
  // with 5 cells, -1 becomes 4.
  return (cell % count + count) % count;
}

// A library's noise repeats only at powers of two; planks and stripes need any period.
float gradient_noise(Vec2 point, glm::ivec2 count, int seed) {
  const glm::ivec2 cell{glm::floor(point)};
  const Vec2 inside = point - Vec2{cell};
  const auto corner = [&](int x, int y) {
    const glm::ivec2 node = wrapped(cell + glm::ivec2{x, y}, count);
    return dot(heading(lot(node.x, node.y, seed) * 360), inside - Vec2{x, y});
  };
  const float across = smooth(inside.x);
  return lerp(lerp(corner(0, 0), corner(1, 0), across), lerp(corner(0, 1), corner(1, 1), across), smooth(inside.y));
}

}  // namespace

float lot(int a, int b, int c) {
  return Random{static_cast<std::uint64_t>(a * 73856093LL ^ b * 19349663LL ^ c * 83492791LL) + 1}.value();
}

float Noise::operator()(Vec2 point) const {
  float sum = 0;
  float weight = 0.8F;
  for (int octave = 0; octave < octaves; ++octave, weight *= 0.55F) {
    const glm::ivec2 count = cells * (1 << octave);
    // The count doubles with the frequency, which keeps every octave on the picture's period.
    // Gradient noise is zero at its nodes, so the shift keeps the octaves' zeros from lining up.
    sum += weight * gradient_noise(point / period * Vec2{count} + 0.37F * static_cast<float>(octave + seed % 7), count,
                                   seed + octave);
  }
  return 0.5F + sum;
}

Cells::Sample Cells::operator()(Vec2 point) const {
  const Vec2 cell_size = period / Vec2{count};
  const glm::ivec2 home{glm::floor(point / cell_size)};
  float nearest = INFINITY;
  float second = INFINITY;
  float nearest_lot = 0;
  for (int y = -2; y <= 2; ++y) {
    for (int x = -2; x <= 2; ++x) {
      const glm::ivec2 cell = home + glm::ivec2{x, y};
      const glm::ivec2 id = wrapped(cell, count);
      const Vec2 jitter{lot(id.x, id.y, seed), lot(id.x, id.y, seed + 1)};
      // The hash uses the wrapped cell but the position the unwrapped one, so distances stay right
      // across the picture's edge.
      const float away = length((Vec2{cell} + 0.15F + jitter * 0.7F) * cell_size - point);
      // This must come before `nearest` changes: with 4 and 9 held, a new 3 first moves the 4 into
      // `second`, and then becomes the nearest.
      second = std::min(second, std::max(away, nearest));
      if (away < nearest) {
        nearest = away;
        nearest_lot = lot(id.x, id.y, seed + 2);
      }
    }
  }
  return {(second - nearest) / 2, nearest_lot};
}

}  // namespace encerrado::art
