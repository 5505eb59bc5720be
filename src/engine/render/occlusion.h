#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace encerrado::detail {

using Triangle = std::array<Vec3, 3>;

/// Whether it is large enough to hide more than it costs to draw.
bool worth_occluding(const Triangle& triangle);

/// A coarse depth picture of the walls, floors and doors in view, drawn on the CPU. It tells what need not be drawn.
class OcclusionBuffer {
public:
  void begin(const Mat4& view_projection, Vec3 eye);
  void add(std::span<const Triangle> triangles, const Mat4& to_world);
  /// True only if no part of the box can be seen, short of a crack narrower than one of its pixels.
  bool hides(const Bounds& box) const;

private:
  static constexpr int width = 160;
  static constexpr int height = 90;

  /// Each corner as (x * w, y * w, w) with x and y in pixels, a form that needs no clipping behind the eye.
  using Corners = std::array<Vec3, 8>;

  /// Calls `visit(row, first, last, nearness at x = 0, nearness per x)` until it returns true.
  template <class Visit>
  static bool scan(const Triangle& projected, float margin, Visit&& visit);
  bool hides_faces(const Corners& corners, float nearest) const;

  Mat4 to_pixels_{1};
  Vec3 eye_{0};
  /// One over the depth, which is linear on the screen; 0 where nothing is.
  std::array<std::array<float, width>, height> nearness_{};
};

}  // namespace encerrado::detail
