/*
 * Runs agents and path queries over a mesh made from the layers for floors and walls, in one scene
 * that the fixture builds for each test. Tests add what they need, call wake(), and then set a
 * destination and let time run. The doorway, the low hole and the gallery give routes whose
 * lengths and heights can be worked out by hand.
 */
#include "engine/navigation/nav_agent.h"
#include "support/scenery.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

const Layer floors{"Floors"};
const Layer walls{"Walls"};

/// A wall along x with a doorway at x = 5 and a low hole at x = 0; behind it, stairs up to a gallery.
class NavigationTest : public WorldTest {
public:
  // The members below are made before this body runs, so the mesh exists before its scenery and
  // can't gather it while being made.
  NavigationTest() {
    floor_slab(floors);
    // The pieces leave gaps from -0.6 to 0.6 and from 4.4 to 5.6. The lintel then closes both
    // above 2.2, and the last block lowers the first gap to 1.3.
    for (const auto& [from, to] : {std::pair{-20.0F, -0.6F}, {0.6F, 4.4F}, {5.6F, 20.0F}}) {
      block({from, 0, 2}, {to, 3, 2.2F}, walls);
    }
    block({-20, 2.2F, 2}, {20, 3, 2.2F}, walls);
    block({-0.6F, 1.3F, 2}, {0.6F, 3, 2.2F}, walls);
    // Climbs from z = 5 to z = 9, where its top meets that of the gallery's slab at 3.265.
    ramp({-8, 0, 5}, 4, 3.265F, floors);
    block({-9, 3.065F, 9}, {3, 3.265F, 12}, floors);
  }

  // Must stay above agent, which is made from it.
  NavMesh& mesh = make<NavMesh>({}, NavSettings{.floors = floors, .obstacles = walls});
  NavAgent& agent = make<NavAgent>({}, mesh);
  const Vec3 gallery{2, 3.265F, 10};

  bool arrives(float limit) {
    return run_until([&] { return agent.remaining_distance() <= agent.stopping_distance; }, limit);
  }
};

TEST_F(NavigationTest, AnAgentGoesThroughTheDoorwayAndUpTheStairsWithItsFeetOnTheFloor) {
  wake();
  ASSERT_TRUE(agent.set_destination(gallery + axis::up));
  const float way = agent.remaining_distance();
  EXPECT_GT(way, 30);
  Vec3 last = agent.position();
  ASSERT_TRUE(run_until(
      [&] {
        // The exchange yields the place from the call before and stores the current one, which the
        // next two checks use: nothing at head height, and floor close under the feet.
        EXPECT_LT(distance(std::exchange(last, agent.position()), agent.position()), 0.1F);
        EXPECT_THAT(physics::overlap_sphere(last + axis::up * 1.5F, 0.15F), testing::IsEmpty());
        EXPECT_TRUE(physics::raycast({last + axis::up * 0.05F, axis::down}, 0.1F));
        return agent.remaining_distance() == 0;
      },
      way / agent.speed + 1.5F));
  EXPECT_THAT(agent.position(), IsNear(gallery, 0.03F));
  // The ramp comes up at x = -8, so the last stretch to the gallery's point runs towards +x.
  EXPECT_GT(agent.object().forward().x, 0.9F);
}

TEST_F(NavigationTest, AnAgentStopsResumesKeepsItsDistanceAndWarps) {
  wake();
  agent.stopping_distance = 1;
  agent.set_destination({0, 0, -10});
  run_for(1);
  agent.stopped = true;
  run_for(0.5F);
  // Taken half a second after the stop, which leaves room for slowing down.
  const Vec3 halted = agent.position();
  run_for(1);
  EXPECT_EQ(agent.position(), halted);
  agent.stopped = false;
  ASSERT_TRUE(arrives(4));
  run_for(1);
  EXPECT_THAT(agent.position(), IsNear({0, 0, -9}, 0.05F));

  EXPECT_FALSE(agent.set_destination({0, 9, 0}));
  agent.set_destination(Vec3{0});
  agent.warp(gallery + axis::up * 0.5F);
  run_for(1);
  // The warp also drops the destination set just before, or the agent would have walked off again,
  // and it settles from half a unit up onto the floor.
  EXPECT_THAT(agent.position(), IsNear(gallery));
}

TEST_F(NavigationTest, AnObstacleBarsTheWayUntilItIsSwitchedOff) {
  // Two units wide, so it covers the whole doorway of 1.2.
  auto& barrier = make<NavObstacle>({5, 1, 2}, Vec3{2});
  barrier.set_enabled(false);
  wake();
  agent.set_destination({5, 0, 6});
  run_for(0.2F);
  barrier.set_enabled(true);
  run_for(5);
  EXPECT_LT(agent.position().z, 2);
  EXPECT_FALSE(mesh.path(Vec3{0}, {5, 0, 6}).complete);

  barrier.set_enabled(false);
  run_for(5);
  // No new destination is set: the agent takes up its old one once the way is open.
  EXPECT_THAT(agent.position(), IsNear({5, 0, 6}, 0.03F));
}

TEST_F(NavigationTest, WhatAnAgentCarriesSetsOffTriggersOnItsWayAsABodyWould) {
  struct Zone : Component {
    int entered = 0;
    int left = 0;
    void on_trigger_enter(Collider& /*other*/) override { ++entered; }
    void on_trigger_exit(Collider& /*other*/) override { ++left; }
  };
  auto& doorway = make<BoxCollider>({5, 1, 2.1F}, Vec3{1, 2, 0.4F}).set_trigger(true).object().add<Zone>();
  agent.object().add<CapsuleCollider>(0.3F, 1.8F, Vec3{0, 0.9F, 0});
  wake();
  agent.set_destination({5, 0, 6});
  ASSERT_TRUE(run_until([&] { return doorway.entered > 0; }, 4));
  // The capsule is still in the doorway, but it counts as a visitor only while the agent walks it,
  // so the exit is told.
  agent.set_enabled(false);
  run_for(0.1F);
  EXPECT_EQ(doorway.left, 1) << "a collider that nothing walks is scenery";
}

TEST_F(NavigationTest, ALowerWalkerHasAMeshOfItsOwnAndSamplingKeepsToItsReach) {
  auto& crawler = make<NavMesh>({}, NavSettings{.floors = floors, .obstacles = walls, .radius = 0.36F, .height = 1.1F});
  wake();
  // The crawler, 1.1 high, fits under the 1.3 of the hole and goes straight. The taller walker
  // must go round by the doorway, about 10.8 through its middle and a little less when it cuts the
  // corner.
  EXPECT_NEAR(crawler.path(Vec3{0}, {0, 0, 4}).length(), 4, 0.1F);
  EXPECT_GT(mesh.path(Vec3{0}, {0, 0, 4}).length(), 9);
  EXPECT_THAT(mesh.sample({2, 2.5F, 10}, 1).value(), IsNear(gallery, 0.1F));
  EXPECT_THAT(mesh.sample({2, 0.9F, 10}, 1).value(), IsNear({2, 0, 10}, 0.1F));
  // From 1.6 the floor is 1.6 away and the gallery 1.665, both beyond the reach of 1; the samples
  // above are 0.765 and 0.9 away.
  EXPECT_FALSE(mesh.sample({2, 1.6F, 10}, 1));
}

}  // namespace
}  // namespace encerrado
