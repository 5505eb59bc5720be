/*
 * Checks casts, overlaps, triggers, contacts, joints and moving bodies against results worked out
 * by hand. Tests build shapes with make, block or box, call wake() or let time run, and then query
 * the world or read what a Witness has recorded. Tests that go through several cases call
 * relaunch() so that each starts in a fresh world.
 */
#include "support/scenery.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness : Component {
  std::vector<std::string> events;
  int stays = 0;
  float hardest_blow = 0;

  void on_trigger_enter(Collider& other) override { events.push_back("enter " + other.object().name()); }
  void on_trigger_stay(Collider& /*other*/) override { ++stays; }
  void on_trigger_exit(Collider& other) override { events.push_back("exit " + other.object().name()); }
  void on_contact_enter(const Contact& contact) override {
    events.push_back("touch " + contact.other().name());
    hardest_blow = std::max(hardest_blow, length(contact.relative_velocity));
  }
  // Empties the list, so each comparison covers what happened since the last one; the count of
  // stays runs on.
  std::vector<std::string> take() { return std::exchange(events, {}); }
};

class PhysicsTest : public WorldTest {
public:
  static Body& box(Vec3 position, Vec3 size, Motion motion = Motion::dynamic) {
    return make<BoxCollider>(position, size).object().add<Body>(motion);
  }
};

TEST_F(PhysicsTest, CastsMeetEveryKindOfShapeAndIgnoreOneThatTheyStartIn) {
  const std::vector<Vec3> corners{{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 1}};
  // Each shape has its front at z = -1. Doubled in scale and placed at z = 10 they all present it
  // at z = 8, so one expected point and normal serves for every kind.
  const std::vector<Shape> shapes{shape::Box{Vec3{2}}, shape::Sphere{1}, shape::Capsule{0.3F, 2, shape::Along::z},
                                  shape::Hull{corners},
                                  std::make_shared<CollisionMesh>(CollisionMesh{corners, {0, 1, 2}})};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.index());
    relaunch();
    Object& target = make<Collider>({0, 0, 10}, shape, Vec3{0}).object().set_local_scale(Vec3{2});
    wake();
    // The direction is three units long on purpose: distances must still be in world units, so a
    // reach of 7.9 falls short of the face at 8.
    const Ray ray{Vec3{0}, axis::forward * 3.0F};
    for (const auto& hit : {physics::raycast(ray), physics::sphere_cast(ray, 0.5F)}) {
      ASSERT_TRUE(hit);
      EXPECT_THAT(hit->point, IsNear({0, 0, 8}, 0.01F));
      EXPECT_THAT(hit->normal, IsNear(axis::back, 0.02F));
    }
    EXPECT_FALSE(physics::raycast(ray, 7.9F));
    EXPECT_FALSE(physics::raycast({{0, 0, 9}, axis::forward}));
    EXPECT_FALSE(physics::sphere_cast({{0, 0, 7.8F}, axis::forward}, 0.5F));
    target.move_by({5, 0, 0});
    // No frame has run since the move, so queries must see the new place at once.
    EXPECT_FALSE(physics::raycast(ray));
  }
}

TEST_F(PhysicsTest, QueriesFollowLayersTriggersAndSwitches) {
  const Layer glass{"Glass"};
  Collider& zone = block({-1, -1, 1}, {1, 1, 2}).set_trigger(true);
  Collider& pane = block({-1, -1, 3}, {1, 1, 4}, glass);
  Collider& wall = block({-1, -1, 5}, {1, 1, 6});
  wake();
  const auto first = [](LayerMask layers, Triggers triggers) {
    return physics::linecast(Vec3{0}, {0, 0, 9}, layers, triggers).value().collider.get();
  };
  EXPECT_EQ(first(LayerMask::all(), Triggers::hit), &zone);
  EXPECT_EQ(first(LayerMask::all(), Triggers::ignore), &pane);
  EXPECT_EQ(first(~LayerMask{glass}, Triggers::ignore), &wall);
  EXPECT_TRUE(physics::line_is_blocked(Vec3{0}, {0, 0, 9}, glass, Triggers::ignore));
  EXPECT_FALSE(physics::line_is_blocked(Vec3{0}, {0, 0, 2.9F}, glass, Triggers::ignore));
  EXPECT_FALSE(physics::line_is_blocked(Vec3{0}, {0, 0, 9}, LayerMask{}, Triggers::hit));
  EXPECT_EQ(physics::sphere_cast_all({}, 0.2F).size(), 3U);
  EXPECT_THAT(physics::overlap_sphere({0, 0, 4.5F}, 0.6F), ElementsAre(&pane, &wall));
  // The nearest edge of the pane is about 0.71 away, though boxes drawn around the two would
  // overlap.
  EXPECT_THAT(physics::overlap_sphere({1.5F, 1.5F, 3.5F}, 0.6F), IsEmpty());

  wall.object().set_layer(glass);
  pane.object().set_active(false);
  // Both the new layer and the switched-off pane count at once, without a frame in between.
  EXPECT_EQ(first(glass, Triggers::hit), &wall);
}

