/*
 * Corrects an animated pose by shifting and turning bones, and notes each change in a `PoseEdits`
 * so that it can be taken back. `FootGrounding` probes the floor and sets the lifts, `FullBodyIk`
 * turns them into a pelvis shift and bent legs, and `HeadLookAt` spreads one turn over a chain of
 * bones.
 */
#include "engine/animation/posing.h"

#include <ranges>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/physics/queries.h"

namespace encerrado {
namespace {

constexpr float lift_speed = 2.5F;  // metres a second
constexpr float least_lift = 0.002F;
/// Over this many degrees before straight behind, the head gives up instead of whipping round to the other side.
constexpr float blind_spot = 35;

/// Where the knee must be for the foot to reach `goal`.
Vec3 knee_for(Vec3 hip, Vec3 goal, float thigh, float shin, Vec3 bend_towards) {
  const Vec3 along = normalized(goal - hip);
  // Keeps hip, knee and foot a possible triangle: a goal out of reach gives a straight leg towards
  // it, and one too near does not divide by 0.
  const float reach = std::clamp(distance(hip, goal), std::abs(thigh - shin) + 0.001F, thigh + shin);
  // The law of cosines. With thigh and shin 0.5 and a reach of 0.8, the knee lies 0.4 along the
  // line and sqrt(0.25 - 0.16) = 0.3 out from it.
  const float down = (thigh * thigh - shin * shin + reach * reach) / (2 * reach);
  const Vec3 out = normalized(bend_towards - along * dot(bend_towards, along));
  return hip + along * down + out * std::sqrt(std::max(thigh * thigh - down * down, 0.0F));
}

void point(PoseEdits& edits, Object& bone, const Object& tip, Vec3 goal) {
  edits.turn(bone, rotation_between(tip.position() - bone.position(), goal - bone.position()));
}

void reach(PoseEdits& edits, const FullBodyIk::Leg& leg, Vec3 goal, Vec3 forward) {
  const Vec3 hip = leg.thigh->position();
  const Vec3 knee = leg.shin->position();
  // Noted before the leg moves, so that the foot can be given back its animated rotation at the
  // end.
  const Quat sole = leg.foot->rotation();
  point(edits, *leg.thigh, *leg.shin,
        knee_for(hip, goal, distance(hip, knee), distance(knee, leg.foot->position()), forward));
  // Must follow the thigh's turn, which has moved the shin and the foot; `point` reads their new
  // places.
  point(edits, *leg.shin, *leg.foot, goal);
  edits.turn(*leg.foot, sole * inverse(leg.foot->rotation()));
}

}  // namespace

void PoseEdits::shift(Object& bone, Vec3 world_offset) {
  const Pose before = bone.local_pose();
  edits_.push_back({bone, before, bone.move_by(world_offset).local_pose()});
}

void PoseEdits::turn(Object& bone, Quat world_turn) {
  const Pose before = bone.local_pose();
  edits_.push_back({bone, before, bone.set_rotation(world_turn * bone.rotation()).local_pose()});
}

void PoseEdits::undo() {
  // Newest first, as a bone may have been edited more than once: each `before` restored is the
  // `after` that the next older edit looks for.
  for (const auto& [bone, before, after] : edits_ | std::views::reverse) {
    if (bone && bone->local_position() == after.position && bone->local_rotation() == after.rotation) {
      bone->set_local_pose(before);
    }
  }
  edits_.clear();
}

void HeadLookAt::on_enable() {
  the<AnimationSystem>();
}

void HeadLookAt::update(PoseEdits& edits) {
  if (!enabled() && weight_ == 0) return;
  const Ref<Animator> animator = object().get_in_parents<Animator>();
  const bool may_ease_out = animator && animator->live();
  // With nothing to look at, or no live animator to ease out on, the turn is dropped at once.
  if (!target || bones.empty() || (!enabled() && !may_ease_out)) {
    weight_ = 0;
    return;
  }
  weight_ = move_towards(weight_, enabled() ? 1 : 0, clock::delta() / ease_seconds);

  const Object& head = *bones.back();
  const Vec3 to_target = target->position() - head.position();
  const Quat facing = look_rotation(head.forward());
  // Falls from 1 at 145 degrees to 0 at 180; at 162.5 degrees half of the turn is left.
  const float in_view = inverse_lerp(180, 180 - blind_spot, angle_between(head.forward(), to_target));
  // Between two upright rotations, so that the head does not roll on the way.
  const Quat turned = rotate_towards(facing, look_rotation(to_target), max_angle);
  const Quat whole_turn = slerp(no_rotation, turned * inverse(facing), smooth(weight_) * in_view);

  // Three bones get 1/6, 2/6 and 3/6 of the turn. A bone's turn carries those below it in the
  // hierarchy, so the head ends up with the whole.
  const auto count = static_cast<float>(bones.size());
  float rank = 0;
  for (const Ref<Object>& bone : bones)
    edits.turn(*bone, slerp(no_rotation, whole_turn, 2 * ++rank / (count * (count + 1))));
}

void FullBodyIk::on_enable() {
  the<AnimationSystem>();
}

void FullBodyIk::update(PoseEdits& edits) {
  // Also returns when there are no legs, which `min` below needs: it must not be given an empty
  // range.
  if (std::ranges::all_of(legs, [](const Leg& leg) { return std::abs(leg.lift) < least_lift; })) return;
  // Taken before the pelvis is shifted, since that moves the feet too.
  std::vector<Vec3> goals;
  for (const Leg& leg : legs) goals.push_back(leg.foot->position() + axis::up * leg.lift);
  // Lifts of -0.1 and 0.2 lower the pelvis by 0.1, so that the lower foot stays within reach and
  // the other leg bends.
  edits.shift(*pelvis, axis::up * std::ranges::min(legs, {}, &Leg::lift).lift);
  for (std::size_t i = 0; i < legs.size(); ++i) reach(edits, legs[i], goals[i], object().forward());
}

void FootGrounding::on_create() {
  if (!body) body = get<FullBodyIk>();
}

void FootGrounding::on_disable() {
  if (!body) return;
  // Otherwise a `FullBodyIk` that is still enabled would hold the feet at the last lifts.
  for (FullBodyIk::Leg& leg : body->legs) leg.lift = 0;
}

void FootGrounding::update() {
  const float level = body->position().y;
  for (FullBodyIk::Leg& leg : body->legs) {
    // The ray covers `max_step` above and below the level. With the origin at 2 and a step of 0.45
    // it runs from 2.45 to 1.55, and a floor at 2.2 draws the lift towards 0.2; with no floor it
    // goes back to 0.
    const Vec3 above_foot = horizontal(leg.foot->position()) + axis::up * (level + max_step);
    const auto floor = physics::raycast({above_foot, axis::down}, 2 * max_step, ground, Triggers::ignore);
    leg.lift = move_towards(leg.lift, floor ? floor->point.y - level : 0, lift_speed * clock::delta());
  }
}

}  // namespace encerrado
