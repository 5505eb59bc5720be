/*
 * Checks the components that adjust a figure's bones to the world around it: a head that follows a
 * target and feet that settle on uneven ground. Each test builds a bare skeleton from plain
 * objects, lets time pass and compares the bones with angles and heights worked out by hand. Both
 * then switch the component off and expect the figure's own pose back.
 */
#include "engine/animation/posing.h"

#include "engine/animation/animator.h"
#include "support/scenery.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using Posing = WorldTest;

TEST_F(Posing, TheHeadTurnsToItsTargetWithinItsLimitAndEasesBack) {
  Object& figure = make<Animator>().object();
  Object& neck = figure.add_child("Neck", {0, 1.5F, 0});
  Object& head = neck.add_child("Head", {0, 0.2F, 0});
  auto& look = figure.add<HeadLookAt>();
  look.bones = {neck, head};
  look.target = Object::create("Target").set_position({5, 1.7F, 5});
  run_for(2);
  // The target is level with the head and as far aside as ahead, so the full turn is 45 degrees,
  // of which the neck takes a third.
  EXPECT_NEAR(head.euler().y, 45, 0.5F);
  EXPECT_NEAR(neck.euler().y, 15, 0.5F);

  // Now about 112 degrees round, beyond the limit.
  look.target->set_position({5, 1.7F, -2});
  run_frames(1);
  EXPECT_NEAR(head.euler().y, look.max_angle, 0.5F);

  look.set_enabled(false);
  run_frames(3);
  EXPECT_GT(head.euler().y, 45);
  run_for(1);
  EXPECT_THAT(head.forward(), IsNear(axis::forward));
}

TEST_F(Posing, EachFootStandsOnItsOwnStep) {
  // The ground is at -0.1 under the left foot and at 0.2 under the right.
  block({-1, -1, -1}, {0, -0.1F, 1});
  block({0, -1, -1}, {1, 0.2F, 1});
  auto& body = make<FullBodyIk>();
  body.pelvis = body.object().add_child("Pelvis", {0, 1, 0});
  for (const float side : {-0.15F, 0.15F}) {
    Object& thigh = body.pelvis->add_child("Thigh", {side, 0, 0});
    Object& shin = thigh.add_child("Shin", {0, -0.45F, 0});
    body.legs.push_back({thigh, shin, shin.add_child("Foot", {0, -0.45F, 0})});
  }
  body.object().add<FootGrounding>().ground = LayerMask::all();
  run_for(1);
  // The legs are 0.9 long below a pelvis at 1, so the feet start 0.1 above the figure's base and
  // keep that height over the ground: -0.1 + 0.1 and 0.2 + 0.1. For the left foot to reach 0 the
  // pelvis has to come down, and the right knee then bends forwards.
  EXPECT_THAT(body.legs[0].foot->position(), IsNear({-0.15F, 0, 0}, 0.01F));
  EXPECT_THAT(body.legs[1].foot->position(), IsNear({0.15F, 0.3F, 0}, 0.01F));
  EXPECT_THAT(body.legs[1].foot->up(), IsNear(axis::up, 0.01F));
  EXPECT_GT(body.legs[1].shin->position().z, 0.2F);

  body.set_enabled(false);
  run_frames(1);
  EXPECT_THAT(body.legs[1].foot->position(), IsNear({0.15F, 0.1F, 0}));
}

}  // namespace
}  // namespace encerrado
