#pragma once

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/character_controller.h"
#include "engine/physics/geometry.h"

namespace encerrado::detail {

/// One move of a character controller, worked out against the pieces that lie within its range.
class Walk {
public:
  /// What stopped one part of the move.
  struct Stop {
    Hit hit;
    Vec3 direction;
  };

  /// The move will stay within `range` of where the controller is, steps aside.
  Walk(const CharacterController& controller, float range);

  /// Goes along with the ground. Only what stands still is in the way.
  void ride(Vec3 offset);
  /// Leaves whatever has moved into it, but never by entering something else.
  void get_clear();
  void rise(float height);
  /// With `ground_level`, it climbs what is at most a step above that.
  void go_across(Vec3 offset, std::optional<float> ground_level);
  void sink(float depth);
  /// Drops by up to a step, if there is ground to stand on there.
  void keep_to_ground();

  /// Of the capsule's centre.
  Vec3 displacement() const { return state_.at - start_; }
  const Touched& touched() const { return state_.touched; }
  const std::vector<Stop>& stops() const { return state_.stops; }
  const std::optional<Hit>& ground() const { return state_.ground; }

private:
  struct State {
    Vec3 at{0};
    Touched touched;
    std::vector<Stop> stops;
    std::optional<Hit> ground;
  };

  using Skip = std::function<bool(const Piece&)>;

  std::optional<Hit> advance(Vec3& remaining, const Skip& skip = {});
  void glide(Vec3 offset, const Skip& skip);
  void slide_across(Vec3 offset);
  bool step_over(Vec3 offset, float ground_level);
  bool can_stand_on(const Hit& hit) const;
  void stand_on(const Hit& hit);
  Bounds extent() const { return bounds_of(*capsule_, placed_at(state_.at)); }

  std::shared_ptr<const btConvexShape> capsule_;
  float step_;
  float flattest_wall_;  ///< the upward share of the normal of the steepest slope
  std::vector<Piece> pieces_;
  Vec3 start_{0};
  State state_;
};

}  // namespace encerrado::detail
