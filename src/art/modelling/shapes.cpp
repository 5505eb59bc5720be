// A modeller's shapes, as faces and rows of points.

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>
#include <numeric>

#include "art/modelling/modeller.h"

namespace encerrado::art {
namespace {

float share(std::size_t index, std::size_t count) {
  return static_cast<float>(index) / static_cast<float>(count);
}

/// Positive when the way from a through b to c bends from +x towards +y.
float bend(Vec2 a, Vec2 b, Vec2 c) {
  // This is twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1.
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts off one corner after another, of an outline that winds from +x towards +y.
std::vector<std::uint32_t> triangulate(const Outline& outline) {
  std::vector<std::uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::uint32_t> triangles;
  // `misses` counts corners refused in a row. After a whole round without a cut the loop ends, so
  // an outline that cannot be finished yields fewer triangles instead of hanging. A square gives
  // (0, 1, 2), then (2, 3, 0).
  for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++i) {
    const std::array ear{left[i % left.size()], left[(i + 1) % left.size()], left[(i + 2) % left.size()]};
    const Vec2 a = outline[ear[0]];
    const Vec2 b = outline[ear[1]];
    const Vec2 c = outline[ear[2]];
    const auto inside = [&](std::uint32_t other) {
      const Vec2 p = outline[other];
      // Points at the same place as a corner of the ear do not block it, but points on its edges
      // do.
      return p != a && p != b && p != c && bend(a, b, p) >= 0 && bend(b, c, p) >= 0 && bend(c, a, p) >= 0;
    };
    // A corner can be cut if it does not bend inwards and no other remaining point lies in its
    // triangle.
    if (bend(a, b, c) < 0 || std::ranges::any_of(left, inside)) {
      ++misses;
      continue;
    }
    triangles.insert(triangles.end(), ear.begin(), ear.end());
    std::erase(left, ear[1]);
    misses = 0;
  }
  return triangles;
}

/// A closed row about y. With four sides, they face along x and z.
Path circle(float radius, float height, int sides) {
  Path row;
  for (int i = 0; i < sides; ++i) {
    // The half step turns a square's corners to 45, 135, 225 and 315 degrees. The radius reaches
    // to the corners, so with four sides and radius 0.1 each side is about 0.141 wide.
    const float angle = (2 * static_cast<float>(i) + 1) * pi / static_cast<float>(sides);
    row.emplace_back(std::cos(angle) * radius, height, std::sin(angle) * radius);
  }
  // An exact copy of the first point, by which `smooth_band` knows the row as closed. The row thus
  // has `sides` + 1 points.
  row.push_back(row.front());
  return row;
}

Vec3 middle(const Path& points) {
  return std::accumulate(points.begin(), points.end(), Vec3{0}) / static_cast<float>(points.size());
}

}  // namespace

void Modeller::face(const Path& corners) const {
  std::vector<std::uint32_t> fan;
  // A fan from the first corner covers the polygon only if it is convex. Fewer than three corners
  // make no triangles, and `flat` then adds nothing.
  for (std::uint32_t i = 2; i < corners.size(); ++i) fan.insert(fan.end(), {0, i - 1, i});
  flat(corners, std::move(fan));
}

void Modeller::box(Vec3 centre, Vec3 size, float bevel) const {
  const Vec3 half = size / 2.0F;
  // Held below half of the smallest side, so that every face keeps some width: a cube of 0.1
  // allows at most 0.0475.
  bevel = std::min({bevel, half.x * 0.95F, half.y * 0.95F, half.z * 0.95F});
  // Near the corner on the side of `signs`, the point on the face across axis `k`.
  const auto point = [&](Vec3 signs, int k) {
    // The bevel pulls the point in on the two other axes. For a cube of 1 with bevel 0.1, the
    // point for `k` = 0 and all signs positive is (0.5, 0.4, 0.4). Without a bevel it is the plain
    // corner for any `k`.
    Vec3 offset = signs * (half - bevel);
    offset[k] = signs[k] * half[k];
    return offset;
  };
  const auto outer_face = [&](Path corners) {
    // The callers need not care about winding. This test relies on the corners still being about
    // the origin, so `centre` is added only afterwards.
    if (dot(cross(corners[1] - corners[0], corners[2] - corners[0]), middle(corners)) < 0)
      std::ranges::reverse(corners);
    for (Vec3& corner : corners) corner += centre;
    face(corners);
  };

  for (int k = 0; k < 3; ++k) {
    const int next = (k + 1) % 3;
    const auto signs = [&](float own, float of_next, float of_last) {
      Vec3 all{of_last};
      all[k] = own;
      all[next] = of_next;
      return all;
    };
    for (const float s : {-1.0F, 1.0F}) {
      outer_face(
          {point(signs(s, -1, -1), k), point(signs(s, -1, 1), k), point(signs(s, 1, 1), k), point(signs(s, 1, -1), k)});
      if (bevel <= 0) continue;
      for (const float t : {-1.0F, 1.0F}) {
        // A strip between the face across axis `k` and the one across the next axis. Three axes
        // and two signs for each of the two faces cover all 12 edges once.
        outer_face({point(signs(s, t, -1), k), point(signs(s, t, 1), k), point(signs(s, t, 1), next),
                    point(signs(s, t, -1), next)});
      }
    }
  }
  for (unsigned i = 0; bevel > 0 && i < 8; ++i) {
    // The three bits of `i` name one of the 8 corners, each closed by a single triangle.
    const Vec3 signs{i & 1U ? 1 : -1, i & 2U ? 1 : -1, i & 4U ? 1 : -1};
    outer_face({point(signs, 0), point(signs, 1), point(signs, 2)});
  }
}

void Modeller::beam(Vec3 from, Vec3 to, Vec2 section) const {
  const Vec3 along = normalized(to - from);
  // A nearly vertical beam cannot use up as its upward direction, so the height of its section
  // points along forward instead.
  const Quat lie = look_rotation(along, std::abs(along.y) > 0.999F ? axis::forward : axis::up);
  at(Pose{(from + to) / 2.0F, lie}).box(Vec3{0}, {section, distance(from, to)});
}

void Modeller::extrude(Outline outline, float depth) const {
  float area = 0;
  // A fan's signed areas add up rightly even for an outline with hollows. The sign tells its
  // winding, which `triangulate` needs to run from +x towards +y.
  for (std::size_t i = 2; i < outline.size(); ++i) area += bend(outline[0], outline[i - 1], outline[i]);
  if (area < 0) std::ranges::reverse(outline);

  const Path front = at_depth(outline, depth / 2);
  const Path back = at_depth(outline, -depth / 2);
  std::vector<std::uint32_t> triangles = triangulate(outline);
  flat(front, triangles);
  // Reversing the whole list also reverses the corners within each triangle, so the same cut faces
  // backwards.
  std::ranges::reverse(triangles);
  flat(back, triangles);
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const std::size_t next = (i + 1) % outline.size();
    face({front[i], back[i], back[next], front[next]});
  }
}

