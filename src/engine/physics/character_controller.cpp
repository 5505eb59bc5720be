/*
 * Moves a walking capsule by one offset and remembers what it stood on. Each move first follows
 * the ground's own motion since the last one, then rises, goes across and sinks through a Walk,
 * and only at the end shifts the object. The footing, position and grounded state stored then
 * decide whether the next move is carried.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/clock.h"
#include "engine/physics/contact.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/walk.h"

namespace encerrado {
namespace {

/// Ground that has gone farther than this since the last move was teleported, and takes nobody along.
constexpr float longest_ride = 1;

void report(CharacterController& controller, const detail::Walk::Stop& stop, Vec3 velocity) {
  Collider& collider = *stop.hit.collider;
  // A hook called for an earlier stop may have switched off either side, so this is checked for
  // each stop.
  if (controller.live() && collider.live() && collider.proxy().body) {
    the<detail::PhysicsWorld>().contacts.confirm(
        {controller, collider, stop.hit.point, stop.hit.normal, collider.proxy().body->velocity() - velocity});
  }
  const ControllerHit hit{collider, stop.hit.point, stop.hit.normal, stop.direction};
  controller.object().notify([&](Component& component) { component.on_controller_hit(hit); });
}

}  // namespace

CharacterController::CharacterController(float radius, float height, Vec3 centre)
    : Collider{shape::Capsule{radius, height}, centre} {
  proxy().controller = true;
}

void CharacterController::set_height(float height) {
  if (height != this->height()) set_shape(shape::Capsule{radius(), height});
}

Touched CharacterController::move(Vec3 offset) {
  if (!live()) return {};
  // If anything else has moved the controller since its last move, the old footing no longer
  // counts.
  const bool standing = grounded_ && footing_.ground && position() == left_at_;
  // A lift that rose from 2 m to 2.1 m gives a ride of 0.1 m upwards.
  Vec3 ride = standing ? footing_.ground->object().to_world(footing_.local_point) - footing_.world_point : Vec3{0};
  if (length(ride) > longest_ride) ride = Vec3{0};

  detail::Walk walk{*this, length(offset) + length(ride)};
  walk.ride(ride);
  walk.get_clear();
  const Vec3 carried = walk.displacement();
  const float feet = bounds().min.y + carried.y;
  const float ground_level = standing ? std::max(feet, footing_.world_point.y + ride.y) : feet;
  if (offset.y > 0) walk.rise(offset.y);
  walk.go_across(horizontal(offset), grounded_ ? std::optional{ground_level} : std::nullopt);
  if (offset.y < 0) walk.sink(-offset.y);
  if (grounded_ && offset.y <= 0 && !walk.touched().below) walk.keep_to_ground();

  object().move_by(walk.displacement());
  left_at_ = position();
  const float per_second = clock::delta() > 0 ? 1 / clock::delta() : 0;
  // The ride is left out, so standing still on a moving lift counts as no speed. A clock that
  // stands still gives zero instead of a division by zero.
  velocity_ = (walk.displacement() - carried) * per_second;
  grounded_ = walk.touched().below;
  if (const auto& ground = walk.ground()) {
    const Vec3 local_point = ground->object().to_local(ground->point);
    // The world point is worked out from the local one, just as the next move will do it. Ground
    // that stays put then gives a ride of exactly zero, without rounding drift.
    footing_ = {ground->collider, local_point, ground->object().to_world(local_point)};
  }
  for (const detail::Walk::Stop& stop : walk.stops()) report(*this, stop, offset * per_second);
  return walk.touched();
}

}  // namespace encerrado
