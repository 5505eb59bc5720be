/*
 * Checks the conventions of rotations, what reparenting does to a pose, and how smoothly an object
 * is drawn when it moves in physics steps.
 */
#include "support/world_test.h"

namespace encerrado {
namespace {

using Transform = WorldTest;

TEST_F(Transform, AnglesTurnRightAndDownAndReadBack) {
  EXPECT_THAT(from_euler({0, 90, 0}) * axis::forward, IsNear(axis::right));
  EXPECT_THAT(from_euler({90, 0, 0}) * axis::forward, IsNear(axis::down));
  EXPECT_THAT(look_rotation(axis::left) * axis::right, IsNear(axis::forward));
  // Angles read back from 0 up to 360, so -10 becomes 350. At a pitch of 90 yaw and roll turn
  // about the same axis, so that case has no roll and expects the whole turn as yaw.
  const std::pair<Vec3, Vec3> cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}}, {{90, 40, 0}, {90, 40, 0}}};
  for (const auto& [written, read] : cases) EXPECT_THAT(to_euler(from_euler(written)), IsNear(read, 0.05F));
}

TEST_F(Transform, ANewParentKeepsTheWorldPoseUnlessAsked) {
  Object& parent = Object::create("parent").set_position({1, 0, 0}).set_euler({0, 90, 0}).set_local_scale(Vec3{2});
  Object& child = Object::create("child").set_position({0, 0, 1}).set_parent(parent);
  EXPECT_THAT(child.position(), IsNear({0, 0, 1}));
  EXPECT_THAT(child.forward(), IsNear(axis::forward));
  EXPECT_THAT(child.scale(), IsNear(Vec3{1}));
  Object& local = Object::create("local").set_position({0, 0, 1}).set_parent(parent, Keep::local_pose);
  // The kept local {0, 0, 1} is doubled by the parent's scale, turned to {2, 0, 0} and moved by
  // the parent's {1, 0, 0}.
  EXPECT_THAT(local.position(), IsNear({3, 0, 0}));
  parent.move_by(axis::up);
  EXPECT_THAT(local.position(), IsNear({3, 1, 0}));
}

TEST_F(Transform, WhatMovesInPhysicsStepsIsDrawnAtAnEvenPace) {
  struct Walker : Component {
    void on_physics_step() override { object().move_by(axis::forward * clock::delta()); }
  };
  const Object& head = make<Walker>().object().add_child("head");
  run_frames(3);
  for (int i = 0; i < 12; ++i) {
    // Read from the child, so the evened-out pose has to pass down the hierarchy as well.
    const float before = head.drawn_matrix()[3].z;
    run_frames(1);
    EXPECT_NEAR(head.drawn_matrix()[3].z - before, frame_time, 0.0001F);
  }
}

}  // namespace
}  // namespace encerrado
