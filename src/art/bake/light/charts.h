#pragma once

#include <vector>

#include "art/bake/light/light_scene.h"

namespace encerrado::art {

/// Flat, touching faces of one piece, under a grid of texels. The outermost texels lie on the edges of its rectangle,
/// so two charts that meet are sampled along the same line and show no seam.
struct Chart {
  std::vector<std::uint32_t> faces;
  glm::ivec2 size{0};
  Vec3 across{0};
  Vec3 along{0};
  Vec2 low{0};
  Vec2 texels_per_metre{0};

  /// The centre of a texel has whole coordinates.
  Vec2 texel_of(Vec3 point) const { return (Vec2{dot(point, across), dot(point, along)} - low) * texels_per_metre; }
};

/// The charts of a piece. Faces too small to be worth one are in none, and are lit at their corners.
std::vector<Chart> make_charts(const Piece& piece, float density);

}  // namespace encerrado::art
