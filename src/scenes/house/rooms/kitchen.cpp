/*
 * Dresses the kitchen and the pantry. The cooking range and the dining table each have an anchor
 * from which their pots, plates and chair are placed, so each group moves and turns as one; the
 * rest is placed on its own.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_kitchen(Decorator& room) {
  constexpr Finish green = paint.tinted(0x8CA488);
  // The sink's place is midway between the cupboards at 0.9 and 3.1, 1.1 from each, and the
  // drawers carry on the line at 4.1.
  room.reserve("sink", room.wall(south, 2));
  jug(room.cupboard(room.wall(south, 0.9F), green));
  jar(room.cupboard(room.wall(south, 3.1F), green));
  provisions(room.chest_of_drawers(room.wall(south, 4.1F), green), 0.5F);
  window_boards(room.window("KitchenWindow"), {1.6F, 1.3F});
  for (const float x : {0.1F, 3.9F}) {
    const Modeller shelf = room.wall(south, x, 1.75F).with(green);
    wall_shelf(shelf, 1.3F);
    provisions(shelf.at({0, 0, 0.14F}), 1.2F);
  }

  const Modeller range = room.wall(west, -14.8F);
  cooking_range(range);
  cooking_pot(range.at({-0.45F, 0.93F, 0.45F}));
  for (const Modeller& hook : row(room.wall(west, -13.1F, 2.1F), 4, 1.2F)) pan(hook);
  butchers_block(room.floor(-0.4F, -13, 90));
  mark(room.wall(west, -13, 1.15F), "blood_splash", {1.2F, 1});
  icebox(room.wall(west, -11.5F));
  rack(room.wall(east, -13.6F).with(green));

  // Turned a quarter, so an x in the lines below runs along the table's length and z across it,
  // whatever way the table faces in the house.
  const Modeller dining = room.floor(2.2F, -13.9F, 90);
  // `with` gives a new modeller and leaves `dining` as it was, so the plates and the bottle do not
  // take on the pine.
  table(dining.with(pine.shaded(0.8F)), {1.8F, table_height, 1});
  for (const float x : {-0.55F, 0.05F}) plate(dining.at({x, table_height, 0.22F}));
  // On the first plate, at the same x and z; the extra 0.01 rests it on the china and not in the
  // table top.
  dead_rat(dining.at({-0.55F, table_height + 0.01F, 0.22F}));
  bottle(dining.at({-0.2F, table_height, -0.2F}));
  chair(dining.at({-0.4F, 0, 0.72F}, {0, 185, 0}).with(green));
  fallen_chair(room.floor(3.8F, -11.9F, 130).with(green));
  pendant_lamp(room.ceiling(2.2F, -13.9F));
  caged_lamp(room.wall(south, 2, 2.85F), Color::hex(0xE8F0C8));
  meat_hook(room.ceiling(0, -12.4F));
  spill(room.floor(0.5F, -12.9F), "blood_pool", {1.3F, 1.4F});
  room.cobwebs();
}

void furnish_pantry(Decorator& room) {
  rack(room.wall(south, 6.5F).with(driftwood), 2.2F);
  rack(room.wall(west, -12.4F).with(driftwood), 1.7F);
  barrel(room.floor(7.45F, -12.8F));
  sack(room.floor(7.5F, -12));
  sack(room.floor(7.55F, -11.45F));
  // Hangs above the barrel, which is 0.05 away in x and at the same z, and is scaled down to 0.55.
  side_of_meat(room.ceiling(7.4F, -12.8F, 270).scaled(0.55F));
  dead_rat(room.floor(6.2F, -12.7F, 200));
  bare_bulb(room.ceiling(6.5F, -11.9F), {.intensity = 0.9F});
  room.cobwebs();
}

}  // namespace encerrado::scenes
