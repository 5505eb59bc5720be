#pragma once

#include "engine/physics/collider.h"

namespace encerrado {

/// Where a move was stopped.
struct Touched {
  bool below = false;
  bool sides = false;
  bool above = false;
};

/// An upright capsule that walks: it slides along walls, climbs steps and slopes, keeps to the ground on the way down
/// and is carried by what it stands on. Gravity is its user's business.
class CharacterController : public Collider {
public:
  explicit CharacterController(float radius = 0.35F, float height = 2, Vec3 centre = Vec3{0});

  /// The steepest slope that it can stand on, in degrees.
  float slope_limit = 50;
  /// The highest step that it climbs.
  float step_offset = 0.3F;

  float radius() const { return std::get<shape::Capsule>(shape()).radius; }
  float height() const { return std::get<shape::Capsule>(shape()).height; }
  void set_height(float height);

  /// Moves as far as it can, and calls `on_controller_hit` for what it touches. Disabled, it stays where it is.
  Touched move(Vec3 offset);
  /// Whether the last move ended on something.
  bool grounded() const { return grounded_; }
  /// How fast the last move really was.
  Vec3 velocity() const { return velocity_; }

private:
  /// The spot that it stands on.
  struct Footing {
    Ref<Collider> ground;
    Vec3 local_point{0};
    Vec3 world_point{0};
  };

  Footing footing_;
  Vec3 left_at_{0};
  Vec3 velocity_{0};
  bool grounded_ = false;
};

}  // namespace encerrado
