#include "engine/render/occlusion.h"

#include <algorithm>
#include <limits>

namespace encerrado::detail {
namespace {

/// A box is tested this much larger, so that a wall never hides itself.
constexpr float box_slack = 0.03F;
/// Nearer than this, a point has no useful place on the screen.
constexpr float least_depth = 0.01F;

/// Two clockwise triangles a face; bit 0 of a corner's number is x, bit 1 y and bit 2 z.
constexpr std::array<std::array<int, 4>, 6> box_faces{
    {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0}, {1, 3, 7, 5}, {4, 0, 1, 5}, {2, 6, 7, 3}}};

Vec3 project(const Mat4& to_pixels, Vec3 point) {
  return Vec3{to_pixels * Vec4{point, 1}};
}

/// The whole pixels from `low` to `high` that lie in 0..count - 1.
std::pair<int, int> pixels_between(float low, float high, int count) {
  const auto limit = static_cast<float>(count);
  // Shifted to positive numbers, which a cast rounds down.
  return {count - static_cast<int>(limit - std::clamp(low, 0.0F, limit)),
          static_cast<int>(std::clamp(high, -1.0F, limit - 1) + 1) - 1};
}

}  // namespace

bool worth_occluding(const Triangle& triangle) {
  constexpr float least_area = 0.07F;
  const Vec3 doubled_area = cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
  return dot(doubled_area, doubled_area) > 4 * least_area * least_area;
}

void OcclusionBuffer::begin(const Mat4& view_projection, Vec3 eye) {
  // The centre of a pixel has whole coordinates.
  Mat4 viewport{0};
  viewport[0][0] = width / 2.0F;
  viewport[1][1] = height / 2.0F;
  viewport[3] = {(width - 1) / 2.0F, (height - 1) / 2.0F, 1, 0};
  to_pixels_ = viewport * view_projection;
  eye_ = eye;
  nearness_ = {};
  farthest_ = {};
}

template <class Visit>
bool OcclusionBuffer::scan(const Triangle& projected, float margin, Visit&& visit) {
  const auto& [a, b, c] = projected;
  if (std::max({a.z, b.z, c.z}) < least_depth) return false;
  // Each edge is a function of (x, y, 1) that is positive inside.
  std::array edges{cross(c, b), cross(a, c), cross(b, a)};
  const float volume = dot(a, edges[0]);
  if (volume <= 1e-4F) return false;  // seen from behind, or edge on
  const Vec3 nearness = (edges[0] + edges[1] + edges[2]) / volume;

  std::pair rows{0, height - 1};
  // Past its edges the plane of a face seen almost edge on runs far nearer than the face: it is read within the
  // triangle's outline on the screen.
  Vec2 lowest{-1e9F};
  Vec2 highest{1e9F};
  if (std::min({a.z, b.z, c.z}) > least_depth) {
    lowest = glm::min(glm::min(Vec2{a} / a.z, Vec2{b} / b.z), Vec2{c} / c.z);
    highest = glm::max(glm::max(Vec2{a} / a.z, Vec2{b} / b.z), Vec2{c} / c.z);
    rows = pixels_between(lowest.y - margin, highest.y + margin, height);
  }
  std::array<Vec2, 3> crossings;  // the x at which each edge crosses row y is dot(crossing, (y, 1))
  for (std::size_t i = 0; i < 3; ++i) {
    Vec3& edge = edges[i];
    edge.z += margin * (std::abs(edge.x) + std::abs(edge.y));
    if (std::abs(edge.x) < 1e-6F) edge.x = 1e-6F;
    crossings[i] = Vec2{edge.y, edge.z} / -edge.x;
  }
  for (int row = rows.first; row <= rows.second; ++row) {
    const auto y = static_cast<float>(row);
    // Grown edges meet far beyond a thin triangle's sharp corners: its outline bounds them too.
    float left = std::max(0.0F, lowest.x - margin);
    float right = std::min(static_cast<float>(width), highest.x + margin);
    for (std::size_t i = 0; i < 3; ++i) {
      const float x = crossings[i].x * y + crossings[i].y;
      if (edges[i].x > 0) {
        left = std::max(left, x);
      } else {
        right = std::min(right, x);
      }
    }
    const auto [first, last] = pixels_between(left, right, width);
    const float start = nearness.y * std::clamp(y, lowest.y, highest.y) + nearness.z;
    if (first <= last && visit(row, first, last, Span{start, nearness.x, lowest.x, highest.x})) return true;
  }
  return false;
}

