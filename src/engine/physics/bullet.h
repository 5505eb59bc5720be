/*
 * Converts vectors and poses in both directions, component by component, and widens boxes by a
 * margin.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

// Between the engine's maths and Bullet's. Bullet has no handedness, so nothing is mirrored.
namespace encerrado::detail {

inline btVector3 to_bullet(Vec3 vector) {
  return {vector.x, vector.y, vector.z};
}

inline btTransform to_bullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform{btQuaternion{q.x, q.y, q.z, q.w}, to_bullet(pose.position)};
}

inline Vec3 from_bullet(const btVector3& vector) {
  return Vec3{glm::dvec3{vector.x(), vector.y(), vector.z()}};
}

inline Pose from_bullet(const btTransform& transform) {
  // Bullet's quaternion takes w last and glm's constructor takes it first, so the order differs
  // between the two directions.
  const btQuaternion q = transform.getRotation();
  return {from_bullet(transform.getOrigin()), Quat{glm::dquat{q.w(), q.x(), q.y(), q.z()}}};
}

// The margin applies to both ends: 0.1 makes a side of 1 into 1.2.
inline Bounds grown(const Bounds& bounds, float margin) {
  return {bounds.min - margin, bounds.max + margin};
}

}  // namespace encerrado::detail
