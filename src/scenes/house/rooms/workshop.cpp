/*
 * Furnishes a workshop: the tool board, vice and provisions are placed from the bench's origin,
 * and two pieces of a coffin are cut from one outline.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_workshop(Decorator& room) {
  const Modeller main_bench = room.wall(west, -7);
  workbench(main_bench.with(pine.shaded(0.7F)), 2.8F);
  tool_board(main_bench.at({0, 1.7F, 0}));
  room.reserve("vice", main_bench.at({-0.2F, worktop_height, 0.62F}));
  provisions(main_bench.at({-1, worktop_height, 0.2F}), 0.7F);
  pendant_lamp(room.ceiling(-7.7F, -7));
  stool(room.floor(-7.5F, -8.6F));

  // A coffin in the making.
  const Modeller trestle = room.floor(-6, -5.2F);
  table(trestle.with(driftwood), {2.3F, 0.55F, 0.85F});
  // One half, to be mirrored: the widths become 0.34, 0.62 and 0.38 over a length of 1.8.
  const Outline coffin = symmetric({{0.17F, -0.9F}, {0.31F, 0.45F}, {0.19F, 0.9F}});
  trestle.with(pine).at({-0.2F, 0.72F, 0}, {90, 90, 0}).scaled({1, 0.85F, 1}).extrude(coffin, 0.34F);
  // A board of the same outline, only 0.04 deep, leans by 11 degrees at the north wall.
  room.wall(north, -4.1F).with(pine).at({0, 0.9F, 0.22F}, {-11, 0, 0}).extrude(coffin, 0.04F);

  rack(room.wall(south, -6.6F).with(driftwood));
  leaning_planks(room.wall(south, -8.2F));
  lantern(room.chest_of_drawers(room.wall(east, -6), driftwood));
  barrel(room.floor(-8.4F, -4.6F));
  debris(room.floor(-6.6F, -6.6F), 0.8F);
  room.joists();
  room.cobwebs();
}

}  // namespace encerrado::scenes
