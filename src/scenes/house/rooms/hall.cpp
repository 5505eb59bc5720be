/*
 * Dresses the entrance hall: the stair rail and two columns first, then furniture along the walls
 * and traces on the floor. The rail is tied to the height of a storey, while most other figures
 * are plain house coordinates.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_hall(Decorator& room) {
  // Drawn from the house's origin, so the two ends are house coordinates. The rail climbs as z
  // falls from -2.05 to -6.82, and its top follows `storey`.
  balustrade(room.floor(0, 0), {2.15F, 0.1F, -2.05F}, {2.15F, storey - 0.03F, -6.82F});
  for (const Modeller& column : {room.floor(-1.9F, -0.3F), room.floor(-1.9F, -4)}) {
    // Each pair is a radius and a height, turned about the upright axis in 8 sides: 0.2 at the
    // foot, 0.11 near the top, 0.2 again at 3.
    column.lathe({{0.2F, 0}, {0.2F, 0.25F}, {0.13F, 0.34F}, {0.11F, 2.7F}, {0.16F, 2.78F}, {0.2F, 3}}, 8);
    // A square of half-width 0.14, close to the shaft and narrower than the foot.
    column.solid({-0.14F, 0, -0.14F}, {0.14F, 3, 0.14F});
  }
  rug(room.floor(0, -2.6F), "red_rug", {2.4F, 6});

  for (const float x : {-1.45F, 1.45F}) sconce(room.wall(north, x, 2.2F));
  for (const char* name : {"HallWindowW", "HallWindowE"}) window_boards(room.window(name), {1.3F, 1.65F});
  coat_stand(room.floor(3.4F, 1.45F, 220));
  boots(room.floor(-1.5F, 1.55F, 200));

  console_table(room.wall(west, 0));
  table_lamp(room.wall(west, -0.35F, table_height).at({0, 0, 0.26F}));
  framed(room.wall(west, 0, 1.95F).with(gilt), "photograph", {0.7F, 0.7F});
  candlestick(room.chest_of_drawers(room.wall(west, -3.8F), mahogany));
  framed(room.wall(west, -3.8F, 1.95F).with(gilt), "portrait_father");
  room.wardrobe(room.wall(south, -3.1F), mahogany);
  grandfather_clock(room.wall(south, 1.4F).with(mahogany));
  antlers(room.wall(south, -0.5F, 2.95F));
  bench(room.floor(1.85F, -4.9F, 270));
  sconce(room.wall(east, -1.2F, 2));

  spill(room.floor(0, 1.1F), "blood_pool", {1.3F, 1.2F});
  spill(room.floor(-0.4F, -5.9F), "drag_marks", {1, 2.4F});
  papers(room.floor(0.9F, 0.9F), 4, 0.6F);
  room.cobwebs();
}

}  // namespace encerrado::scenes
