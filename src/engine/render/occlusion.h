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
  /// Each row is also kept in pieces this wide, so that what lies wholly behind a piece is passed over at once.
  static constexpr int piece_width = 8;

  /// Each corner as (x * w, y * w, w) with x and y in pixels, a form that needs no clipping behind the eye.
  using Corners = std::array<Vec3, 8>;

  /// A row of a triangle: its nearness at x is `start + slope * x`, with x held between `left` and `right`.
  struct Span {
    float start;
    float slope;
    float left;
    float right;
  };
  /// Calls `visit(row, first, last, span)` until it returns true.
  template <class Visit>
  static bool scan(const Triangle& projected, float margin, Visit&& visit);
  bool hides_faces(const Corners& corners, float nearest) const;
  /// Whether any of the row's pixels from `first` to `last` lies no nearer than the span, nor than `nearest`.
  bool open(int row, int first, int last, const Span& span, float nearest) const;
  /// How wide a face of the box is on the screen across its longest side, in pixels: negative if it is seen from
  /// behind.
  static float breadth(const Corners& corners, const std::array<int, 4>& face);

  Mat4 to_pixels_{1};
  Vec3 eye_{0};
  /// One over the depth, which is linear on the screen; 0 where nothing is.
  std::array<std::array<float, width>, height> nearness_{};
  /// The least nearness of each piece of each row.
  std::array<std::array<float, width / piece_width>, height> farthest_{};
};

}  // namespace encerrado::detail
