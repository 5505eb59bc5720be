#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace encerrado::art {

/// An area to paint, in pixels with y down. It is a distance to an edge, so it can be grown, blurred and combined.
struct Figure {
  Vec2 min{0};
  Vec2 max{0};
  /// Negative inside.
  std::function<float(Vec2)> distance;
  /// The width of the edge, in pixels.
  float blur = 1;

  float coverage(Vec2 point) const { return smooth(0.5F - distance(point) / blur); }

  Figure soft(float pixels) const;
  /// Larger all round; a negative amount shrinks it.
  Figure grown(float pixels) const;
  Figure outline(float width) const;
  /// With an edge that wanders by up to `pixels`, in bumps about `bump` pixels long.
  Figure ragged(float pixels, float bump = 8) const;
  Figure moved(Vec2 offset) const;
  /// Clockwise about `pivot`.
  Figure turned(float angle, Vec2 pivot) const;
  /// Together with its reflection in the vertical line at `x`.
  Figure mirrored(float x) const;
};

Figure operator|(const Figure& a, const Figure& b);
Figure operator&(const Figure& a, const Figure& b);
Figure operator-(const Figure& a, const Figure& b);

Figure disc(Vec2 centre, float radius);
Figure ellipse(Vec2 centre, Vec2 radii);
Figure rectangle(Vec2 min, Vec2 max, float corner_radius = 0);
Figure polygon(std::vector<Vec2> corners);
/// A line through the points, `width` thick at the first and `end_width` at the last (the same if left out).
Figure stroke(std::vector<Vec2> points, float width, float end_width = -1);
/// Points along a smooth curve through the given ones, for `stroke` and `polygon`.
std::vector<Vec2> curve(const std::vector<Vec2>& through);
/// The unit vector at `angle` degrees, clockwise from the right.
Vec2 heading(float angle);

enum class Typeface { serif, serif_bold, italic, sans_bold, typewriter };

/// One line of UTF-8 text, centred on `at`, or begun there with `align` 0 (the share of its width left of `at`). Its
/// edge is exact, but it cannot be grown or blurred.
Figure lettering(std::string_view text, Vec2 at, float size, Typeface typeface = Typeface::serif_bold,
                 float align = 0.5F);

}  // namespace encerrado::art