TEST_F(PhysicsTest, TriggersNeedARealOverlapAndTellBothSides) {
  auto& zone = make<SphereCollider>({}, 1.0F).set_trigger(true).object().set_name("Zone").add<Witness>();
  block(Vec3{-0.1F}, Vec3{0.1F});  // scenery sets nothing off
  // The hand's nearest corner is at 0.8 on every axis, 1.39 from the middle of a zone of radius 1:
  // inside its bounding box but outside the sphere. At 0.5 the corner is 0.69 away and overlaps.
  Object& visitor = make<Body>(Vec3{0.9F}, Motion::kinematic).object();
  Collider& hand = visitor.add_child("Hand").add<BoxCollider>(Vec3{0.2F});
  auto& carrier = visitor.add<Witness>();
  run_for(0.1F);
  EXPECT_THAT(zone.take(), IsEmpty());

  visitor.set_position(Vec3{0.5F});
  run_for(0.2F);
  EXPECT_THAT(zone.take(), ElementsAre("enter Hand"));
  // The collider sits on the child, but the Witness beside the Body on the parent hears of it.
  EXPECT_THAT(carrier.take(), ElementsAre("enter Zone"));
  EXPECT_GE(zone.stays, 8);

  hand.set_enabled(false);
  run_for(0.1F);
  hand.set_enabled(true);
  run_for(0.1F);
  zone.object().move_by({9, 0, 0});
  run_for(0.1F);
  // Switching the hand off tells no exit, though switching it on again tells a new enter. The one
  // exit comes from the zone moving away.
  EXPECT_THAT(zone.take(), ElementsAre("enter Hand", "exit Hand"));
}

TEST_F(PhysicsTest, SmallThingsThrownAtAThinFloorLandAndFallAsleep) {
  const auto throw_things = [this] {
    relaunch();
    block({-60, -0.02F, -60}, {60, 0, 60});
    // The fixed seed makes both runs throw alike, so the exact comparison at the end tests that
    // the simulation repeats itself.
    Random random{7};
    Refs<Body> things;
    for (int i = 0; i < 45; ++i) {
      const std::vector<Shape> shapes{
          shape::Box{{0.03F, 0.008F, 0.09F}}, shape::Sphere{0.02F}, shape::Capsule{0.04F, 0.3F},
          shape::Hull{{{-0.05F, -0.01F, -0.03F}, {0.05F, -0.01F, -0.03F}, {0, -0.01F, 0.06F}, {0, 0.02F, 0}}}};
      const std::div_t row_and_column = std::div(i, 7);  // in rows of seven
      // Item 10, for example, is in row 1 and column 3, at x = 18 and z = 6.
      const Vec3 place{static_cast<float>(row_and_column.rem * 6), 1.5F, static_cast<float>(row_and_column.quot * 6)};
      Object& thing = make<Collider>(place, shapes[static_cast<std::size_t>(i % 4)], Vec3{0}).object();
      things.emplace_back(thing.set_euler(random.inside_sphere(180)).add<Body>(Motion::dynamic, 0.1F));
      // At 30 units a second a thing crosses the floor's 0.02 in under a millisecond, so checking
      // for overlap at each step's end would miss it.
      things.back()->set_velocity(random.inside_sphere(2) + axis::down * random.range(0, 30));
      things.back()->set_angular_velocity(random.inside_sphere(4));
    }
    run_for(7);
    std::vector<Vec3> places;
    for (const Ref<Body>& thing : things) {
      EXPECT_TRUE(thing->asleep()) << fmt::format("shape {} at {} moves {} and spins {}",
                                                  thing->get<Collider>()->shape().index(), thing->position(),
                                                  thing->velocity(), thing->angular_velocity());
      EXPECT_NEAR(thing->position().y, 0.022F, 0.02F);
      places.push_back(thing->position());
    }
    return places;
  };
  EXPECT_EQ(throw_things(), throw_things());
}

