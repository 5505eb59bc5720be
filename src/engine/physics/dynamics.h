#pragma once

#include <map>

#include "engine/physics/actor.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/collision_filter.h"
#include "engine/physics/meetings.h"

namespace encerrado {
class RagdollJoint;
class SpringJoint;
}  // namespace encerrado

namespace encerrado::detail {

/// Moves the dynamic bodies. Bullet's world holds those and only the scenery that they have come near, and it is not
/// stepped while they all sleep.
class Dynamics : btOverlapFilterCallback {
public:
  Dynamics(ColliderIndex& index, const CollisionFilter& filter, Meetings& contacts);
  ~Dynamics() override;

  void step(float seconds);
  /// The collider is going, or is no longer what it was. What is still there is made anew when it is needed.
  void forget(const Proxy& proxy);
  void forget(const Body& body);

private:
  struct Link {
    const Actor* limb;
    const Actor* parent;
    std::unique_ptr<btTypedConstraint> constraint;
  };

  bool needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const override;

  void follow_scenery(float seconds);
  void wake_near(const Proxy& scenery, const Bounds& bounds);
  bool gather_bodies();
  void add_body(Body& body);
  void link(const RagdollJoint& joint);
  void prepare(Actor& actor, float seconds);
  void admit_scenery(const Actor& actor, float seconds);
  void pull(const SpringJoint& spring, float seconds);
  void simulate(float seconds);
  void stop_at_walls(Actor& actor, Vec3 from);
  void report_contacts();
  void write_back();
  Actor* actor_of(const Ref<Body>& body) const;

  ColliderIndex& index_;
  const CollisionFilter& filter_;
  Meetings& contacts_;

  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};

  // By the serial of the body, the collider and the joint: an order that is the same in every run.
  std::map<std::uint64_t, std::unique_ptr<Actor>> bodies_;
  std::map<std::uint64_t, std::unique_ptr<Actor>> scenery_;
  std::map<std::uint64_t, Link> links_;
  std::vector<std::uint64_t> moving_scenery_;
};

}  // namespace encerrado::detail
