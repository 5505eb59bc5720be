#pragma once

#include "engine/physics/collider.h"

namespace encerrado {

/// Two solids touch: a dynamic body and anything, or a character controller and any body.
/// The hooks go to the `Collider::owner` of each.
struct Contact {
  Collider& collider;  ///< the other one
  Vec3 point;
  Vec3 normal;             ///< away from the other one
  Vec3 relative_velocity;  ///< the other's less one's own, before they met

  Object& other() const { return collider.owner(); }
};

/// What a character controller ran into or stood on during a move.
struct ControllerHit {
  Collider& collider;
  Vec3 point;
  Vec3 normal;
  Vec3 move_direction;  ///< of the part of the move that was stopped; a unit vector
};

}  // namespace encerrado
