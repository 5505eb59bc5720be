#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <optional>

#include "engine/physics/proxy.h"
#include "engine/physics/queries.h"

// Exact tests between one shape and one collider.
namespace encerrado::detail {

/// A convex part of a collider: all of it, or one triangle of a mesh.
struct Piece {
  Proxy* proxy = nullptr;
  std::shared_ptr<const btConvexShape> shape;
  Bounds bounds;
};

/// Adds the collider's pieces that may lie within `bounds`.
void collect_pieces(Proxy& proxy, const Bounds& bounds, std::vector<Piece>& pieces);

/// What lies between a shape and a piece.
struct Gap {
  float width = INFINITY;  ///< negative when they overlap
  Vec3 point{0};           ///< on the piece
  Vec3 normal{0};          ///< from the piece to the shape
};

Gap gap_between(const btConvexShape& shape, const btTransform& pose, const Piece& piece);
bool overlaps(const btConvexShape& shape, const btTransform& pose, Proxy& proxy);
/// Two meshes never overlap.
bool overlap(Proxy& one, Proxy& other);

/// Where an unturned shape that travels along the ray first presses on the piece. One that starts in the piece is
/// stopped only if it goes deeper. The direction is a unit vector.
std::optional<Hit> sweep(const btConvexShape& shape, const Ray& ray, float reach, const Piece& piece);
/// Nothing if the ray starts inside. The direction is a unit vector.
std::optional<Hit> pierce(const Ray& ray, float reach, Proxy& proxy);

inline btTransform placed_at(Vec3 position) {
  return btTransform{btMatrix3x3::getIdentity(), to_bullet(position)};
}

}  // namespace encerrado::detail
