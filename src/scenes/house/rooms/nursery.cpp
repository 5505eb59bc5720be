/*
 * Dresses the nursery, with toys set on the cot and the table by written heights, dolls hung from
 * the ceiling and drawings pinned to a wall.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_nursery(Decorator& room) {
  cot(room.floor(-6.35F, -15.9F, 90).with(old_paint));
  doll(room.floor(-6.35F, -16.1F, 40).at({0, 0.48F, 0}));
  // Three cords share the circle, each with its doll 0.35 from the middle. The drop, from 0.5 to
  // 1.1, is drawn from a place 1 out along the same direction, so each cord asks from a different
  // place.
  for (const Modeller& cord : room.ceiling(-6.1F, -15.7F).around(3))
    hanged_doll(cord.at({0, 0, 0.35F}), cord.at({0, 0, 1}).random().range(0.5F, 1.1F));
  room.curtains("NurseryWindow", cloth.tinted(0xA89088));
  rocking_horse(room.floor(-4.2F, -15.7F, 70));
  dolls_house(room.wall(south, -2.5F));

  room.wardrobe(room.wall(west, -13.6F), old_paint);
  table_lamp(room.chest_of_drawers(room.wall(north, -3.2F), old_paint));
  framed(room.wall(north, -3.2F, 1.9F).with(old_paint), "portrait_child");
  const Modeller stand = room.nightstand(room.wall(east, -13.9F), old_paint);
  candles(stand);
  table(room.floor(-1.8F, -11.8F, 90).with(old_paint), {1, 0.55F, 0.7F});
  teddy(room.floor(-1.6F, -11.6F, 250).at({0, 0.55F, 0}));

  rug(room.floor(-4, -13.8F), "blue_rug", {2.6F, 3});
  building_blocks(room.floor(-4.6F, -14.4F));
  debris(room.floor(-3.3F, -13.3F), 0.7F);
  // The first figure runs along the wall, in z, and the second is the height, which also sets the
  // tilt: 1.3 gives -5 degrees, 1.65 gives 9 and 1.35 gives -3. The 0.005 keeps the paper clear of
  // the plaster.
  for (const Vec2& pinned : {Vec2{-12.6F, 1.3F}, Vec2{-12, 1.65F}, Vec2{-11.3F, 1.35F}}) {
    room.wall(east, pinned.x, pinned.y)
        .at({0, 0, 0.005F}, {0, 0, pinned.y * 40 - 57})
        .with(picture("childs_drawing"))
        .panel({0.45F, 0.45F});
  }
  mark(room.wall(west, -15.8F, 1.9F), "daubed_eye", {1.1F, 1.1F});
  mark(room.wall(west, -11.9F, 0.7F), "handprints", {0.45F, 0.45F});
  room.cobwebs();
}

}  // namespace encerrado::scenes
