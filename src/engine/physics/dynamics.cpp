/*
 * Carries the dynamic bodies through a physics step in Bullet and hands the results back to the
 * game. Every body or piece of scenery in Bullet's world has an Actor, held in a map by serial.
 * The links point into bodies_ with raw pointers, so a link has to go before either of its actors
 * does. A step moves the scenery first, then loads the bodies, simulates and writes poses and
 * velocities back. Actors are made when a step needs them and dropped by forget, after which a
 * later step can build them afresh.
 */
#include "engine/physics/dynamics.h"

#include "engine/core/search.h"
#include "engine/physics/geometry.h"
#include "engine/physics/physics.h"

namespace encerrado::detail {
namespace {

// A step of 0.02 s is simulated as two of 0.01 s, with walls and contacts looked at after each.
constexpr int substeps = 2;
constexpr float seconds_to_fall_asleep = 0.5F;
constexpr float top_speed = 60;
/// Whatever touches something loses this share of its spin in a second, and so many radians a second besides.
/// A bottle would roll for ever otherwise.
constexpr float rolling_drag = 3;
constexpr float rolling_friction = 4;
/// Scenery that goes farther than this in a step was teleported, and throws nothing.
constexpr float longest_scenery_move = 0.4F;
constexpr float contact_distance = 0.002F;
/// A contact point is dropped when its two sides are this far apart. Older ones would drive a rolling thing along.
constexpr float contact_lifespan = 0.005F;
/// How far around a body scenery counts as near.
constexpr float neighbourhood = 0.1F;

// Bullet allocates these pools up front, so their size is paid for even by an empty world. When
// one is full, Bullet falls back on the heap.
btDefaultCollisionConstructionInfo small_pools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

// A root gives 0, its child 1, its grandchild 2. write_back sorts by this.
int depth_of(const Object& object) {
  return object.parent() ? depth_of(*object.parent()) + 1 : 0;
}

// report_contacts asks before write_back has stored the solver's result in the body, so a contact
// carries the speed of arrival and not that of the rebound.
Vec3 velocity_of(const Actor& actor) {
  return actor.body() ? actor.body()->velocity() : from_bullet(actor.rigid().getLinearVelocity());
}

}  // namespace

Dynamics::Dynamics(ColliderIndex& index, const CollisionFilter& filter, Meetings& contacts)
    : index_{index}, filter_{filter}, contacts_{contacts}, configuration_{small_pools()} {
  // This and the next are globals of Bullet's, so they hold for every Bullet world in the process.
  gDeactivationTime = seconds_to_fall_asleep;
  gContactBreakingThreshold = contact_lifespan;
  dispatcher_.setDispatcherFlags(0);  // contacts break at one distance, however small the body
  world_.getPairCache()->setOverlapFilterCallback(this);
  // Bullet now refreshes the boxes of active objects only, so follow_scenery updates the box of
  // whatever it moves.
  world_.setForceUpdateAllAabbs(false);
  btContactSolverInfo& solver = world_.getSolverInfo();
  solver.m_numIterations = 16;
  // Hits slower than 1 m/s do not bounce, which lets things come to rest.
  solver.m_restitutionVelocityThreshold = 1;
  solver.m_splitImpulsePenetrationThreshold = -0.003;  // what has sunk in is eased out, not shot out
  solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
}

// The maps are destroyed before world_, which is declared above them. Whatever was still
// registered would leave the world with dangling pointers.
Dynamics::~Dynamics() {
  for (const auto& [serial, link] : links_) world_.removeConstraint(link.constraint.get());
  for (const auto* actors : {&bodies_, &scenery_}) {
    for (const auto& [serial, actor] : *actors) world_.removeRigidBody(&actor->rigid());
  }
}

// One allowed pair of parts admits the two actors as wholes, and two pieces of scenery are always
// refused. An admitted pair stays in Bullet's cache while the boxes overlap. Removing a rigid body
// takes its pairs out as well.
bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const {
  const Actor& a = Actor::of(*static_cast<btCollisionObject*>(one->m_clientObject));
  const Actor& b = Actor::of(*static_cast<btCollisionObject*>(other->m_clientObject));
  if (!a.body() && !b.body()) return false;
  return std::ranges::any_of(a.parts(), [&](const Proxy* part) {
    return std::ranges::any_of(b.parts(), [&](const Proxy* against) { return filter_.allows(*part, *against); });
  });
}

// Null for an empty reference and for a body that has no actor, such as one not gathered yet.
Actor* Dynamics::actor_of(const Ref<Body>& body) const {
  const auto found = body ? bodies_.find(body->serial()) : bodies_.end();
  return found == bodies_.end() ? nullptr : found->second.get();
}

// A collider of a body takes the whole body's actor with it, since the shape was built from all
// the parts. For scenery, the sleepers nearby are woken before it goes, or they would hang in the
// air where it had held them up.
void Dynamics::forget(const Proxy& proxy) {
  if (proxy.body) forget(*proxy.body);
  const auto found = scenery_.find(proxy.collider.serial());
  if (found == scenery_.end()) return;
  wake_near(proxy, found->second->bounds());
  world_.removeRigidBody(&found->second->rigid());
  scenery_.erase(found);
}

void Dynamics::forget(const Body& body) {
  // The extracted node keeps the actor alive to the end of this function, while its links and its
  // rigid body are taken out of the world. It also keeps wake_near from visiting the body itself.
  const auto entry = bodies_.extract(body.serial());
  if (!entry) return;
  const Actor& actor = *entry.mapped();
  std::erase_if(links_, [&](const auto& numbered) {
    const Link& link = numbered.second;
    if (link.limb != &actor && link.parent != &actor) return false;
    world_.removeConstraint(link.constraint.get());
    return true;
  });
  for (const Proxy* part : actor.parts()) wake_near(*part, actor.bounds());
  world_.removeRigidBody(&actor.rigid());
}

// The order matters. Scenery goes first even if all bodies sleep, because its movement can wake
// them. Links need the actors that gather_bodies makes. Springs come after prepare, which sets the
// velocities outright and would wipe out their impulses.
void Dynamics::step(float seconds) {
  follow_scenery(seconds);
  if (!gather_bodies()) return;
  for_each_live<RagdollJoint>([this](const RagdollJoint& joint) { link(joint); });
  for (const auto& [serial, actor] : bodies_) prepare(*actor, seconds);
  for_each_live<SpringJoint>([&](const SpringJoint& spring) { pull(spring, seconds); });
  for (int i = 0; i < substeps; ++i) simulate(seconds / substeps);
  write_back();
}

void Dynamics::follow_scenery(float seconds) {
  // What moved in the last step stands still again unless it is found to have moved in this one.
  // Some of it may have been forgotten since, hence the lookup.
  for (const std::uint64_t serial : std::exchange(moving_scenery_, {})) {
    if (scenery_.contains(serial)) scenery_[serial]->rigid().setLinearVelocity({0, 0, 0});
  }
  if (bodies_.empty() && scenery_.empty()) return;
  for (const Proxy* proxy : index_.changed()) {
    if (proxy->trigger || proxy->dynamic()) continue;
    wake_near(*proxy, proxy->bounds);
    const auto found = scenery_.find(proxy->collider.serial());
    if (found == scenery_.end()) continue;
    btRigidBody& rigid = found->second->rigid();
    const btVector3 moved = proxy->pose.getOrigin() - rigid.getWorldTransform().getOrigin();
    // A teleported or reshaped piece is dropped here, and admit_scenery takes it in again at its
    // new place, without a velocity, once a body is near.
    if (moved.length() > longest_scenery_move || rigid.getCollisionShape() != proxy->shape.get()) {
      forget(*proxy);
      continue;
    }
    // The velocity lets Bullet push and carry what touches the scenery: 0.1 m in 0.02 s gives 5
    // m/s.
    rigid.setLinearVelocity(moved / seconds);
    rigid.setCenterOfMassTransform(proxy->pose);
    world_.updateSingleAabb(&rigid);
    moving_scenery_.push_back(found->first);
  }
}

// Only clears the sleep flag. The rigid body itself is activated later, in prepare.
void Dynamics::wake_near(const Proxy& scenery, const Bounds& bounds) {
  const Bounds near = grown(bounds, neighbourhood);
  for (const auto& [serial, actor] : bodies_) {
    const auto disturbed = [&](const Proxy* part) {
      return part->bounds.overlaps(near) && filter_.allows(*part, scenery);
    };
    if (std::ranges::any_of(actor->parts(), disturbed)) actor->body()->asleep_ = false;
  }
}

/// Returns whether any is awake.
bool Dynamics::gather_bodies() {
  // A body on a spring is kept awake, since the spring's own object may move without touching it.
  for_each_live<SpringJoint>([](const SpringJoint& spring) {
    if (spring.connected) spring.connected->asleep_ = false;
  });
  bool any_awake = false;
  for_each_live<Body>([&](Body& body) {
    if (body.kinematic()) return;
    // add_body clears the sleep flag, so a new body counts as awake just below.
    if (!bodies_.contains(body.serial())) add_body(body);
    any_awake = any_awake || !body.asleep_;
  });
  return any_awake;
}

void Dynamics::add_body(Body& body) {
  index_.catch_up();
  std::vector<Proxy*> solids;
  // Colliders under a nested body belong to that body and are left out, as are triggers and shapes
  // that are not convex. The list may end up empty, so later code checks parts() before asking for
  // part 0.
  for (const Ref<Collider>& collider : body.object().get_all_in_children<Collider>()) {
    Proxy& proxy = collider->proxy();
    if (proxy.leaf && !proxy.trigger && proxy.body == &body && proxy.shape->isConvex()) solids.push_back(&proxy);
  }
  const auto& actor = bodies_[body.serial()] = std::make_unique<Actor>(body, solids);
  world_.addRigidBody(&actor->rigid());
  body.asleep_ = false;
}

// Called for each live joint in every step that has a body awake, so a link that lacks an actor is
// simply tried again, and one that was dropped with its body is restored.
void Dynamics::link(const RagdollJoint& joint) {
  if (links_.contains(joint.serial())) return;
  const Actor* limb = actor_of(joint.get<Body>());
  const Actor* parent = actor_of(joint.parent);
  if (!limb || !parent) return;
  // Bullet measures the first frame against the second, so the limb comes first.
  auto constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      limb->rigid(), parent->rigid(), limb->from_centre_of_mass({}), parent->from_centre_of_mass(joint.rest()));
  // Only the angles are given limits. Bullet's linear limits start at zero, which pins the limb's
  // origin to the joint.
  constraint->setAngularLowerLimit(to_bullet(radians(joint.lowest)));
  constraint->setAngularUpperLimit(to_bullet(radians(joint.highest)));
  // The flag stops the two linked bodies from colliding with each other.
  world_.addConstraint(constraint.get(), true);
  links_.emplace(joint.serial(), Link{limb, parent, std::move(constraint)});
}