void Modeller::lathe(const Outline& profile, int sides) const {
  std::vector<Path> rows;
  for (const Vec2& point : profile) rows.push_back(circle(point.x, point.y, sides));
  // Rounder shapes share normals between columns, with edges only at sharp bends in the profile.
  // With four sides or fewer each quad becomes a face of its own, with its own flat normal.
  if (sides > 4) return skin(std::move(rows), true);
  for (std::size_t i = 1; i < rows.size(); ++i) {
    for (int j = 0; j < sides; ++j) face({rows[i - 1][j], rows[i][j], rows[i][j + 1], rows[i - 1][j + 1]});
  }
}

void Modeller::cylinder(float radius, float height, int sides) const {
  // The profile runs out from the axis, up the side and back in, so both ends are closed.
  lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides);
}

void Modeller::tube(const Path& path, float radius, int sides, float end_radius) const {
  const std::size_t last = path.size() - 1;
  const bool closed = distance(path.front(), path.back()) < 1e-5F;
  std::vector<Path> rows;
  Quat frame = no_rotation;
  for (std::size_t i = 0; i <= last; ++i) {
    // The path needs at least two points. On a closed one the ends look past the repeated point to
    // their true neighbours. On an open one a missing neighbour is the point itself, which must
    // add no direction: `normalized` has to give zero for it.
    const Vec3 before = i > 0 ? path[i - 1] : path[closed ? last - 1 : 0];
    const Vec3 after = i < last ? path[i + 1] : path[closed ? 1 : last];
    // Each section is turned as little as can be from the last, so that the tube does not twist.
    frame = rotation_between(frame * axis::up, normalized(path[i] - before) + normalized(after - path[i])) * frame;
    // The radius tapers by the number of points, not by distance: from 0.04 to 0.02 over three
    // points, the middle one gets 0.03 wherever it lies.
    rows.push_back(circle(end_radius < 0 ? radius : lerp(radius, end_radius, share(i, last)), 0, sides));
    for (Vec3& point : rows.back()) point = path[i] + frame * point;
  }
  if (!closed) {
    // The first point is left out because the last repeats it. The far end is read backwards so
    // that it faces the other way.
    face({rows.front().begin() + 1, rows.front().end()});
    face({rows.back().rbegin() + 1, rows.back().rend()});
  }
  skin(std::move(rows), false);
}

void Modeller::ring(float radius, float thickness, int segments, int sides) const {
  std::vector<Path> rows;
  // From 180 to 540 degrees the section starts at its innermost point, goes under and up the
  // outside, and returns down the inside. The first and last rows meet there, and their normals
  // are not joined, so the seam lies on the inner side.
  for (const Vec2& point : arc({radius, 0}, thickness, 180, 540, sides))
    rows.push_back(circle(point.x, point.y, segments));
  skin(std::move(rows), false);
}

