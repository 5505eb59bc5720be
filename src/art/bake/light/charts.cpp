/*
 * Cuts the lit faces of a piece into flat rectangular charts, measured in texels. Faces are first
 * grouped by plane, then joined into patches where their rectangles touch; patches that are mostly
 * empty are split again, and add_chart picks the axes and drops what is too small. Faces remain
 * indices into `piece.faces` throughout, and one that earns no chart is simply missing from the
 * result.
 */
#include "art/bake/light/charts.h"

namespace encerrado::art {
namespace {

/// Along a shorter face the light hardly changes, and its corners tell enough.
constexpr float shortest_charted = 0.55F;
constexpr float longest_side_in_texels = 400;

struct Basis {
  Vec3 across;
  Vec3 along;

  static Basis around(Vec3 normal, Vec3 across) { return {across, cross(normal, across)}; }
  // On a wall `across` is level and `along` points up. A floor's or ceiling's normal is nearly
  // parallel to up, and their cross product would vanish, so forward stands in.
  static Basis upright(Vec3 normal) {
    return around(normal, normalized(cross(std::abs(normal.y) > 0.99F ? axis::forward : axis::up, normal)));
  }
};

/// Faces of one plane, and the rectangle around them in that plane (z is unused).
struct Patch {
  std::vector<std::uint32_t> faces;
  Bounds box;
};

float area_of(const Bounds& box) {
  // Keeps a strip without width from counting as nothing: 2 by 0 gives 2.1 * 0.1 = 0.21.
  constexpr float margin = 0.1F;
  return (box.size().x + margin) * (box.size().y + margin);
}

Bounds box_of(const Piece& piece, const std::vector<std::uint32_t>& faces, const Basis& basis) {
  Bounds box;
  for (const std::uint32_t face : faces) {
    for (const Vec3& corner : piece.corners_of(piece.faces[face])) {
      box.include(Vec3{dot(corner, basis.across), dot(corner, basis.along), 0});
    }
  }
  return box;
}

Vec3 longest_edge(const Piece& piece, const Face& face) {
  const auto [a, b, c] = piece.corners_of(face);
  return std::ranges::max({b - a, c - b, a - c}, {}, [](Vec3 edge) { return dot(edge, edge); });
}

/// Only a long face starts a plane; any face may join one.
std::vector<std::vector<std::uint32_t>> planes_of(const Piece& piece) {
  std::vector<std::vector<std::uint32_t>> planes;
  // Runs parallel to `planes`: the same index means the same plane.
  std::vector<Vec4> equations;
  for (const bool long_faces : {true, false}) {
    for (std::uint32_t i = 0; i < piece.faces.size(); ++i) {
      const Face& face = piece.faces[i];
      // Long faces go in the first round and the rest in the second, when all planes are known, so
      // a short face finds its plane wherever it stands in the list.
      if (!face.lit || (length(longest_edge(piece, face)) >= shortest_charted) != long_faces) continue;
      const Vec3 corner = piece.positions[face.corners[0]];
      const auto found = std::ranges::find_if(equations, [&](const Vec4& plane) {
        // Normals within about 2.6 degrees and a first corner less than 2 mm off the plane. Faces
        // back to back stay apart, as their dot product is negative.
        return dot(Vec3{plane}, face.normal) > 0.999F && std::abs(dot(plane, Vec4{corner, 1})) < 0.002F;
      });
      if (found != equations.end()) {
        planes[found - equations.begin()].push_back(i);
      } else if (long_faces) {
        equations.emplace_back(face.normal, -dot(face.normal, corner));
        planes.push_back({i});
      }
    }
  }
  return planes;
}

/// Joins faces whose rectangles touch, unless the joined one would be over `most_waste` times their sum.
std::vector<Patch> patches_of(const Piece& piece, const std::vector<std::uint32_t>& faces, const Basis& basis,
                              float most_waste) {
  std::vector<Patch> patches;
  for (const std::uint32_t face : faces) {
    Patch grown{{face}, box_of(piece, {face}, basis)};
    // True tells erase_if to drop `other`, whose faces `grown` now holds. The rounds repeat until
    // nothing is absorbed, because a grown rectangle may reach patches that it missed before.
    const auto absorb = [&](Patch& other) {
      Bounds both = grown.box;
      both.include(other.box);
      if (!other.box.overlaps({grown.box.min - 0.002F, grown.box.max + 0.002F})) return false;
      // At 1.2, two squares of 0.9 side by side count 1.9 against 1.2 * 2 and join; touching only
      // at a corner they would count 3.61 and stay apart.
      if (area_of(both) > most_waste * (area_of(grown.box) + area_of(other.box))) return false;
      other.faces.insert(other.faces.end(), grown.faces.begin(), grown.faces.end());
      grown = {std::move(other.faces), both};
      return true;
    };
    while (std::erase_if(patches, absorb) > 0) continue;
    patches.push_back(std::move(grown));
  }
  return patches;
}

float covered_area(const Piece& piece, const Patch& patch) {
  float area = 0;
  for (const std::uint32_t face : patch.faces) area += piece.faces[face].area;
  return area;
}

/// Upright, unless the patch is a slanting strip that fits far better along its own length.
Basis best_basis(const Piece& piece, const Patch& patch) {
  const Face& largest = piece.faces[std::ranges::max(patch.faces, {}, [&](auto i) { return piece.faces[i].area; })];
  const Basis slanting = Basis::around(largest.normal, normalized(longest_edge(piece, largest)));
  // In a square of two triangles the longest edge is the diagonal, and the box along it is larger,
  // so upright wins. `patch.box` was measured upright.
  const bool better = area_of(box_of(piece, patch.faces, slanting)) < 0.6F * area_of(patch.box);
  return better ? slanting : Basis::upright(largest.normal);
}

void add_chart(std::vector<Chart>& charts, const Piece& piece, Patch patch, float density) {
  constexpr float least_area = 0.012F;
  const Basis basis = best_basis(piece, patch);
  const Bounds box = box_of(piece, patch.faces, basis);
  // The lower limit keeps the division by `extent` below from meeting a zero.
  const Vec2 extent = glm::max(Vec2{box.size()}, 1e-4F);
  const float span = std::max(extent.x, extent.y);
  const bool sliver = covered_area(piece, patch) < least_area && span < 2.5F * shortest_charted;
  if (span < shortest_charted || sliver) return;
  // With 20 texels to the metre, 3 by 2 metres take 60 by 40 steps and 61 by 41 texels, one at
  // either end. A side of 30 metres is capped at 400 steps, so its density is worked out again as
  // 13.3.
  const Vec2 steps = glm::min(glm::ceil(extent * piece.texels_per_metre * density), longest_side_in_texels);
  charts.push_back({.faces = std::move(patch.faces),
                    .size = glm::ivec2{steps} + 1,
                    .across = basis.across,
                    .along = basis.along,
                    .low = box.min,
                    .texels_per_metre = steps / extent});
}

}  // namespace

std::vector<Chart> make_charts(const Piece& piece, float density) {
  std::vector<Chart> charts;
  for (const auto& plane : planes_of(piece)) {
    const Basis basis = Basis::upright(piece.faces[plane.front()].normal);
    // Infinite waste joins whatever touches; only a hollow patch is joined afresh under the
    // stricter 1.2, which leaves the sides of a ring as separate strips.
    for (Patch& patch : patches_of(piece, plane, basis, INFINITY)) {
      // A ring, such as the top of a room's skirting, would leave its rectangle all but empty.
      const bool hollow = covered_area(piece, patch) < 0.2F * area_of(patch.box);
      for (Patch& part : hollow ? patches_of(piece, patch.faces, basis, 1.2F) : std::vector{patch}) {
        add_chart(charts, piece, std::move(part), density);
      }
    }
  }
  return charts;
}

}  // namespace encerrado::art
