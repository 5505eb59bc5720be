#pragma once

#include "engine/core/math.h"

namespace encerrado::art {

/// Cloudy noise in about 0..1 that repeats with the picture. Made by `Painting::noise`.
struct Noise {
  Vec2 period;
  /// How many of the largest blotches fit across and down.
  glm::ivec2 cells;
  int octaves;
  int seed;

  float operator()(Vec2 point) const;
};

/// Irregular cells, as of paving or crazed glaze, that repeat with the picture. Made by `Painting::cells`.
struct Cells {
  struct Sample {
    float to_edge;  ///< in pixels
    float lot;      ///< 0..1, the same all over one cell
  };

  Vec2 period;
  glm::ivec2 count;
  int seed;

  Sample operator()(Vec2 point) const;
};

/// A draw in 0..1 that depends on its arguments alone.
float lot(int a, int b = 0, int c = 0);

/// Rises smoothly from 0 at `from` to 1 at `to`.
constexpr float ramp(float from, float to, float value) {
  return smooth(inverse_lerp(from, to, value));
}

}  // namespace encerrado::art
