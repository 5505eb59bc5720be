/*
 * Turns a collider's shape and scale into a Bullet collision shape, and brings a proxy's cached
 * copy of its collider up to date. `Proxy::refresh` calls `make_shape`, which picks the `make`
 * overload for the variant's form, and then works out the pose and bounds from the result. Scale
 * is baked into the shape, so moving or turning a collider reuses the shape and only a change of
 * scale needs a new one.
 */
#include "engine/physics/proxy.h"

#include <btBulletCollisionCommon.h>

namespace encerrado::detail {
namespace {

using ShapePointer = std::shared_ptr<btCollisionShape>;

/// How far the edges of boxes and hulls are rounded. Bullet's own 4 cm would make a key a sausage.
constexpr float edge_rounding = 0.002F;
// Compared with the scale of the last build, so small drifts add up until they pass it.
constexpr float scale_tolerance = 1e-4F;

/// A mesh shape together with the triangles that it points into.
struct OwnedMesh {
  // Declared before `shape`, so it is destroyed after the shape that points into it.
  btTriangleMesh triangles;
  std::unique_ptr<btBvhTriangleMeshShape> shape;
};

// Bullet takes half extents. The floor of 3 mm keeps them above the 2 mm margin, so a box of no
// thickness becomes 6 mm thick.
ShapePointer make(const shape::Box& box, Vec3 scale) {
  auto made =
      std::make_shared<btBoxShape>(to_bullet(glm::max(glm::abs(box.size * scale) / 2.0F, edge_rounding * 1.5F)));
  made->setMargin(edge_rounding);
  return made;
}

// A sphere cannot be stretched, so the largest axis of the scale sets its radius.
ShapePointer make(const shape::Sphere& sphere, Vec3 scale) {
  const Vec3 size = glm::abs(scale);
  return std::make_shared<btSphereShape>(sphere.radius * std::max({size.x, size.y, size.z}));
}

ShapePointer make(const shape::Capsule& capsule, Vec3 scale) {
  const Vec3 size = glm::abs(scale);
  const int along = static_cast<int>(capsule.along);
  // The two axes across the capsule set the radius. With radius 0.5, height 2, along y and scale
  // (1, 2, 3), the radius is 1.5 and the shaft 4 - 3 = 1. A capsule too short for its radius gets
  // a shaft of 0, a ball.
  const float radius = capsule.radius * std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
  const float shaft = std::max(0.0F, capsule.height * size[along] - 2 * radius);
  if (capsule.along == shape::Along::x) return std::make_shared<btCapsuleShapeX>(radius, shaft);
  if (capsule.along == shape::Along::z) return std::make_shared<btCapsuleShapeZ>(radius, shaft);
  return std::make_shared<btCapsuleShape>(radius, shaft);
}

ShapePointer make(const shape::Hull& hull, Vec3 scale) {
  auto made = std::make_shared<btConvexHullShape>();
  // `false` puts off the bounds, which are worked out once after the last point.
  for (const Vec3& point : hull.points) made->addPoint(to_bullet(point * scale), false);
  made->setMargin(edge_rounding);
  made->optimizeConvexHull();
  made->recalcLocalAabb();
  return made;
}

ShapePointer make(const shape::Triangles& mesh, Vec3 scale) {
  if (!mesh || mesh->indices.size() < 3) throw std::invalid_argument{"a mesh collider has no triangles"};
  auto owned = std::make_shared<OwnedMesh>();
  const auto corner = [&](std::size_t i) { return to_bullet(mesh->points.at(mesh->indices[i]) * scale); };
  // One or two indices left over at the end are ignored: seven make two triangles.
  for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    owned->triangles.addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  owned->shape = std::make_unique<btBvhTriangleMeshShape>(&owned->triangles, true);
  // Shares ownership of the whole `OwnedMesh` while pointing at its shape, so the triangles live
  // as long as the shape is held.
  return {owned, owned->shape.get()};
}

}  // namespace

ShapePointer make_shape(const Shape& shape, Vec3 scale) {
  return std::visit([scale](const auto& form) { return make(form, scale); }, shape);
}

Pose pose_of(const Collider& collider) {
  const Object& object = collider.object();
  return {object.to_world(collider.centre()), collider.proxy().controller ? no_rotation : object.rotation()};
}

Bounds bounds_of(const btCollisionShape& shape, const btTransform& pose) {
  btVector3 low;
  btVector3 high;
  shape.getAabb(pose, low, high);
  return {from_bullet(low), from_bullet(high)};
}

void Proxy::refresh() {
  const Vec3 world_scale = collider.object().scale();
  if (!shape || distance(world_scale, scale) > scale_tolerance) {
    scale = world_scale;
    shape = make_shape(collider.shape(), scale);
  }
  // While the proxy has a leaf, these three keep their old values even if the collider's have
  // changed.
  if (!leaf) {
    layer = collider.object().layer();
    trigger = collider.is_trigger();
    body = collider.body();
  }
  // The bounds need both the new shape and the new pose, so they come last.
  pose = to_bullet(pose_of(collider));
  bounds = bounds_of(*shape, pose);
}

}  // namespace encerrado::detail
