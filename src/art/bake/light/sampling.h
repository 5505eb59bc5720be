#pragma once

#include "engine/core/math.h"
#include "engine/core/parallel.h"

namespace encerrado::art {

/// The `index`th of `count` points that cover the unit square evenly; `shift` gives another such set.
inline Vec2 even_draw(int index, int count, Vec2 shift = Vec2{0.5F}) {
  constexpr float golden_ratio = 0.618034F;
  const auto i = static_cast<float>(index);
  return {(i + shift.x) / static_cast<float>(count), i * golden_ratio + shift.y};
}

inline Vec2 on_circle(float turns) {
  return {std::cos(2 * pi * turns), std::sin(2 * pi * turns)};
}

inline Vec3 on_sphere(Vec2 draw) {
  const float height = 1 - 2 * draw.x;
  const Vec2 around = on_circle(draw.y) * std::sqrt(1 - height * height);
  return {around.x, height, around.y};
}

/// The directions to one side of a surface.
class Hemisphere {
public:
  explicit Hemisphere(Vec3 normal)
      : normal_{normal},
        across_{glm::normalize(cross(normal, std::abs(normal.y) > 0.9F ? axis::right : axis::up))},
        along_{cross(normal, across_)} {}

  /// A point of the unit disc that lies in the surface.
  Vec3 on_disc(Vec2 draw) const {
    const Vec2 point = on_circle(draw.y) * std::sqrt(draw.x);
    return across_ * point.x + along_ * point.y;
  }
  /// Even draws give directions as dense as the light that they bring.
  Vec3 direction(Vec2 draw) const { return on_disc(draw) + normal_ * std::sqrt(1 - draw.x); }

private:
  Vec3 normal_;
  Vec3 across_;
  Vec3 along_;
};

}  // namespace encerrado::art
