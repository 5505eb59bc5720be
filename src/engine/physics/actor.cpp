#include "engine/physics/actor.h"

namespace encerrado::detail {
namespace {

/// Nothing turns more easily than a thing of this radius would: a key's true inertia makes it spin and shiver.
constexpr float least_gyration = 0.03F;
constexpr float resting_speed = 0.08F;
constexpr float resting_spin = 0.7F;

}  // namespace

Actor::Actor(Body& body, const std::vector<Proxy*>& solids) : body_{body}, parts_{solids} {
  const btTransform to_local = to_bullet(body.object().pose()).inverse();
  Bounds extent = solids.empty() ? Bounds::around(Vec3{0}, Vec3{0}) : Bounds{};
  for (const Proxy* solid : solids) extent.include(bounds_of(*solid->shape, to_local * solid->pose));
  origin_.setOrigin(to_bullet(-extent.centre()));
  for (const Proxy* solid : solids) {
    shapes_.push_back(solid->shape);
    compound_.addChildShape(origin_ * to_local * solid->pose, solid->shape.get());
  }

  const Vec3 size = extent.size();
  const Vec3 square = size * size;
  const Vec3 gyration = Vec3{square.y + square.z, square.x + square.z, square.x + square.y} / 12.0F;
  const Vec3 inertia = body.mass() * glm::max(gyration, least_gyration * least_gyration);
  core_ = std::min({size.x, size.y, size.z}) / 2;

  rigid_ = std::make_unique<btRigidBody>(body.mass(), nullptr, &compound_, to_bullet(inertia));
  rigid_->setUserPointer(this);
  rigid_->setFlags(BT_DISABLE_WORLD_GRAVITY);
  rigid_->setSleepingThresholds(resting_speed, resting_spin);
  set_object_pose(body.object().pose());
}

Actor::Actor(Proxy& scenery) : parts_{&scenery}, shapes_{scenery.shape} {
  rigid_ = std::make_unique<btRigidBody>(0, nullptr, scenery.shape.get());
  rigid_->setUserPointer(this);
  // Kinematic, so that the solver sees its velocity; asleep, so that Bullet leaves that velocity to us.
  rigid_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  rigid_->forceActivationState(ISLAND_SLEEPING);
  // Bullet multiplies the two sides' values, so a body's own are what count.
  rigid_->setFriction(1);
  rigid_->setRestitution(1);
  rigid_->setCenterOfMassTransform(scenery.pose);
}

Proxy& Actor::part(int index) const {
  const auto wanted = static_cast<std::size_t>(index);
  return *parts_[wanted < parts_.size() ? wanted : 0];
}

}  // namespace encerrado::detail
