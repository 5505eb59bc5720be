/*
 * Turns stances into animation clips. `through` makes a movement out of timed stances, and
 * `record` samples such a movement at a steady rate. For each sample `all_angles` works out the
 * legs from the hips and the feet, and the results become linear keys under the names of the
 * bones. The methods of `Stance` leave the original untouched, so one stance can serve as the base
 * of many.
 */
#include "art/psychopath/stance.h"

#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace encerrado::art::psychopath {
namespace {

constexpr float samples_a_second = 30;

// Angles are mixed as plain numbers, not by the shortest way: from 170 to -170 passes through 0.
// Neighbouring stances should therefore use angles that lie close together.
Stance mix(const Stance& from, const Stance& to, float share) {
  Stance mixed;
  mixed.hips_offset = glm::mix(from.hips_offset, to.hips_offset, share);
  for (std::size_t i = 0; i < mixed.angles.size(); ++i) mixed.angles[i] = glm::mix(from.angles[i], to.angles[i], share);
  for (std::size_t i = 0; i < mixed.feet.size(); ++i) {
    mixed.feet[i] = {glm::mix(from.feet[i].ankle, to.feet[i].ankle, share),
                     glm::mix(from.feet[i].angles, to.feet[i].angles, share)};
  }
  mixed.jaw = lerp(from.jaw, to.jaw, share);
  return mixed;
}

// Brings each angle to its signed form, 350 to -10 for instance, so that linear keys don't swing
// almost a full turn between two samples.
Vec3 signed_euler(Quat rotation) {
  const Vec3 angles = to_euler(rotation);
  return {angle_difference(0, angles.x), angle_difference(0, angles.y), angle_difference(0, angles.z)};
}

/// The angle between the sides `a` and `b` of a triangle.
float corner(float a, float b, float opposite) {
  // The law of cosines: sides 3 and 4 opposite 5 give 90 degrees. The clamp catches a foot put
  // beyond the leg's reach, where `acos` would yield NaN.
  return degrees(std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.0F, 1.0F)));
}

// Copies the posed bones and solves each leg as a triangle of thigh, shin and the line from hip to
// ankle. If that line is longer than the leg, the leg is stretched straight towards the ankle and
// falls short of it. The ankle must not coincide with the hip, which would leave no direction.
std::array<Vec3, bone_count> all_angles(const Stance& stance) {
  std::array<Vec3, bone_count> angles{};
  std::ranges::copy(stance.angles, angles.begin());
  const Quat pelvis = from_euler(stance.angles[hips]);
  for (const float side : {-1.0F, 1.0F}) {
    const Bone thigh = on_side(left_thigh, side);
    const Bone shin = on_side(left_shin, side);
    const Bone foot = on_side(left_foot, side);
    const Stance::Foot& placed = stance.feet[side < 0 ? 0 : 1];
    const float upper = distance(skeleton[thigh].position, skeleton[shin].position);
    const float lower = distance(skeleton[shin].position, skeleton[foot].position);
    const Vec3 socket =
        skeleton[hips].position + stance.hips_offset + pelvis * (skeleton[thigh].position - skeleton[hips].position);
    const Vec3 reach = placed.ankle - socket;

    // The knee points the way that the foot does.
    const Quat aimed = rotation_between(axis::down, normalized(reach)) * turn_about(axis::up, placed.angles.y);
    // Swings the thigh forward from the line to the ankle, by the angle that lets the bent shin
    // come back to it.
    const Quat thigh_turn = aimed * turn_about(axis::right, -corner(upper, length(reach), lower));
    // A straight leg has a corner of 180 degrees at the knee, so its bend is 0.
    const float knee = 180 - corner(upper, lower, length(reach));
    angles[thigh] = signed_euler(inverse(pelvis) * thigh_turn);
    angles[shin] = {knee, 0, 0};
    // Undoing the turn of the whole leg keeps the foot at its given angles however the knee bends.
    angles[foot] = signed_euler(inverse(thigh_turn * turn_about(axis::right, knee)) * from_euler(placed.angles));
  }
  return angles;
}

void open_jaw(Object& body, float open) {
  auto& renderer = *body.get<SkinnedMeshRenderer>();
  renderer.set_blend_shape_weight(renderer.mesh->blend_shape_index("Jaw"), open * 100);
}

}  // namespace

// `angles` ends before `left_thigh`, so `at` throws for a leg bone; move the legs with `stepped`
// or `shifted`.
Stance Stance::with(Bone bone, Vec3 bone_angles) const {
  Stance changed = *this;
  changed.angles.at(bone) = bone_angles;
  return changed;
}

Stance Stance::turned(Bone bone, Vec3 more) const {
  return with(bone, angles.at(bone) + more);
}

Stance Stance::shifted(Vec3 offset) const {
  Stance changed = *this;
  changed.hips_offset += offset;
  return changed;
}

Stance Stance::stepped(float side, Vec3 offset, Vec3 foot_angles) const {
  Stance changed = *this;
  Foot& foot = changed.feet[side < 0 ? 0 : 1];
  foot = {foot.ankle + offset, foot.angles + foot_angles};
  return changed;
}

Stance Stance::mouth(float open) const {
  Stance changed = *this;
  changed.jaw = open;
  return changed;
}

// The keys must be sorted by time and not empty. Before the first and after the last, the movement
// holds still.
Movement through(std::vector<Keyframe<Stance>> keys) {
  return [keys = std::move(keys)](float seconds) {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<Stance>::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const auto& last = *std::prev(next);
    // The ease is that of the key being approached. Between keys at 0 and 2 seconds, a time of 0.5
    // gives a share of 0.25 before easing.
    return mix(last.value, next->value, eased(next->ease, inverse_lerp(last.time, next->time, seconds)));
  };
}

AnimationClip record(std::string name, float seconds, const Movement& movement) {
  std::array<std::vector<Keyframe<Vec3>>, bone_count> turns;
  std::vector<Keyframe<Vec3>> sway;
  std::vector<Keyframe<float>> jaw;
  // Half a second gives 15 steps and so 16 keys, the last exactly at the end. `seconds` must be
  // above 0, or the division below has no steps to divide by.
  const int samples = static_cast<int>(std::ceil(seconds * samples_a_second));
  for (int i = 0; i <= samples; ++i) {
    const float time = seconds * (static_cast<float>(i) / static_cast<float>(samples));
    const Stance stance = movement(time);
    const auto angles = all_angles(stance);
    for (std::size_t bone = 0; bone < bone_count; ++bone) turns[bone].push_back({time, angles[bone], Ease::linear});
    sway.push_back({time, stance.hips_offset, Ease::linear});
    jaw.push_back({time, stance.jaw, Ease::linear});
  }

  AnimationClip clip{std::move(name)};
  clip.move(std::string{skeleton[hips].name}, sway);
  for (std::size_t bone = 0; bone < bone_count; ++bone) clip.turn(std::string{skeleton[bone].name}, turns[bone]);
  // A clip that keeps the mouth shut leaves it to his speech.
  if (std::ranges::any_of(jaw, [](const auto& key) { return key.value > 0; })) {
    clip.drive(std::string{body_name}, jaw, open_jaw);
  }
  return clip;
}

}  // namespace encerrado::art::psychopath
