/*
 * Furnishes a bathroom with fixed pieces and stains, placed along a wall or on the floor by the
 * house's own x and z.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_bathroom(Decorator& room) {
  bathtub(room.floor(-10.2F, -5.25F, 270));
  spill(room.floor(-9.3F, -5.1F), "blood_pool", {1.3F, 1.5F});
  // Turned by 80 degrees, its length of 2.2 runs from about x -9 to -6.8, so it begins inside the
  // pool, which ends near -8.65.
  spill(room.floor(-7.9F, -5.3F, 80), "drag_marks", {0.9F, 2.2F});
  mark(room.wall(north, -10.1F, 1.3F), "handprints", {0.7F, 0.7F});
  mark(room.wall(south, -10, 1.2F), "blood_splash", {1.3F, 1.3F});
  pipe(room.wall(west, -6.5F).with(copper.shaded(0.6F)),
       {{0, 0, 0.08F}, {0, 2.4F, 0.08F}, {0, 2.5F, 0.3F}, {0, 2.35F, 0.5F}}, 0.025F);

  washbasin(room.wall(north, -8.7F));
  room.reserve("mirror", room.wall(north, -8.7F, 1.65F));
  caged_lamp(room.wall(north, -8.7F, 2.45F), Color::hex(0xE0F0C8));
  jug(room.cupboard(room.wall(north, -7.6F), old_paint));

  lavatory(room.wall(south, -8.8F));
  stool(room.floor(-7.6F, -6.5F).with(old_paint));
  wall_shelf(room.wall(south, -7.6F, 1.7F).with(old_paint), 0.9F);
  // Same wall, x and height as the shelf, and 0.8 long to its 0.9, to stay within its ends.
  provisions(room.wall(south, -7.6F, 1.7F).at({0, 0, 0.14F}), 0.8F);
  mark(room.wall(east, -5.25F, 2.2F), "mould", {2.2F, 1.5F});
  room.cobwebs();
}

}  // namespace encerrado::scenes
