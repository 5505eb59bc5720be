#pragma once

#include <vector>

#include "engine/render/baked_lighting.h"
#include "engine/render/light.h"

// The bake works in linear light, which it takes to be the square of what the screen shows.
namespace encerrado::art {

/// A triangle of a piece.
struct Face {
  std::array<std::uint32_t, 3> corners{};
  std::uint32_t sub_mesh = 0;
  Vec3 normal{0};
  float area = 0;
  /// The share of light that bounces off it.
  Vec3 albedo{0};
  bool lit = true;
  bool blocks_light = true;
  bool two_sided = false;
};

/// One static renderer, in world space.
struct Piece {
  std::uint64_t key = 0;
  std::size_t sub_mesh_count = 0;
  float texels_per_metre = 0;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Face> faces;

  std::array<Vec3, 3> corners_of(const Face& face) const {
    return {positions[face.corners[0]], positions[face.corners[1]], positions[face.corners[2]]};
  }
};

struct Source {
  bool directional = false;
  Vec3 position{0};
  Vec3 direction{0};
  Vec3 power{0};
  float range = 0;
  float softness = 0;
  Light::Cone cone{};
  /// The plane that it shines through, as its normal towards the lit side and offset; none is (0, 0, 0, 0).
  Vec4 beyond{0};
};

/// All that the light of one set depends on, copied out of its world.
struct LightScene {
  std::vector<Piece> pieces;
  std::vector<Source> sources;
  Vec3 sky{0};
  Vec3 fill{0};

  static LightScene capture(const BakedLighting& set);
  std::uint64_t fingerprint() const;
};

}  // namespace encerrado::art
