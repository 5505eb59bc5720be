#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is in metres, with y up, z forward and x right. Angles are degrees.
namespace encerrado {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

using glm::cross;
using glm::degrees;
using glm::distance;
using glm::dot;
using glm::inverse;
using glm::length;
using glm::radians;

inline constexpr float pi = 3.14159265358979F;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
}  // namespace axis

inline constexpr Quat no_rotation{1, 0, 0, 0};

/// Where something is and which way it faces.
struct Pose {
  Vec3 position{0};
  Quat rotation = no_rotation;
};

constexpr float clamp01(float value) {
  return std::clamp(value, 0.0F, 1.0F);
}

/// Blends from `from` to `to`; `t` is clamped to 0..1.
constexpr float lerp(float from, float to, float t) {
  return from + (to - from) * clamp01(t);
}
inline Vec2 lerp(Vec2 from, Vec2 to, float t) {
  return from + (to - from) * clamp01(t);
}
inline Vec3 lerp(Vec3 from, Vec3 to, float t) {
  return from + (to - from) * clamp01(t);
}
Quat slerp(Quat from, Quat to, float t);
/// Blends the direction along an arc and the length along a line.
Vec3 slerp(Vec3 from, Vec3 to, float t);
Pose blend(const Pose& from, const Pose& to, float t);
float lerp_angle(float from, float to, float t);

/// How far `value` lies from `from` to `to`, in 0..1; 0 when the two are equal.
constexpr float inverse_lerp(float from, float to, float value) {
  return from == to ? 0 : clamp01((value - from) / (to - from));
}

/// Eases 0..1 in and out.
constexpr float smooth(float t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}

/// Steps towards the target by at most `max_step`, and never past it.
float move_towards(float from, float to, float max_step);
Vec3 move_towards(Vec3 from, Vec3 to, float max_step);
Quat rotate_towards(Quat from, Quat to, float max_degrees);

/// The unit vector, or zero for a vector shorter than 0.00001.
Vec2 normalized(Vec2 vector);
Vec3 normalized(Vec3 vector);

inline Vec3 horizontal(Vec3 vector) {
  return {vector.x, 0, vector.z};
}

/// Wraps into 0..period.
float wrap(float value, float period);
/// The shortest turn from one angle to another, in -180..180.
float angle_difference(float from, float to);
/// 0 when either vector is near zero.
float angle_between(Vec3 a, Vec3 b);
float angle_between(Quat a, Quat b);

/// Applied z, then x, then y. Positive yaw (y) turns right; positive pitch (x) looks down.
Quat from_euler(Vec3 angles);

/// What stands at `local` in `pose`'s own axes, turned a further `euler` degrees about them.
Pose offset(const Pose& pose, Vec3 local, Vec3 euler = Vec3{0});
/// The same, turned a further `yaw` degrees about the pose's vertical.
Pose offset(const Pose& pose, Vec3 local, float yaw);
/// What stands at `position`, turned `yaw` degrees about the vertical.
Pose yawed(Vec3 position, float yaw);
/// Each angle in 0..360.
Vec3 to_euler(Quat rotation);
Quat turn_about(Vec3 axis, float angle);
/// The rotation whose forward is `direction`; no rotation for a zero direction.
Quat look_rotation(Vec3 direction, Vec3 up = axis::up);
Quat rotation_between(Vec3 from, Vec3 to);

Mat4 compose(Vec3 position, Quat rotation, Vec3 scale = Vec3{1});

inline Vec3 transform_point(const Mat4& matrix, Vec3 point) {
  return Vec3{matrix * Vec4{point, 1}};
}

/// Smooth gradient noise in about 0..1.
float perlin_noise(float x, float y);

/// An axis-aligned box. A new one is empty and grows to hold what it is given.
struct Bounds {
  Vec3 min{INFINITY};
  Vec3 max{-INFINITY};

  static Bounds around(Vec3 centre, Vec3 size) { return {centre - size / 2.0F, centre + size / 2.0F}; }

  bool empty() const { return min.x > max.x; }
  Vec3 centre() const { return (min + max) / 2.0F; }
  Vec3 size() const { return max - min; }
  bool contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  bool overlaps(const Bounds& other) const;
  void include(Vec3 point);
  void include(const Bounds& other);
  Bounds transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = axis::forward;

  Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace encerrado

template <>
struct fmt::formatter<encerrado::Vec3> {
  static constexpr auto parse(format_parse_context& context) { return context.begin(); }
  static appender format(const encerrado::Vec3& vector, format_context& context);
};
