/*
 * Dresses the upper landing round the opening of the stairwell, which it fences on three sides
 * before hanging pictures and setting furniture along the walls. The rails are given from the
 * house's origin and so line up with the stair rail in the hall.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_landing(Decorator& room) {
  const Modeller floor = room.floor(0, 0);
  balustrade(floor, {-1.87F, 0, -6.95F}, {-1.87F, 0, -0.33F});
  // Starts at -1.74, 0.13 short of the first rail's line at -1.87, so the two meet at the corner
  // without overlapping.
  balustrade(floor, {-1.74F, 0, -0.33F}, {3.82F, 0, -0.33F});
  // Ends at 2.08, beside the hall's stair rail at 2.15, and leaves the way open from there to 3.82
  // for whoever comes up.
  balustrade(floor, {-1.74F, 0, -6.95F}, {2.08F, 0, -6.95F});
  chandelier(room.ceiling(0.4F, -3.4F), 1.5F);
  rug(room.floor(-2.9F, -3.8F), "blue_rug", {1.3F, 5});
  rug(room.floor(0, -8.4F, 90), "blue_rug", {1.5F, 5});

  framed(room.wall(east, -2.2F, 1.2F).with(gilt), "portrait_mother", {1.1F, 1.45F});
  framed(room.wall(east, -4.6F, 1.6F).with(gilt), "portrait_father", {1.1F, 1.45F});
  framed(room.wall(west, -3.6F, 1.9F).with(gilt), "portrait_child");
  framed(room.wall(west, -6.1F, 1.9F), "photograph", {0.5F, 0.5F});
  sconce(room.wall(west, -4.9F, 2));

  room.curtains("LandingWindow", velvet);
  room.wardrobe(room.wall(west, 1.1F), mahogany);
  wheelchair(room.floor(1.4F, 1.4F, 340));
  round_table(room.floor(3.2F, 1.2F, 250));
  birdcage(room.floor(3.33F, 1.27F).at({0, table_height, 0}));

  table_lamp(room.chest_of_drawers(room.wall(south, -1.8F), mahogany));
  framed(room.wall(south, -1.8F, 1.95F).with(gilt), "landscape", {1.2F, 0.8F});
  console_table(room.wall(south, 2.9F));
  vase(room.wall(south, 2.6F, table_height).at({0, 0, 0.25F}));
  mark(room.wall(south, 2.9F, 2.1F), "broken_plaster", {1.3F, 1.2F});
  room.cobwebs();
}

}  // namespace encerrado::scenes
