/*
 * Walks a character controller over steps, slopes, seams, a moving cabin and a swinging door. The
 * Stroller turns a pace and gravity into one move for each physics step, and the tests read its
 * position afterwards. That position is the middle of a body 2 high, so feet on a floor at 0 read
 * as y = 1.
 */
#include "support/scenery.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

/// Walks at a steady pace, under gravity.
struct Stroller : Component {
  Vec3 pace{0};
  float fall = 0;
  int steps_in_the_air = 0;

  void on_physics_step() override {
    auto& controller = *get<CharacterController>();
    // On the ground the fall restarts from nought, but one step of gravity is still added, so that
    // each move also presses down.
    fall = (controller.grounded() ? 0 : fall) + physics::gravity.y * clock::delta();
    controller.move((pace + axis::up * fall) * clock::delta());
    // Asked again after the move, since the move decides whether it stands on something.
    if (!controller.grounded()) ++steps_in_the_air;
  }
};

class CharacterControllerTest : public WorldTest {
public:
  static Stroller& stroller(Vec3 feet, Vec3 pace) {
    Stroller& made = make<CharacterController>(feet + axis::up).object().add<Stroller>();
    made.pace = pace;
    return made;
  }

  static void staircase(Vec3 foot, int steps, float rise, float tread) {
    for (int i = 0; i < steps; ++i) {
      const auto n = static_cast<float>(i);
      // Every step reaches back to z = 30, so the higher ones lie over the lower and the top goes
      // on as a platform. Twelve steps of 0.2 end at 2.4.
      block(foot + Vec3{-1, 0, n * tread}, foot + Vec3{1, (n + 1) * rise, 30});
    }
  }
};

TEST_F(CharacterControllerTest, ClimbsStepsAndSlopesWithinItsLimitsAndNoOthers) {
  struct Case {
    const char* name;
    std::function<void()> build;
    float speed;
    float height;
  };
  // The rise is 2 in either case, so a run of 2 gives 45 degrees and a run of 1 gives 63.
  const auto slope = [](float run) {
    ramp({0, 0, 1}, run, 2);
    block({-1, 0, 1 + run}, {1, 2, 30});
  };
  const auto mesh_slope = [] {
    // The two triangles are wound opposite ways, so climbing them can't depend on which side a
    // face is turned to.
    make<MeshCollider>({}, std::make_shared<CollisionMesh>(
                               CollisionMesh{{{-1, 0, 1}, {1, 0, 1}, {-1, 2, 5}, {1, 2, 5}}, {0, 1, 2, 1, 2, 3}}));
    block({-1, 0, 5}, {1, 2, 30});
  };
  const std::vector<Case> cases{
      {"highest step", [] { staircase({0, 0, 1}, 1, 0.3F, 1); }, 4.5F, 0.3F},
      {"highest step at a creep", [] { staircase({0, 0, 1}, 1, 0.3F, 1); }, 0.5F, 0.3F},
      {"too high a step", [] { staircase({0, 0, 1}, 1, 0.34F, 1); }, 4.5F, 0},
      {"steep stairs", [] { staircase({0, 0, 1}, 12, 0.2F, 0.22F); }, 4.5F, 2.4F},
      {"45 degrees", [&] { slope(2); }, 4.5F, 2},
      {"63 degrees", [&] { slope(1); }, 4.5F, 0},
      {"triangles", mesh_slope, 4.5F, 2},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    relaunch();
    floor_slab();
    one.build();
    Stroller& walker = stroller({0, 0, 0}, axis::forward * one.speed);
    run_for(3);
    EXPECT_NEAR(walker.position().y - 1, one.height, 0.01F);
    // Getting up is not enough; it must also keep nine tenths of its pace, 12.15 units in 3 s at
    // 4.5.
    if (one.height > 0) EXPECT_GT(walker.position().z, one.speed * 3 * 0.9F);

    walker.pace = -walker.pace;
    // A little longer than the way out, to be back on the floor. The count of steps in the air
    // covers both ways, so it must follow stairs and slopes down without hopping off.
    run_for(3.2F);
    EXPECT_NEAR(walker.position().y, 1, 0.01F);
    EXPECT_LE(walker.steps_in_the_air, 1);
  }
}