/// Hands Bullet what the game has done to the body since the last step.
void Dynamics::prepare(Actor& actor, float seconds) {
  Body& body = *actor.body();
  if (body.asleep_) return;
  btRigidBody& rigid = actor.rigid();
  // Bullet's own transform is kept unless the game has moved the object.
  if (std::exchange(body.displaced_, false)) actor.set_object_pose(body.object().pose());
  if (!rigid.isActive()) rigid.activate();

  // Dividing slows the spin without ever reversing it, however strong the damping: 50 over 0.02 s
  // halves it.
  Vec3 spin = body.angular_velocity_ / (1 + body.angular_damping * seconds);
  // The flag was set by report_contacts in an earlier step and is used up here. A spin of 10 rad/s
  // loses (3 * 10 + 4) * 0.02 = 0.68 in a step of 0.02 s.
  if (std::exchange(actor.touching, false)) {
    spin = move_towards(spin, Vec3{0}, (rolling_drag * length(spin) + rolling_friction) * seconds);
  }
  // Caps the length and keeps the direction: 80 m/s becomes 60, while 30 stays as it is.
  const Vec3 velocity = move_towards(Vec3{0}, body.velocity_, top_speed);
  rigid.setLinearVelocity(to_bullet(velocity / (1 + body.linear_damping * seconds)));
  rigid.setAngularVelocity(to_bullet(spin));
  rigid.setGravity(to_bullet(body.gravity_ ? physics::gravity : Vec3{0}));
  rigid.setFriction(body.friction);
  rigid.setRestitution(body.bounce);
  // Has to follow the velocity set above, from which it works out how far to look.
  admit_scenery(actor, seconds);
}

