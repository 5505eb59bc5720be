/*
 * Builds shapes out of functions that give the signed distance from a point to an edge, each with
 * a box around it. Every operation returns a new Figure whose function wraps a copy of the earlier
 * one, so chains nest and the originals stay as they were. The box has to be carried along with
 * each change, or it would no longer enclose the shape. Blur is only a number until coverage
 * divides by it, and a combination takes it from its left operand, so softening belongs after
 * combining.
 */
#include "art/bake/pictures/figure.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>
#include <utility>

namespace encerrado::art {
namespace {

Figure around(const std::vector<Vec2>& points, float margin) {
  // Starts inside out, so that the first point sets both corners. With no points it stays that
  // way.
  Figure figure{.min = Vec2{INFINITY}, .max = Vec2{-INFINITY}};
  for (const Vec2& point : points) {
    figure.min = glm::min(figure.min, point - margin);
    figure.max = glm::max(figure.max, point + margin);
  }
  return figure;
}

/// How far along the segment its nearest point to `point` lies, in 0..1.
float nearest_share(Vec2 point, Vec2 from, Vec2 to) {
  // The floor keeps two coinciding points from dividing zero by zero; the share is then 0.
  return clamp01(dot(point - from, to - from) / std::max(dot(to - from, to - from), 1e-6F));
}

Vec2 turn(Vec2 point, float angle, Vec2 pivot) {
  const Vec2 along = heading(angle);
  const Vec2 offset = point - pivot;
  return pivot + along * offset.x + Vec2{-along.y, along.x} * offset.y;
}

}  // namespace

Figure Figure::soft(float pixels) const {
  // The box stays that of the hard shape, though paint reaches half the blur beyond it: a disc of
  // radius 40 with a blur of 50 fades out between 15 and 65.
  return {min, max, distance, pixels};
}

Figure Figure::grown(float pixels) const {
  return {min - pixels, max + pixels, [inner = distance, pixels](Vec2 p) { return inner(p) - pixels; }, blur};
}

Figure Figure::outline(float width) const {
  // The band straddles the old edge: radius 38 with width 7 covers 34.5 to 41.5.
  return {min - width, max + width, [inner = distance, width](Vec2 p) { return std::abs(inner(p)) - width / 2; }, blur};
}

Figure Figure::ragged(float pixels, float bump) const {
  const auto wander = [bump](Vec2 p) {
    p = p / bump + 40.0F;
    // Depends on the position alone, so a shape mirrored after this has matching edges, and one
    // mirrored before it does not.
    return perlin_noise(p.x, p.y) * 2 + perlin_noise(p.y * 2.7F, p.x * 2.7F) - 1.5F;
  };
  return {min - pixels, max + pixels, [=, inner = distance](Vec2 p) { return inner(p) + wander(p) * pixels; }, blur};
}

Figure Figure::moved(Vec2 offset) const {
  return {min + offset, max + offset, [inner = distance, offset](Vec2 p) { return inner(p - offset); }, blur};
}

Figure Figure::turned(float angle, Vec2 pivot) const {
  // All four corners are turned, since any of them can become an extreme. The new box encloses the
  // old box, not the shape, so it may be roomier than needed.
  std::vector<Vec2> corners{min, max, {min.x, max.y}, {max.x, min.y}};
  for (Vec2& corner : corners) corner = turn(corner, angle, pivot);
  Figure result = around(corners, 0);
  result.distance = [=, inner = distance](Vec2 p) { return inner(turn(p, -angle, pivot)); };
  result.blur = blur;
  return result;
}

Figure Figure::mirrored(float x) const {
  const auto reflected = [inner = distance, x](Vec2 p) { return inner({2 * x - p.x, p.y}); };
  // Reflection swaps the sides of the box: 48 to 62 about 64 becomes 66 to 80.
  return *this | Figure{{2 * x - max.x, min.y}, {2 * x - min.x, max.y}, reflected};
}

Figure operator|(const Figure& a, const Figure& b) {
  const auto either = [a = a.distance, b = b.distance](Vec2 p) { return std::min(a(p), b(p)); };
  return {glm::min(a.min, b.min), glm::max(a.max, b.max), either, a.blur};
}

Figure operator&(const Figure& a, const Figure& b) {
  const auto both = [a = a.distance, b = b.distance](Vec2 p) { return std::max(a(p), b(p)); };
  // Shapes that lie apart give a box with min beyond max, which is empty.
  return {glm::max(a.min, b.min), glm::min(a.max, b.max), both, a.blur};
}

Figure operator-(const Figure& a, const Figure& b) {
  return {a.min, a.max, [a = a.distance, b = b.distance](Vec2 p) { return std::max(a(p), -b(p)); }, a.blur};
}

Figure disc(Vec2 centre, float radius) {
  return {centre - radius, centre + radius, [=](Vec2 p) { return length(p - centre) - radius; }};
}

Figure ellipse(Vec2 centre, Vec2 radii) {
  const auto distance = [=](Vec2 p) {
    const float scaled = length((p - centre) / radii);
    const float slope = length((p - centre) / (radii * radii));
    // The slope turns the scaled distance back into pixels. With radii {10, 6}, a point 20 to the
    // right has 2 * 1 / 0.2 = 10. In the very centre the slope is 0 and cannot be divided by.
    return slope > 0 ? scaled * (scaled - 1) / slope : -std::min(radii.x, radii.y);
  };
  return {centre - radii, centre + radii, distance};
}

Figure rectangle(Vec2 min, Vec2 max, float corner_radius) {
  const auto distance = [=](Vec2 p) {
    const Vec2 beyond = glm::abs(p - (min + max) / 2.0F) - (max - min) / 2.0F + corner_radius;
    return length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - corner_radius;
  };
  return {min, max, distance};
}

Figure polygon(std::vector<Vec2> corners) {
  Figure figure = around(corners, 0);
  figure.distance = [corners = std::move(corners)](Vec2 p) {
    float nearest = INFINITY;
    bool inside = false;
    Vec2 from = corners.back();
    for (const Vec2& to : corners) {
      nearest = std::min(nearest, distance(p, lerp(from, to, nearest_share(p, from, to))));
      // Counting an end on only one side of the comparison keeps a shared corner from being
      // crossed twice, and skips level edges, whose height of 0 is the divisor below.
      const bool spans = (from.y > p.y) != (to.y > p.y);
      if (spans && p.x < from.x + (to.x - from.x) * (p.y - from.y) / (to.y - from.y)) inside = !inside;
      from = to;
    }
    return inside ? -nearest : nearest;
  };
  return figure;
}

Figure stroke(std::vector<Vec2> points, float width, float end_width) {
  if (end_width < 0) end_width = width;
  Figure figure = around(points, std::max(width, end_width) / 2);
  figure.distance = [=, points = std::move(points)](Vec2 p) {
    float nearest = INFINITY;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const float share = nearest_share(p, points[i], points[i + 1]);
      // The width follows the count of points, not the length: with three points the middle one
      // has the mean width, however far along it lies.
      const float here =
          lerp(width, end_width, (static_cast<float>(i) + share) / static_cast<float>(points.size() - 1));
      nearest = std::min(nearest, distance(p, lerp(points[i], points[i + 1], share)) - here / 2);
    }
    return nearest;
  };
  return figure;
}

std::vector<Vec2> curve(const std::vector<Vec2>& through) {
  constexpr int steps = 6;
  const int last = static_cast<int>(through.size()) - 1;
  // The spline needs a neighbour on either side, so the end points stand in for the ones beyond
  // them. There must be at least one point.
  const auto at = [&](int i) { return through[std::clamp(i, 0, last)]; };
  std::vector<Vec2> points;
  for (int i = 0; i < last; ++i) {
    for (int step = 0; step < steps; ++step) {
      // Leaves out the end of each span, which is the start of the next, so no point is doubled.
      // Three points give 2 * 6 + 1 = 13.
      points.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / steps));
    }
  }
  points.push_back(through.back());
  return points;
}

Vec2 heading(float angle) {
  return {std::cos(radians(angle)), std::sin(radians(angle))};
}

}  // namespace encerrado::art
