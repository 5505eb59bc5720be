/*
 * Dresses the boiler room by asking the decorator for places on its floor, walls and ceiling and
 * building furniture at each. Coordinates belong to the house and not to the room, so the mouth of
 * the chute is taken straight from `chute_drop` and `chute_well`.
 */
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

  // Where the chute from the vent comes out: a tin collar round the hole, hung with the torn strips of a rubber flap
  // that gives under whatever falls, and what fell lies under it.
  const Modeller chute = room.ceiling(chute_drop.x, chute_drop.y);
  // Half the width of the well: the collar and the flaps are both sized from it, so they follow
  // the hole.
  const float mouth = (chute_well.east - chute_well.west) / 2;
  frame(lying(chute.with(sheet_metal).at({0, -0.15F, 0})), Vec2{2 * mouth + 0.12F}, 0.06F, 0.3F);
  // One length per flap, read in order: four edges of four flaps use up these sixteen, so the
  // counts below and this list change together.
  constexpr std::array strips{0.34F, 0.12F, 0.3F,  0.22F, 0.36F, 0.08F, 0.28F, 0.33F,
                              0.16F, 0.35F, 0.25F, 0.31F, 0.1F,  0.34F, 0.2F,  0.29F};
  std::size_t strip = 0;
  for (const Modeller& edge : chute.with(rubber.shaded(0.2F)).around(4)) {
    for (const Modeller& flap : row(edge.at({0, -0.3F, mouth - 0.01F}), 4, 2 * mouth - 0.3F)) {
      const float length = strips[strip++];
      // Hung by the top edge: a 0.34 strip is centred at -0.17, so it runs from 0 to -0.34 along
      // its tilt.
      flap.at({0, 0, 0}, {30, 0, 0}).box({0, -length / 2, 0}, {0.27F, length, 0.012F});
    }
  }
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