void Dynamics::admit_scenery(const Actor& actor, float seconds) {
  if (actor.parts().empty()) return;
  // At 10 m/s and 0.02 s this is 0.2 + 0.1 = 0.3 m around the body. Scenery has to be in Bullet's
  // world before the body reaches it.
  const float range = static_cast<float>(actor.rigid().getLinearVelocity().length()) * seconds + neighbourhood;
  for (Proxy* proxy : index_.within(grown(actor.bounds(), range), filter_.met_by(actor.part(0).layer), Kinds::solids)) {
    if (proxy->dynamic() || scenery_.contains(proxy->collider.serial())) continue;
    const auto& scenery = scenery_[proxy->collider.serial()] = std::make_unique<Actor>(*proxy);
    world_.addCollisionObject(&scenery->rigid());
  }
}

void Dynamics::pull(const SpringJoint& spring, float seconds) {
  const Actor* actor = actor_of(spring.connected);
  if (!actor) return;
  btRigidBody& rigid = actor->rigid();
  const btVector3 anchor = to_bullet(spring.connected->object().to_world(spring.connected_anchor));
  const btVector3 arm = anchor - rigid.getCenterOfMassPosition();
  // Solved for the end of the step, which keeps a stiff spring on a light body stable.
  const btScalar resistance = spring.damper + spring.spring * seconds;
  const btVector3 force =
      (to_bullet(spring.position()) - anchor) * spring.spring - rigid.getVelocityInLocalPoint(arm) * resistance;
  // A zero force has no direction to normalize below.
  if (force.fuzzyZero()) return;
  // The speed that the anchor gains along the force for each unit of impulse. With a spring of 10,
  // a damper of 0.2 and 0.02 s, resistance is 0.4. A give of 100 then divides the impulse by 1.8,
  // while a heavy body gets nearly the plain force times time.
  const btScalar give = rigid.computeImpulseDenominator(anchor, force.normalized());
  rigid.applyImpulse(force * (seconds / (1 + seconds * resistance * give)), arm);
  rigid.activate();
}

