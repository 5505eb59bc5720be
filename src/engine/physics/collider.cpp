/*
 * Ties a collider component to the physics world and works out its surface as triangles. Changes
 * that may alter its shape or grouping go through reclassify, while a mere change of pose is
 * queued in the index. Bounds come from the index when the collider has a place there, and are
 * computed afresh otherwise.
 */
#include "engine/physics/collider.h"

#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/physics_world.h"

namespace encerrado {
namespace {

using detail::PhysicsWorld;

CollisionMesh surface_of_box(const Bounds& box) {
  CollisionMesh mesh;
  // The bits of i choose the far side on x, y and z: corner 5 is binary 101, so it has the
  // greatest x and z and the least y.
  for (unsigned i = 0; i < 8; ++i) mesh.points.push_back(mix(box.min, box.max, glm::bvec3{i & 1U, i & 2U, i & 4U}));
  // Two triangles a face, in the order least z, greatest z, least x, greatest x, least y, greatest
  // y, all wound to face outwards.
  mesh.indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 4, 6, 0, 6, 2,
                  1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3};
  return mesh;
}

// Cuts each face into a fan around its first corner, so a face with corners 0, 1, 2, 3 gives 0 1 2
// and 0 2 3. An empty list of points throws at the first access.
CollisionMesh surface_of_hull(const std::vector<Vec3>& points) {
  btConvexHullComputer hull;
  hull.compute(&points.at(0).x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
  CollisionMesh mesh;
  for (int i = 0; i < hull.vertices.size(); ++i) mesh.points.push_back(detail::from_bullet(hull.vertices[i]));
  for (int i = 0; i < hull.faces.size(); ++i) {
    const auto* first = &hull.edges[hull.faces[i]];
    const int hub = first->getSourceVertex();
    for (const auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub;
         edge = edge->getNextEdgeOfFace()) {
      for (const int corner : {hub, edge->getSourceVertex(), edge->getTargetVertex()}) {
        mesh.indices.push_back(static_cast<std::uint32_t>(corner));
      }
    }
  }
  return mesh;
}

CollisionMesh surface_of(const Shape& shape, Vec3 scale) {
  const auto* hull = std::get_if<shape::Hull>(&shape);
  const auto* triangles = std::get_if<shape::Triangles>(&shape);
  if (!hull && !triangles) {
    // The scale is already in the shape made here, so this box must not be scaled again as the
    // points below are.
    return surface_of_box(detail::bounds_of(*detail::make_shape(shape, scale), btTransform::getIdentity()));
  }
  CollisionMesh mesh = hull ? surface_of_hull(hull->points) : **triangles;
  for (Vec3& point : mesh.points) point *= scale;
  return mesh;
}

}  // namespace

Collider::Collider(Shape shape, Vec3 centre)
    : shape_{std::move(shape)}, centre_{centre}, proxy_{std::make_unique<detail::Proxy>(*this)} {}

// Defined here because the header only declares Proxy, and its owning pointer needs the whole type
// to delete it.
Collider::~Collider() = default;

Collider& Collider::set_trigger(bool trigger) {
  if (std::exchange(trigger_, trigger) != trigger) the<PhysicsWorld>().reclassify(*proxy_);
  return *this;
}

void Collider::set_walked(bool walked) {
  proxy_->walked = walked;
  if (live()) the<PhysicsWorld>().index.queue(*proxy_);
}

void Collider::set_centre(Vec3 centre) {
  if (std::exchange(centre_, centre) != centre) the<PhysicsWorld>().reclassify(*proxy_);
}

void Collider::set_shape(Shape shape) {
  shape_ = std::move(shape);
  // Drops the Bullet shape made from the old one before the world sorts the collider again.
  proxy_->shape.reset();
  the<PhysicsWorld>().reclassify(*proxy_);
}

Ref<Body> Collider::body() const {
  for (Ref<Object> holder = object(); holder; holder = holder->parent()) {
    // A disabled body is passed over, and the search goes on to the parents.
    const Ref<Body> body = holder->get<Body>();
    if (body && body->enabled()) return body;
  }
  return {};
}

Object& Collider::owner() const {
  const Ref<Body> attached = body();
  return attached ? attached->object() : object();
}

Bounds Collider::bounds() const {
  // Queued moves are applied first, or the stored box could be out of date.
  if (live()) the<PhysicsWorld>().index.catch_up();
  if (proxy_->leaf) return proxy_->bounds;
  return detail::bounds_of(*detail::make_shape(shape_, object().scale()), detail::to_bullet(detail::pose_of(*this)));
}

CollisionMesh Collider::triangles() const {
  CollisionMesh mesh = surface_of(shape_, object().scale());
  const Pose pose = detail::pose_of(*this);
  // The scale is already in the points, so only rotation and then position remain.
  for (Vec3& point : mesh.points) point = pose.position + pose.rotation * point;
  return mesh;
}

void Collider::on_enable() {
  the<PhysicsWorld>().reclassify(*proxy_);
}

void Collider::on_disable() {
  the<PhysicsWorld>().remove(*proxy_);
}

void Collider::on_object_changed(ObjectChange change) {
  if (!live()) return;
  if (change == ObjectChange::pose) {
    the<PhysicsWorld>().index.queue(*proxy_);
  } else {
    the<PhysicsWorld>().reclassify(*proxy_);
  }
}

}  // namespace encerrado
