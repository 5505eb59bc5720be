/*
 * Works out what a camera sees: its projection, the planes that cull boxes, and the way between
 * screen points and the world. Culling and `to_screen` use the same projection times view matrix,
 * while `ray_through` goes the other way from the field of view alone. Nothing is cached, so
 * changes to the camera or its object count at the next call.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/search.h"
#include "engine/render/render_target.h"

namespace encerrado {

Frustum::Frustum(const Mat4& view_projection) {
  // GLM indexes columns, so the transpose makes rows available. A point is inside when -w <= x <=
  // w, and likewise for y and z; w + x >= 0 gives the plane rows[3] + rows[0].
  const Mat4 rows = glm::transpose(view_projection);
  planes_ = {rows[3] + rows[2], rows[3] + rows[0], rows[3] - rows[0],
             rows[3] + rows[1], rows[3] - rows[1], rows[3] - rows[2]};
}

bool Frustum::touches(const Bounds& box) const {
  if (box.empty()) return false;
  const Vec3 centre = box.centre();
  const Vec3 reach = box.max - centre;
  return std::ranges::all_of(planes_, [&](const Vec4& plane) {
    // Tests the corner furthest along the plane's normal. For plane (1, 0, 0, 2), a centre at x =
    // -3 and a reach of 1.5 give -3 + 1.5 + 2 = 0.5, so the box stays. Only the sign matters, so
    // the planes need no normalizing.
    return dot(Vec3{plane}, centre) + dot(glm::abs(Vec3{plane}), reach) + plane.w >= 0;
  });
}

Mat4 view_matrix(const Pose& eye) {
  const Quat back = inverse(eye.rotation);
  // Undoes the eye's turn and then its place: p becomes back * p - back * position.
  return compose(back * -eye.position, back);
}

Ref<Camera> Camera::main() {
  Ref<Camera> found;
  for_each_live<Camera>([&](Camera& camera) {
    if (!found && camera.object().has_tag("MainCamera")) found = camera;
  });
  return found;
}

Ref<Camera> Camera::on_screen() {
  Ref<Camera> top;
  for_each_live<Camera>([&](Camera& camera) {
    // With >=, a later camera of equal depth takes over.
    if ((!camera.target || camera.shows_target) && (!top || camera.depth >= top->depth)) top = camera;
  });
  return top;
}

float Camera::aspect() const {
  // A target that is shown gets stretched over the screen, so the screen's shape is the one that
  // counts.
  return (target && !shows_target ? target->size() : screen().size()).aspect();
}

Mat4 Camera::projection() const {
  // Left-handed, with clip depth from -w to w, which the near plane in `Frustum` relies on.
  return glm::perspectiveLH_NO(radians(field_of_view), aspect(), near_plane, far_plane);
}

Frustum Camera::frustum() const {
  return Frustum{projection() * view_matrix(object().pose())};
}

Ray Camera::ray_through(Vec2 screen_point) const {
  const Vec2 from_centre = screen_point / screen().size().vec() * 2.0F - 1.0F;
  const float rise = std::tan(radians(field_of_view / 2));
  // A point one metre ahead. At 60 degrees `rise` is 0.577, so the middle of the edge where y is
  // the full height gives (0, 0.577, 1).
  const Vec3 ahead = object().rotation() * Vec3{from_centre * Vec2{rise * aspect(), rise}, 1};
  // Scaled before normalizing: its forward part is 1, so this lands on the near plane, not on a
  // sphere around the eye.
  return {position() + ahead * near_plane, normalized(ahead)};
}

Vec3 Camera::to_screen(Vec3 world_point) const {
  const Vec4 clip = projection() * view_matrix(object().pose()) * Vec4{world_point, 1};
  // A point level with the eye has no place on the screen, and would divide by zero.
  if (clip.w == 0) return Vec3{0};
  return {(Vec2{clip} / clip.w + 1.0F) / 2.0F * screen().size().vec(), clip.w};
}

}  // namespace encerrado
