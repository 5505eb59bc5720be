/*
 * Turns a room's plan into world poses for cameras and things. The calls build on one another:
 * bounds finds the inner faces of the walls, on_wall picks one of those faces, in_corner joins two
 * such walls, and at adds the floor's height to the height it is given.
 */
#include "scenes/house/room.h"

#include <stdexcept>

namespace encerrado::scenes {

Bounds Room::bounds() const {
  const Area& area = plan->area;
  return {{area.west + half_wall, plan->floor, area.south + half_wall},
          {area.east - half_wall, plan->floor + plan->height, area.north - half_wall}};
}

Pose Room::viewpoint() const {
  // Under a low ceiling the eye comes down with it: a height of 2 gives 1.3, while from about 2.54
  // up it stays at 1.65.
  const float eye_height = std::min(1.65F, plan->height * 0.65F);
  const Vec3 eye = at(plan->eye.x, plan->eye.y, 0, eye_height).position;
  return {eye, look_rotation(normalized(horizontal(bounds().centre() - eye)) + axis::down * 0.1F)};
}

Pose Room::at(float x, float z, float yaw, float height) const {
  return {{x, plan->floor + height, z}, from_euler({0, yaw, 0})};
}

Pose Room::on_wall(Side side, float along, float height) const {
  const Bounds inside = bounds();
  const Vec3 corner = side == Side::north || side == Side::east ? inside.max : inside.min;
  const bool runs_east = side == Side::north || side == Side::south;
  return at(runs_east ? along : corner.x, runs_east ? corner.z : along, yaw_towards(opposite(side)), height);
}

Pose Room::in_corner(Side north_or_south, Side east_or_west, float height) const {
  // Just the x and the facing of this pose are used, so the 0 is a filler. The two sides can't be
  // swapped: a north wall here would give x 0 and not a corner.
  const Pose across = on_wall(east_or_west, 0);
  const Pose corner = on_wall(north_or_south, across.position.x, height);
  return {corner.position, look_rotation(corner.rotation * axis::forward + across.rotation * axis::forward)};
}

Pose Room::spot(std::string_view name) const {
  const auto found = std::ranges::find(spots, name, &art::Model::Spot::name);
  if (found == spots.end()) throw std::out_of_range{fmt::format("{} has no spot called {}", plan->name, name)};
  return found->pose;
}

}  // namespace encerrado::scenes
