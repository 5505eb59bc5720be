#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/body.h"
#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

struct btDbvtNode;

namespace encerrado::detail {

/// A collider as it was when the index last looked at it: its shape at world scale, and where it stands.
struct Proxy {
  explicit Proxy(Collider& collider) : collider{collider} {}

  /// Catches up with the collider.
  void refresh();
  /// Its body is one that the simulation moves.
  bool dynamic() const { return body && !body->kinematic(); }

  Collider& collider;
  std::shared_ptr<btCollisionShape> shape;  ///< null while it has to be made anew
  btTransform pose = btTransform::getIdentity();
  Bounds bounds;
  Vec3 scale{0};
  Layer layer;
  Ref<Body> body;
  Refs<Collider> ignored;
  btDbvtNode* leaf = nullptr;
  std::int64_t changed_in_step = -1;
  bool trigger = false;
  bool controller = false;
  bool walked = false;   ///< a navigation agent walks it
  bool queued = false;   ///< waits for a refresh
  bool changed = false;  ///< refreshed since the last physics step ended
};

/// Where the collider's centre is, and which way its shape faces. A character controller stays upright.
Pose pose_of(const Collider& collider);
std::shared_ptr<btCollisionShape> make_shape(const Shape& shape, Vec3 scale);
Bounds bounds_of(const btCollisionShape& shape, const btTransform& pose);

}  // namespace encerrado::detail