TEST_F(PhysicsTest, ASleeperFallsWhenItsShelfGoesAndTellsOfEachLanding) {
  floor_slab().object().set_name("Floor");
  Object& shelf = block({-1, 1.9F, -1}, {1, 2, 1}).object().set_name("Shelf");
  Body& jar = box({0, 2.2F, 0}, Vec3{0.2F});
  // Without bounce each landing is a single touch, as the list below expects.
  jar.bounce = 0;
  auto& witness = jar.object().add<Witness>();
  ASSERT_TRUE(run_until([&] { return jar.asleep(); }, 2));
  shelf.destroy();
  run_for(2);
  EXPECT_THAT(witness.take(), ElementsAre("touch Shelf", "touch Floor"));
  // A fall of 2 units from rest ends at the square root of 2 * 9.81 * 2, about 6.26.
  EXPECT_NEAR(witness.hardest_blow, std::sqrt(2 * 9.81F * 2), 0.3F);

  jar.object().set_position({5, 1, 0});
  run_for(2);
  EXPECT_THAT(jar.position(), IsNear({5, 0.1F, 0}, 0.03F));
}

TEST_F(PhysicsTest, ABodyRidesALiftAndPassesWhatItDoesNotMeet) {
  const Layer ghost{"Ghost"};
  // Works on a pair of layers, whereas ignore_collision below works on a pair of colliders; either
  // must let a body fall through the lift.
  physics::set_layers_collide(ghost, Layer{}, false);
  Collider& lift = block({-3, -0.2F, -3}, {3, 0, 3});
  const Body& rider = box({0, 0.1F, 0}, Vec3{0.2F});
  const Body& haunt = box({1, 0.1F, 0}, Vec3{0.2F});
  const Body& outcast = box({2, 0.1F, 0}, Vec3{0.2F});
  haunt.object().set_layer(ghost);
  physics::ignore_collision(*outcast.get<Collider>(), lift);
  run_for(1);
  for (int i = 0; i < 60; ++i) {
    lift.object().move_by({0, 2 * frame_time, 0});
    run_frames(1);
  }
  run_for(1);
  EXPECT_THAT(rider.position(), IsNear({0, 2.1F, 0}, 0.15F));
  EXPECT_LT(haunt.position().y, -5);
  EXPECT_LT(outcast.position().y, -5);
}

TEST_F(PhysicsTest, ALimbOnASpringHangsTogetherAndKeepsToItsLimits) {
  for (const float push : {1.0F, -1.0F}) {
    relaunch();
    Body& trunk = make<BoxCollider>({0, 5, 0}, Vec3{3}).object().add<Body>(Motion::dynamic, 50.0F);
    // The limb hangs from the middle of the trunk's underside, 1.5 below its centre, and the joint
    // must hold it there while it is pushed.
    Object& limb = trunk.object().add_child("Limb", {0, -1.5F, 0});
    limb.add<CapsuleCollider>(0.1F, 1.0F, Vec3{0, -0.5F, 0});
    limb.add<Body>().set_gravity(false);
    limb.add<RagdollJoint>(trunk, Vec3{-10, 0, 0}, Vec3{70, 0, 0});
    auto& hook = make<SpringJoint>({0, 6.5F, 0});
    // The trunk's weight of 50 * 9.81 = 490.5 stretches this by 0.5, which is why it comes to rest
    // at 4.5. The limb has no gravity and adds nothing.
    hook.spring = 981;
    hook.damper = 300;
    hook.connect_here(trunk);
    for (int i = 0; i < 240; ++i) {
      limb.get<Body>()->add_velocity(axis::back * push * 0.05F);
      run_frames(1);
    }
    EXPECT_NEAR(trunk.position().y, 4.5F, 0.05F);
    EXPECT_THAT(limb.local_position(), IsNear({0, -1.5F, 0}, 0.01F));
    // Angles read back from 0 up to 360, so the difference from 0 turns 350 into -10 before it is
    // compared.
    EXPECT_NEAR(angle_difference(0, limb.local_euler().x), push > 0 ? 70 : -10, 2);
  }
}

TEST_F(PhysicsTest, AnExplosionThrowsLooseThingsOutwards) {
  const Body& near = box({1, 0, 0}, Vec3{0.2F});
  const Body& far = box({0, 0, 5}, Vec3{0.2F});
  const Body& fixed = box({0, 1, 0}, Vec3{0.2F}, Motion::kinematic);
  wake();
  physics::explode(Vec3{0}, 4, 8);
  // The push fades with distance: 8 * (1 - 1 / 4) = 6 at one unit of a reach of 4. The far box
  // lies beyond that reach, and the kinematic one is within it but is not moved.
  EXPECT_THAT(near.velocity(), IsNear({6, 0, 0}));
  EXPECT_EQ(far.velocity(), Vec3{0});
  EXPECT_EQ(fixed.velocity(), Vec3{0});
}

}  // namespace
}  // namespace encerrado
