/*
 * Dresses the library and the alcove behind its sliding shelf. Bookcases line the walls round a
 * reading table whose lamp, papers and chairs are placed from one anchor. The alcove's altar is
 * centred on the same x, -11, as the place reserved for the shelf.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_library(Decorator& room) {
  // Centres at -10.95 and -9.45, 1.5 apart for cases 1.5 wide, so they stand side by side with no
  // gap.
  for (const float x : {-10.65F, -9.15F}) bookcase(room.wall(north, x - 0.3F), 1.5F);
  bookcase(room.wall(north, -5.3F), 1.9F);
  for (const float z : {-6.55F, -10.45F}) bookcase(room.wall(west, z), 1.8F);
  bookcase(room.wall(south, -7.3F), 2);
  bookcase(room.wall(east, -10.6F), 1.7F);
  // The shelf that hides the alcove slides east, into the stretch of wall that is left bare for it.
  room.reserve("sliding_shelf", room.wall(south, -11));
  sconce(room.wall(south, -9.2F, 2.7F));

  rug(room.floor(-8.2F, -8.6F), "red_rug", {4, 3.2F});
  // Turned 8 degrees; what is placed from it below turns with it, so the table can be set straight
  // here alone.
  const Modeller reading = room.floor(-8.3F, -8.7F, 8);
  table(reading, {2.1F, table_height, 1});
  reading_lamp(reading.at({-0.3F, table_height, -0.2F}));
  book_pile(reading.at({-0.75F, table_height, 0.1F}), 5);
  papers(reading.at({0.1F, table_height, 0.1F}), 3, 0.25F);
  // Its turn of 170 is added to the table's 8.
  chair(reading.at({-0.3F, 0, 0.75F}, {0, 170, 0}));
  fallen_chair(reading.at({0.5F, 0, -1.2F}, {0, 30, 0}));

  globe(room.floor(-10.9F, -7.9F));
  room.curtains("LibraryWindow", velvet);
  candles(room.nightstand(room.wall(east, -6.9F)));
  framed(room.wall(east, -6.7F, 1.9F).with(gilt), "portrait_mother");
  sofa(room.floor(-10.3F, -6.5F, 140).with(leather), 1);
  for (const Modeller& place : strewn(room.floor(-6.3F, -10.4F), 6, 1)) book(place);
  book_pile(room.floor(-8.7F, -5.9F), 8);
  chandelier(room.ceiling(-7.6F, -8.6F), 0.2F);
  room.cobwebs();
}

void furnish_alcove(Decorator& room) {
  // Brought 0.36 out from the wall for a table 0.6 deep, which leaves 0.06 behind its back edge.
  const Modeller altar = room.wall(south, -11).at({0, 0, 0.36F});
  table(altar.with(driftwood), {1.5F, table_height, 0.6F});
  skull(altar.at({0, table_height, -0.1F}));
  candles(altar.at({-0.5F, table_height, 0}), 4);
  mark(room.wall(south, -11, 1.8F), "daubed_eye", {1.3F, 1.3F});
  book_pile(room.floor(-11.6F, -13.4F), 7);
  room.cobwebs();
}

}  // namespace encerrado::scenes