void OcclusionBuffer::add(std::span<const Triangle> triangles, const Mat4& to_world) {
  constexpr float seam_overlap = 0.02F;
  const Mat4 to_pixels = to_pixels_ * to_world;
  for (const Triangle& triangle : triangles) {
    const Triangle projected{project(to_pixels, triangle[0]), project(to_pixels, triangle[1]),
                             project(to_pixels, triangle[2])};
    scan(projected, seam_overlap, [this](int row, int first, int last, const Span& span) {
      float* pixels = nearness_[row].data();
      for (int piece = first / piece_width; piece <= last / piece_width; ++piece) {
        const int begins = piece * piece_width;
        for (int x = std::max(first, begins); x <= std::min(last, begins + piece_width - 1); ++x) {
          pixels[x] = std::max(pixels[x], span.start + span.slope * static_cast<float>(x));
        }
        farthest_[row][piece] = *std::min_element(pixels + begins, pixels + begins + piece_width);
      }
      return false;
    });
  }
}

bool OcclusionBuffer::hides(const Bounds& box) const {
  const Bounds grown{box.min - box_slack, box.max + box_slack};
  if (Bounds{grown.min - 0.1F, grown.max + 0.1F}.contains(eye_)) return false;

  const Vec3 origin = project(to_pixels_, grown.min);
  const Vec3 size = grown.size();
  Corners corners;
  Bounds on_screen;
  for (unsigned i = 0; i < corners.size(); ++i) {
    Vec3& corner = corners[i] = origin;
    for (int side = 0; side < 3; ++side) {
      if (((i >> side) & 1U) != 0) corner += Vec3{to_pixels_[side]} * size[side];
    }
    const float depth = std::max(corner.z, least_depth);
    const Vec3 point{corner.x / depth, corner.y / depth, depth};
    on_screen = {glm::min(on_screen.min, point), glm::max(on_screen.max, point)};
  }
  const float nearest = 1 / on_screen.min.z;
  if (on_screen.min.z <= least_depth) return hides_faces(corners, nearest);

  // Most boxes are settled by their outline and their nearest corner alone.
  const auto [left, right] = pixels_between(on_screen.min.x - 1, on_screen.max.x + 1, width);
  const auto [bottom, top] = pixels_between(on_screen.min.y - 1, on_screen.max.y + 1, height);
  const Span level{nearest, 0, 0, 0};
  for (int row = bottom; row <= top; ++row) {
    if (open(row, left, right, level, nearest)) return hides_faces(corners, nearest);
  }
  return true;
}

bool OcclusionBuffer::open(int row, int first, int last, const Span& span, float nearest) const {
  const float* pixels = nearness_[row].data();
  const auto limit = [&](int x) {
    return std::min(nearest, span.start + span.slope * std::clamp(static_cast<float>(x), span.left, span.right));
  };
  for (int from = first; from <= last;) {
    const int piece = from / piece_width;
    const int to = std::min(last, (piece + 1) * piece_width - 1);
    // The limit runs straight, so it is highest at one end of the piece.
    if (farthest_[row][piece] <= std::max(limit(from), limit(to))) {
      int seen = 0;
      for (int x = from; x <= to; ++x) seen += static_cast<int>(pixels[x] <= limit(x));
      if (seen > 0) return true;
    }
    from = to + 1;
  }
  return false;
}

bool OcclusionBuffer::hides_faces(const Corners& corners, float nearest) const {
  const auto shows = [&](int row, int first, int last, const Span& span) {
    return open(row, first, last, span, nearest);
  };
  std::array<float, box_faces.size()> breadths{};
  std::ranges::transform(box_faces, breadths.begin(), [&](const auto& face) { return breadth(corners, face); });
  // A face seen almost edge on lies within a pixel of a face beside it, which is tested grown by that pixel; its own
  // plane, grown, would run far nearer than the box.
  const bool all_slivers = std::ranges::none_of(breadths, [](float across) { return across >= 1; });
  for (std::size_t i = 0; i < box_faces.size(); ++i) {
    const std::array<int, 4>& face = box_faces[i];
    if (!all_slivers && breadths[i] < 1) continue;
    if (scan({corners[face[0]], corners[face[1]], corners[face[2]]}, 1, shows) ||
        scan({corners[face[0]], corners[face[2]], corners[face[3]]}, 1, shows)) {
      return false;
    }
  }
  return true;
}

float OcclusionBuffer::breadth(const Corners& corners, const std::array<int, 4>& face) {
  std::array<Vec2, 4> on_screen;
  for (std::size_t i = 0; i < on_screen.size(); ++i) {
    const Vec3 corner = corners[face[i]];
    if (corner.z <= least_depth) return std::numeric_limits<float>::max();
    on_screen[i] = Vec2{corner} / corner.z;
  }
  float doubled_area = 0;
  float longest = 0;
  for (std::size_t i = 0; i < on_screen.size(); ++i) {
    const Vec2 from = on_screen[i];
    const Vec2 to = on_screen[(i + 1) % on_screen.size()];
    doubled_area += to.x * from.y - from.x * to.y;  // positive for a face that is seen from in front
    longest = std::max(longest, distance(from, to));
  }
  return doubled_area / 2 / std::max(longest, 1e-6F);
}

}  // namespace encerrado::detail
