#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace encerrado {

/// Triangles to collide with. Both sides of each are solid.
struct CollisionMesh {
  std::vector<Vec3> points;
  std::vector<std::uint32_t> indices;  ///< three a triangle
};

/// The forms that a collider can have, about its centre.
namespace shape {

struct Box {
  Vec3 size{1};
};

struct Sphere {
  float radius = 0.5F;
};

enum class Along { x, y, z };

struct Capsule {
  float radius = 0.5F;
  float height = 2;  ///< from tip to tip
  Along along = Along::y;
};

/// The convex hull of its points.
struct Hull {
  std::vector<Vec3> points;
};

using Triangles = std::shared_ptr<const CollisionMesh>;

}  // namespace shape

using Shape = std::variant<shape::Box, shape::Sphere, shape::Capsule, shape::Hull, shape::Triangles>;

}  // namespace encerrado
