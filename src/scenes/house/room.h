#pragma once

#include <vector>

#include "art/modelling/model.h"
#include "scenes/house/plan.h"

namespace encerrado::scenes {

/// A room of the built house, and ways to say where in it. Its x and z are the world's; heights count from its floor.
struct Room {
  const RoomPlan* plan;
  /// On its floor, and above all that stands in it.
  Ref<Object> object;
  /// Clear patches on its furniture, in the world, that a standing player can reach.
  std::vector<art::Model::Spot> spots;

  std::string_view name() const { return plan->name; }
  /// Between the faces of its walls, its floor and its ceiling.
  Bounds bounds() const;
  /// Where somebody can stand, near its middle.
  Vec3 floor_point() const { return at(plan->middle.x, plan->middle.y).position; }
  /// For a camera that is to show the whole room.
  Pose viewpoint() const;

  Pose at(float x, float z, float yaw = 0, float height = 0) const;
  /// On the face of a wall, looking into the room. `along` is an x on a north or south wall, and otherwise a z.
  Pose on_wall(Side side, float along, float height = 0) const;
  /// Looking out of the corner between two walls.
  Pose in_corner(Side north_or_south, Side east_or_west, float height = 0) const;
  /// The first spot of that name, such as "table"; there must be one.
  Pose spot(std::string_view name) const;
};

}  // namespace encerrado::scenes
