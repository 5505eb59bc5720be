/*
 * Furnishes a bedroom with fixed pieces, covers its two windows, and reserves the place named wake
 * on the open floor.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_bedroom(Decorator& room) {
  iron_bed(room.wall(west, -0.7F));
  table_lamp(room.nightstand(room.wall(west, 0.55F)));
  mark(room.wall(west, -0.7F, 2.05F), "tally", {1.3F, 1.3F});
  chair(room.floor(-10.3F, -2.4F, 60));
  boots(room.floor(-9.7F, -1.85F, 140));
  rug(room.floor(-7.6F, -0.8F), "red_rug", {2.4F, 3});

  // Kept because it is where the candlestick goes; the portrait repeats the wall and x to hang
  // above.
  const Modeller chest = room.chest_of_drawers(room.wall(south, -8.6F));
  candlestick(chest);
  framed(room.wall(south, -8.6F, 1.85F).with(gilt), "portrait_mother");
  room.wardrobe(room.wall(east, 1.1F));
  // Turned 172 degrees in the plane of the wall: upside down, and 8 short of straight.
  crucifix(room.wall(east, -2.7F, 1.9F).at({0, 0, 0}, {0, 0, 172}));
  suitcase(room.floor(-4.6F, -2.8F, 284));

  round_table(room.floor(-7.8F, 1.25F, 180));
  // Lifted from the floor to the table's top, 0.1 off its middle; it doesn't follow if the table
  // is moved.
  vase(room.floor(-7.8F, 1.35F).at({0, table_height, 0}));
  for (const char* name : {"BedroomWindowW", "BedroomWindowE"}) room.curtains(name, velvet);
  window_boards(room.window("BedroomWindowW"), {1.3F, 1.65F});
  radiator(room.wall(north, -9));

  bare_bulb(room.ceiling(-7.3F, -0.9F), {.intensity = 0.6F});
  mark(room.wall(east, -0.05F, 1.3F), "claw_marks", {0.6F, 0.9F});
  mark(room.wall(south, -4.8F, 2.1F), "broken_plaster", {1.1F, 1.1F});
  mark(room.wall(west, -2.6F, 2.3F), "mould", {1.6F, 1.4F});
  papers(room.floor(-6, -2.2F), 3);
  room.cobwebs();
  // Falls on the rug, which covers x -8.8 to -6.4 and z -2.3 to 0.7.
  room.reserve("wake", room.floor(-7.9F, -0.9F, 90));
}

}  // namespace encerrado::scenes