void Dynamics::simulate(float seconds) {
  std::vector<std::pair<Actor*, Vec3>> starts;
  for (const auto& [serial, actor] : bodies_) {
    if (actor->parts().empty()) continue;
    starts.emplace_back(actor.get(), from_bullet(actor->rigid().getCenterOfMassPosition()));
  }
  // With no substeps allowed, Bullet advances by exactly the time given instead of saving it up
  // for fixed ticks.
  world_.stepSimulation(seconds, 0);
  for (const auto& [actor, from] : starts) stop_at_walls(*actor, from);
  report_contacts();
}

/// Keeps a body's centre from crossing a surface between two looks. The contact that follows does the rest.
void Dynamics::stop_at_walls(Actor& actor, Vec3 from) {
  btTransform pose = actor.rigid().getWorldTransform();
  const Vec3 way = from_bullet(pose.getOrigin()) - from;
  // Short moves are left to Bullet's own contacts.
  if (length(way) < std::max(actor.core() / 2, contact_distance)) return;
  const Ray ray{from, normalized(way)};
  const Proxy& part = actor.part(0);
  const float clearance = actor.core() * 0.8F;
  float free = length(way);
  for (Proxy* proxy : index_.along(ray, 0, free + clearance, filter_.met_by(part.layer), Kinds::solids)) {
    if (proxy->dynamic() || !filter_.allows(part, *proxy)) continue;
    // With a core of 0.1 the clearance is 0.08. If the centre moved 0.3 and the ray meets a wall
    // at 0.2, free becomes 0.12. Each hit shortens the reach for the proxies after it, so the
    // nearest surface decides.
    if (const auto hit = pierce(ray, free + clearance, *proxy)) free = std::max(0.0F, hit->distance - clearance);
  }
  if (free == length(way)) return;
  // Turn and velocity are kept, so the body goes on pressing towards the wall in the next substep.
  pose.setOrigin(to_bullet(ray.at(free)));
  actor.rigid().setCenterOfMassTransform(pose);
}

void Dynamics::report_contacts() {
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    Actor& a = Actor::of(*manifold.getBody0());
    Actor& b = Actor::of(*manifold.getBody1());
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      Collider& first = a.part(point.m_index0).collider;
      Collider& second = b.part(point.m_index1).collider;
      // A contact lasts for as long as Bullet keeps its point, so a thing that rocks does not land again and again.
      const bool pressing = point.getDistance() <= contact_distance || point.getAppliedImpulse() > 0;
      // A pair begins only when pressed, but then outlives small gaps: at 0.004 m without an
      // impulse it goes on if already known, and does not start otherwise.
      if (!pressing && !contacts_.has(first, second)) continue;
      a.touching = b.touching = true;
      contacts_.confirm({first, second, from_bullet(point.getPositionWorldOnB()), from_bullet(point.m_normalWorldOnB),
                         velocity_of(b) - velocity_of(a)});
    }
  }
}

void Dynamics::write_back() {
  // Parents first: moving one displaces the bodies below it, which are then put back.
  std::vector<Actor*> actors;
  for (const auto& [serial, actor] : bodies_) actors.push_back(actor.get());
  // The serial settles ties, so bodies of equal depth are written in the same order in every run.
  std::ranges::sort(actors, {}, [](const Actor* actor) {
    return std::pair{depth_of(actor->body()->object()), actor->body()->serial()};
  });
  for (const Actor* actor : actors) {
    Body& body = *actor->body();
    const btRigidBody& rigid = actor->rigid();
    // A sleeping body is written only if a parent's move has carried it off.
    if (rigid.isActive() || body.displaced_) body.object().set_pose(actor->object_pose());
    // Cleared after set_pose, so that prepare does not take this step's own moves for the game's.
    body.displaced_ = false;
    body.asleep_ = !rigid.isActive();
    body.velocity_ = body.asleep_ ? Vec3{0} : from_bullet(rigid.getLinearVelocity());
    body.angular_velocity_ = body.asleep_ ? Vec3{0} : from_bullet(rigid.getAngularVelocity());
  }
}

}  // namespace encerrado::detail
