/*
 * Keeps a body's own state in step with the simulation. Setters change plain fields and wake the
 * body, while a change of motion kind or of enabled state also has the physics world sort its
 * colliders anew through regroup_colliders.
 */
#include "engine/physics/body.h"

#include "engine/physics/joints.h"
#include "engine/physics/physics_world.h"

namespace encerrado {

void Body::set_kinematic(bool kinematic) {
  // Setting the same kind again leaves the velocity alone.
  if (std::exchange(kinematic_, kinematic) == kinematic) return;
  velocity_ = angular_velocity_ = Vec3{0};
  if (live()) regroup_colliders();
}

void Body::set_gravity(bool gravity) {
  if (std::exchange(gravity_, gravity) != gravity) asleep_ = false;
}

void Body::let_fall() {
  set_kinematic(false);
  set_gravity(true);
}

void Body::hold_still() {
  set_kinematic(true);
  set_gravity(false);
}

void Body::set_velocity(Vec3 velocity) {
  if (kinematic_) return;
  velocity_ = velocity;
  asleep_ = false;
}

void Body::set_angular_velocity(Vec3 velocity) {
  if (kinematic_) return;
  angular_velocity_ = velocity;
  asleep_ = false;
}

void Body::on_enable() {
  regroup_colliders();
}

void Body::on_disable() {
  velocity_ = angular_velocity_ = Vec3{0};
  regroup_colliders();
}

void Body::on_object_changed(ObjectChange change) {
  if (change != ObjectChange::pose) return;
  displaced_ = true;
  asleep_ = false;
}

void Body::regroup_colliders() {
  auto& world = the<detail::PhysicsWorld>();
  // The simulation lets go of the old grouping before the colliders are sorted into the new one.
  world.dynamics.forget(*this);
  for (const Ref<Collider>& collider : object().get_all_in_children<Collider>()) world.reclassify(collider->proxy());
}

void RagdollJoint::on_create() {
  // Measured in the parent's frame, the rest pose doesn't depend on how the parent is turned at
  // creation.
  const Quat to_parent = inverse(parent->object().rotation());
  rest_ = {to_parent * (position() - parent->position()), to_parent * object().rotation()};
}

}  // namespace encerrado
