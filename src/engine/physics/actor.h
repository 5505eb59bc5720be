#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/proxy.h"

namespace encerrado::detail {

/// One rigid thing in Bullet's world: a dynamic body with its solids, or a single collider that such bodies run into.
class Actor {
public:
  Actor(Body& body, const std::vector<Proxy*>& solids);
  explicit Actor(Proxy& scenery);

  /// Empty for scenery.
  const Ref<Body>& body() const { return body_; }
  btRigidBody& rigid() const { return *rigid_; }
  static Actor& of(const btCollisionObject& object) { return *static_cast<Actor*>(object.getUserPointer()); }

  const std::vector<Proxy*>& parts() const { return parts_; }
  /// The part that a contact point names by this index.
  Proxy& part(int index) const;
  Bounds bounds() const { return bounds_of(*rigid_->getCollisionShape(), rigid_->getWorldTransform()); }
  /// Half its thinnest side.
  float core() const { return core_; }

  /// Bullet places a body by its centre of mass; these go between that and the object's origin.
  Pose object_pose() const { return from_bullet(rigid_->getWorldTransform() * origin_); }
  void set_object_pose(const Pose& pose) { rigid_->setCenterOfMassTransform(to_bullet(pose) * origin_.inverse()); }
  btTransform from_centre_of_mass(const Pose& local) const { return origin_ * to_bullet(local); }

  bool touching = false;  ///< it met something in the last step

private:
  Ref<Body> body_;
  std::vector<Proxy*> parts_;
  std::vector<std::shared_ptr<btCollisionShape>> shapes_;  ///< a collider may replace its own at any time
  btCompoundShape compound_{false};
  btTransform origin_ = btTransform::getIdentity();
  float core_ = 0;
  std::unique_ptr<btRigidBody> rigid_;
};

}  // namespace encerrado::detail
