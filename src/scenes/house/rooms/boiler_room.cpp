#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_boiler_room(Decorator& room) {
  boiler(room.floor(9.4F, -18.7F));
  coal_heap(room.floor(7.2F, -19.3F).scaled(0.8F));
  pipe_run(room.wall(south, 10, 2.7F), 7.7F);
  pipe_run(room.wall(east, -16.5F, 2.45F), 6.7F);

  room.reserve("panel", room.wall(north, 10.4F, 1.4F));
  caged_lamp(room.wall(north, 10.4F, 2.6F));
  room.reserve("water_heater", room.wall(east, -16.6F));
  room.reserve("key_hook", room.ceiling(10.8F, -15.6F));
  room.reserve("fissure", room.wall(west, -17.6F));
  caged_lamp(room.wall(west, -16.3F, 2.3F), Color::hex(0xC8E0B0));

  // Where the duct from upstairs comes out.
  const Modeller chute = room.ceiling(12.379F, -18.634F);
  frame(lying(chute.with(sheet_metal).at({0, -0.15F, 0})), {1.3F, 1.3F}, 0.05F, 0.3F);
  chute.with(rubber.shaded(0.2F)).at({0, -0.02F, 0}, {90, 0, 0}).panel({1.25F, 1.25F});
  spill(room.floor(12.4F, -18.6F), "blood_splash", {2, 2});
  bones(room.floor(13.2F, -19.3F), 0.5F);
  bare_bulb(room.ceiling(12.2F, -16.8F), {.intensity = 0.7F});

  room.wardrobe(room.wall(north, 13), driftwood);
  oil_drum(room.floor(11.75F, -13.55F));
  oil_drum(room.floor(13.4F, -17.8F));
  table(room.floor(10.6F, -15.9F, 15).with(driftwood), {1.2F, table_height, 0.7F});
  spill(room.floor(8.6F, -17.2F), "mould", {3.4F, 2.6F});
  room.cobwebs();
}

}  // namespace encerrado::scenes