TEST_F(CharacterControllerTest, SlidesAlongSeamsAtFullPaceAndStandsStillInACornerAndOnASlope) {
  // Floor and wall are laid in tiles one unit long, so the walker crosses a seam at every unit.
  for (float z = -1; z < 12; ++z) {
    block({-5, -0.2F, z}, {5, 0, z + 1});
    block({0.35F, 0, z}, {0.55F, 3, z + 1});
  }
  block({-3, 0, 10}, {3, 3, 10.2F}).object().set_euler({0, 30, 0});
  ramp({-10, -1, 0}, 4, 3);
  const Stroller& walker = stroller({-0.1F, 0, 0}, {3, 0, 3});
  const Stroller& idler = stroller({-10, 1, 2}, Vec3{0});
  run_for(2);
  // The wall takes the sideways half of the pace and must leave the other whole: 3 a second for 2
  // s is z = 6.
  EXPECT_THAT(walker.position(), IsNear({0, 1, 6}, 0.07F));

  // Another 6 units would lead past the turned wall at z = 10, so by now the walker is held in the
  // corner.
  run_for(2);
  const Vec3 cornered = walker.position();
  const Vec3 on_slope = idler.position();
  for (int i = 0; i < 60; ++i) {
    run_frames(1);
    ASSERT_THAT(walker.position(), IsNear(cornered, 1e-4F));
    ASSERT_THAT(idler.position(), IsNear(on_slope, 1e-4F));
  }
}

TEST_F(CharacterControllerTest, PassesUnderALintelOnlyWhenCrouchedAndStandsUpAgain) {
  floor_slab();
  block({-2, 1.2F, 1}, {2, 3, 3});
  Stroller& walker = stroller({0, 0, 0}, {0, 0, 2});
  run_for(2);
  // Its front is stopped at the lintel's face at z = 1, which leaves the middle about 0.35 short
  // of it.
  EXPECT_NEAR(walker.position().z, 0.65F, 0.01F);

  walker.get<CharacterController>()->set_height(1.1F);
  run_for(2.5F);
  EXPECT_GT(walker.position().z, 4);
  walker.get<CharacterController>()->set_height(2);
  run_for(0.2F);
  // The middle is back at half the full height, so standing up has grown it from the floor and not
  // into it.
  EXPECT_NEAR(walker.position().y, 1, 0.01F);
}

TEST_F(CharacterControllerTest, RidesACabinUpAndDown) {
  Object& cabin = Object::create("Cabin");
  cabin.add<BoxCollider>(Vec3{2, 0.05F, 2}, Vec3{0, -0.025F, 0});
  // The underside of this roof is at 2.075, which leaves the rider 0.075 to spare when the cabin
  // goes up or drops away.
  cabin.add<BoxCollider>(Vec3{2, 0.05F, 2}, Vec3{0, 2.1F, 0});
  const Stroller& rider = stroller({0.3F, 0, 0}, Vec3{0});
  run_for(0.2F);
  for (const Vec3& velocity : {Vec3{1, 5, 0}, Vec3{0, -5, 2}}) {
    for (int i = 0; i < 60; ++i) {
      cabin.move_by(velocity * frame_time);
      run_frames(1);
    }
    run_frames(2);
    EXPECT_THAT(rider.position() - cabin.position(), IsNear({0.3F, 1, 0}, 0.01F));
  }
}

TEST_F(CharacterControllerTest, ADoorPushesItButNeverThroughAWall) {
  // At 15 degrees a frame the door's far edge, 1.2 from the hinge, sweeps about 0.31 at a time,
  // far more than its own thickness.
  for (const float degrees_a_frame : {1.0F, 4.0F, 15.0F}) {
    relaunch();
    floor_slab();
    block({-3, 0, -0.05F}, {3, 3, 0});
    block({1.1F, 0, -1}, {1.15F, 3, 3});
    Object& hinge = Object::create("Door").set_position({0, 0, 0.05F});
    hinge.add<BoxCollider>(Vec3{0.05F, 2.2F, 1.2F}, Vec3{0, 1.1F, 0.6F});
    const Stroller& victim = stroller({0.45F, 0, 0.7F}, Vec3{0});
    for (float angle = 0; angle <= 90; angle += degrees_a_frame) {
      hinge.set_euler({0, angle, 0});
      run_frames(1);
      // The walls' faces are at z = 0 and x = 1.1, so these bounds keep the victim's middle about
      // 0.34 from either.
      ASSERT_GT(victim.position().z, 0.34F);
      ASSERT_LT(victim.position().x, 0.76F);
      ASSERT_NEAR(victim.position().y, 1, 0.02F);
    }
    // It must have been moved, or a door that swept through it would pass the checks above.
    EXPECT_GT(distance(victim.position(), Vec3{0.45F, 1, 0.7F}), 0.1F);
  }
}

}  // namespace
}  // namespace encerrado