void Modeller::ball(Vec3 centre, Vec3 radii, int sides) const {
  std::vector<Path> rows;
  // A half circle from bottom to top: 8 sides give 5 steps and so 6 rows. `scaled` then stretches
  // this unit ball to its radii.
  for (const Vec2& point : arc({0, 0}, 1, -90, 90, sides / 2 + 1)) rows.push_back(circle(point.x, point.y, sides));
  at(centre).scaled(radii).skin(std::move(rows), false);
}

void Modeller::cushion(Vec3 centre, Vec3 size) const {
  const Vec3 half = size / 2.0F;
  // For a size of (0.5, 0.2, 0.5) this is 0.09 * 0.8 = 0.072. The broad top then begins at y =
  // 0.082 and swells to 0.1 in the middle.
  const float round = std::min({half.x, half.y, half.z, 0.09F}) * 0.8F;
  const auto section = [&](float y, float inset) {
    const float x = half.x - inset;
    const float z = half.z - inset;
    const float cut = round - inset / 2;
    const Path quarter{{x, y, z - cut}, {x - cut, y, z}};
    Path row;
    for (const Vec3& signs : {Vec3{1, 1, 1}, Vec3{-1, 1, 1}, Vec3{-1, 1, -1}, Vec3{1, 1, -1}}) {
      // Mirroring in one axis turns the order of the two points round, so they are swapped in
      // those quarters. The row then keeps going one way about y.
      const bool onwards = signs.x == signs.z;
      row.insert(row.end(), {quarter[onwards ? 0 : 1] * signs, quarter[onwards ? 1 : 0] * signs});
    }
    row.push_back(row.front());
    return row;
  };
  const float flat_y = half.y - round * 0.25F;
  // The ends are single points repeated 9 times, because `skin` needs rows of equal length and a
  // section has 8 points and its closing one.
  at(centre).skin({Path(9, Vec3{0, -half.y, 0}), section(-flat_y, round * 0.8F), section(round - half.y, 0),
                   section(half.y - round, 0), section(flat_y, round * 0.8F), Path(9, Vec3{0, half.y, 0})},
                  false);
}

void Modeller::loft(std::vector<Path> sections) const {
  // A section from the middle is judged, which needs at least two sections.
  const std::size_t widest = sections.size() / 2;
  const Vec3 centre = middle(sections[widest]);
  Vec3 winding{0};
  Vec3 previous = sections[widest].back();
  for (const Vec3& point : sections[widest]) {
    winding += cross(previous - centre, point - centre);
    previous = point;
  }
  // The winding gives a direction along the loft. If it points away from the section before, the
  // order of the sections is reversed, so callers may list them from either end and wind them
  // either way.
  if (dot(winding, centre - middle(sections[widest - 1])) > 0) std::ranges::reverse(sections);

  // The ends are capped before the sections are closed below, as a face takes no repeated corner.
  // Both end sections should be flat and convex.
  face(sections.front());
  face({sections.back().rbegin(), sections.back().rend()});
  for (Path& section : sections) section.push_back(section.front());
  skin(std::move(sections), true);
}

void Modeller::sheet(int columns, int rows, const std::function<Vec3(float, float)>& point_at) const {
  // One more point than pieces each way, so that u and v reach 1. Both counts must be at least 1.
  std::vector<Path> grid(rows + 1);
  for (int i = 0; i <= rows; ++i) {
    for (int j = 0; j <= columns; ++j) grid[i].push_back(point_at(share(j, columns), share(i, rows)));
  }
  skin(std::move(grid), false);
}

Path spline(const Path& through, int steps) {
  const int last = static_cast<int>(through.size()) - 1;
  // Beyond the ends the first or last point is repeated, so the curve has the four points it needs
  // for every piece.
  const auto at = [&](int i) { return through[std::clamp(i, 0, last)]; };
  Path path;
  for (int i = 0; i < last; ++i) {
    for (int step = 0; step < steps; ++step) {
      path.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), share(step, steps)));
    }
  }
  // Each piece stops short of its end, where the next begins, so the last point is added here.
  // Four points in 3 steps make 3 * 3 + 1 = 10.
  path.push_back(through.back());
  return path;
}

Outline arc(Vec2 centre, float radius, float from, float to, int steps) {
  Outline points;
  // Both ends are included: 6 steps make 7 points. If `from` is the larger angle, the arc runs the
  // other way.
  for (int i = 0; i <= steps; ++i) {
    const float angle = radians(lerp(from, to, share(i, steps)));
    points.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
  return points;
}

Path at_depth(const Outline& outline, float z) {
  Path path;
  for (const Vec2& point : outline) path.emplace_back(point, z);
  return path;
}

Outline symmetric(Outline right_half) {
  // Going backwards carries the outline on from its top down the other side. Points on the axis
  // are not doubled: (0, 0), (1, 0), (1, 2), (0, 3) gains (-1, 2) and (-1, 0).
  for (std::size_t i = right_half.size(); i-- > 0;) {
    if (const Vec2 point = right_half[i]; point.x > 1e-5F) right_half.emplace_back(-point.x, point.y);
  }
  return right_half;
}

}  // namespace encerrado::art
