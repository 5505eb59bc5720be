/*
 * Implements the vector, angle, rotation and box arithmetic on top of glm. Directions pass through
 * `normalized`, which returns an exact zero for very short vectors; `look_rotation` and
 * `rotation_between` test for that zero to catch cases that have no defined axis. Angles are
 * degrees at the interface and radians only inside the trigonometry.
 */
#include "engine/core/math.h"

#include <fmt/format.h>

#include <glm/gtc/noise.hpp>

namespace encerrado {
namespace {

constexpr float negligible = 0.00001F;

// Expects a unit vector. Within about 26 degrees of the vertical the cross product with up would
// shrink towards zero, so right takes its place.
Vec3 any_perpendicular(Vec3 direction) {
  return normalized(cross(direction, std::abs(direction.y) < 0.9F ? axis::up : axis::right));
}

}  // namespace

Quat slerp(Quat from, Quat to, float t) {
  return glm::normalize(glm::slerp(from, to, clamp01(t)));
}

Vec3 slerp(Vec3 from, Vec3 to, float t) {
  // A near-zero vector has no direction to turn, so the blend falls back to a straight line.
  if (length(from) < negligible || length(to) < negligible) return lerp(from, to, t);
  // Direction and length blend apart: halfway from (1, 0, 0) to (0, 0, 3) is 45 degrees round with
  // length 2, about (1.41, 0, 1.41).
  const Quat turn = slerp(no_rotation, rotation_between(from, to), t);
  return turn * normalized(from) * lerp(length(from), length(to), t);
}

Pose blend(const Pose& from, const Pose& to, float t) {
  return {lerp(from.position, to.position, t), slerp(from.rotation, to.rotation, t)};
}

Pose offset(const Pose& pose, Vec3 local, Vec3 euler) {
  return {pose.position + pose.rotation * local, pose.rotation * from_euler(euler)};
}

Pose offset(const Pose& pose, Vec3 local, float yaw) {
  return offset(pose, local, Vec3{0, yaw, 0});
}

Pose yawed(Vec3 position, float yaw) {
  return {position, from_euler({0, yaw, 0})};
}

float lerp_angle(float from, float to, float t) {
  return from + angle_difference(from, to) * clamp01(t);
}

float move_towards(float from, float to, float max_step) {
  return std::abs(to - from) <= max_step ? to : from + std::copysign(max_step, to - from);
}

Vec3 move_towards(Vec3 from, Vec3 to, float max_step) {
  const float remaining = distance(from, to);
  // The test for zero matters when `max_step` is negative, where the division would otherwise be
  // by zero.
  return remaining <= max_step || remaining == 0 ? to : from + (to - from) * (max_step / remaining);
}

Quat rotate_towards(Quat from, Quat to, float max_degrees) {
  const float remaining = angle_between(from, to);
  // The limit becomes a share of the turn: 30 of 90 remaining degrees blends by 1/3.
  return remaining <= max_degrees ? to : slerp(from, to, max_degrees / remaining);
}

Vec2 normalized(Vec2 vector) {
  const float size = length(vector);
  return size > negligible ? vector / size : Vec2{0};
}

Vec3 normalized(Vec3 vector) {
  const float size = length(vector);
  return size > negligible ? vector / size : Vec3{0};
}

float wrap(float value, float period) {
  // Rounding down carries negatives upwards: -30 with a period of 360 gives -30 + 360 = 330.
  const float wrapped = value - std::floor(value / period) * period;
  // A tiny negative value can round to the period itself, which must count as 0.
  return wrapped < period ? wrapped : 0;
}

float angle_difference(float from, float to) {
  // From 350 to 10: -340 + 180 = -160 wraps to 200, less 180 is 20. An exact half turn comes out
  // as -180.
  return wrap(to - from + 180, 360) - 180;
}

float angle_between(Vec3 a, Vec3 b) {
  if (length(a) < negligible || length(b) < negligible) return 0;
  // The arctangent needs no unit vectors and stays accurate near 0 and 180, where an arccosine
  // loses precision.
  return degrees(std::atan2(length(cross(a, b)), dot(a, b)));
}

float angle_between(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn, at most 180.
  return degrees(2 * std::atan2(length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat from_euler(Vec3 angles) {
  return turn_about(axis::up, angles.y) * turn_about(axis::right, angles.x) * turn_about(axis::forward, angles.z);
}

Vec3 to_euler(Quat rotation) {
  const Vec3 right = rotation * axis::right;
  const Vec3 up = rotation * axis::up;
  const Vec3 forward = rotation * axis::forward;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll turn about one axis; yaw takes it all.
  const bool upright = level > 0.0001F;
  // Upright, yaw is read from the right axis, because forward has no horizontal part left: a yaw
  // of 90 puts right at (0, 0, -1), and atan2(1, 0) is 90.
  const float yaw = upright ? std::atan2(forward.x, forward.z) : std::atan2(-right.z, right.x);
  const float roll = upright ? std::atan2(right.y, up.y) : 0;
  // Rounding noise just below zero would otherwise wrap to almost 360.
  const auto read_back = [](float angle) { return std::abs(angle) < negligible ? 0 : wrap(degrees(angle), 360); };
  return {read_back(pitch), read_back(yaw), read_back(roll)};
}

Quat turn_about(Vec3 axis, float angle) {
  return glm::angleAxis(radians(angle), normalized(axis));
}

Quat look_rotation(Vec3 direction, Vec3 up) {
  const Vec3 forward = normalized(direction);
  if (forward == Vec3{0}) return no_rotation;
  const Vec3 right = normalized(cross(up, forward));
  // Direction and `up` are parallel, so no sideways axis exists; the shortest turn from forward
  // serves instead.
  if (right == Vec3{0}) return rotation_between(axis::forward, forward);
  // The columns are where the x, y and z axes end up, so their order matters.
  return glm::normalize(glm::quat_cast(glm::mat3{right, cross(forward, right), forward}));
}

Quat rotation_between(Vec3 from, Vec3 to) {
  const float angle = angle_between(from, to);
  const Vec3 hinge = normalized(cross(normalized(from), normalized(to)));
  if (hinge != Vec3{0}) return turn_about(hinge, angle);
  // Without a hinge the vectors are parallel, opposite or near zero. Opposite ones need a half
  // turn about any perpendicular; the others have an angle near 0 and need none.
  return angle < 90 ? no_rotation : turn_about(any_perpendicular(normalized(from)), 180);
}

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns applies the scale before the rotation, along the object's own axes.
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = Vec4{position, 1};
  return matrix;
}

float perlin_noise(float x, float y) {
  return clamp01(0.5F + 0.5F * glm::perlin(Vec2{x, y}));
}

bool Bounds::overlaps(const Bounds& other) const {
  // Boxes that merely touch count as overlapping.
  return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

void Bounds::include(Vec3 point) {
  // An empty box's infinite corners both give way to the first point.
  min = glm::min(min, point);
  max = glm::max(max, point);
}

void Bounds::include(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
  // An empty box has infinite corners, whose centre would not be a number.
  if (empty()) return {};
  // Absolute columns add up what each local side contributes to each world axis: a unit cube
  // turned 45 degrees about y needs a box of about (1.41, 1, 1.41).
  const glm::mat3 spread{glm::abs(Vec3{matrix[0]}), glm::abs(Vec3{matrix[1]}), glm::abs(Vec3{matrix[2]})};
  return around(transform_point(matrix, centre()), spread * size());
}

}  // namespace encerrado

fmt::appender fmt::formatter<encerrado::Vec3>::format(const encerrado::Vec3& vector, format_context& context) {
  return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
}
