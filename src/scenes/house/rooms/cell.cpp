#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_cell(Decorator& room) {
  // The bars have been forced apart at the east end, so there is no door between here and the lift.
  const Modeller bars = room.floor(10.55F, -6.8F);
  iron_bars(bars, {2.85F, 3});
  bars.solid({-1.43F, 0, -0.03F}, {1.43F, 3, 0.03F});
  iron_bars(room.floor(12.8F, -6.6F).at({0, 0.03F, -0.9F}, {90, 20, 0}), {1.1F, 1.9F});

  mattress(room.floor(10.3F, -4.75F, 90));
  room.reserve("woman", room.floor(12.2F, -5, 180));
  shackles(room.wall(north, 12.2F, 1.8F));
  mark(room.wall(north, 10.3F, 1.5F), "tally", {1.7F, 1.7F});
  mark(room.wall(east, -5.6F, 1.3F), "claw_marks", {1, 1.2F});
  plate(room.floor(11.4F, -6.2F));
  jug(room.floor(11, -6.4F));
  bare_bulb(room.ceiling(11.8F, -5.7F), {.color = Color::hex(0xE0E8B8), .intensity = 1});

  const Modeller warder = room.floor(10, -9.45F);
  table(warder.with(driftwood), {1.2F, table_height, 0.65F});
  lantern(warder.at({-0.3F, table_height, 0}));
  stool(room.floor(10.5F, -7.5F).with(driftwood));
  mark(room.wall(east, -8.4F, 2), "mould", {2.6F, 2});
  room.cobwebs();
}

}  // namespace encerrado::scenes
