/*
 * Dresses the living room in two groups, the fireplace with its ornaments and the seats about a
 * low table. The ornaments are placed from the hearth and follow it; what lies on the low table is
 * placed by house coordinates and does not.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_living_room(Decorator& room) {
  const Modeller hearth = room.wall(west, -1.5F);
  fireplace(hearth);
  framed(hearth.at({0, 2.15F, 0.42F}).with(gilt), "portrait_father", {0.8F, 1});
  candlestick(hearth.at({-0.85F, mantel_height, 0.56F}));
  vase(hearth.at({0.85F, mantel_height, 0.56F}));
  bookcase(room.wall(west, -3.7F), 1.5F, 3);
  // Raised 1.2 to lie on the low bookcase at -3.7.
  book_pile(room.floor(-11.65F, -3.4F).at({0, 1.2F, 0}), 3);
  television(room.floor(-11.1F, 1, 130));

  rug(room.floor(-9.2F, -1.5F, 90), "blue_rug", {3.4F, 3.8F});
  sofa(room.floor(-7.5F, -1.3F, 270).with(velvet), 3);
  sofa(room.floor(-9.7F, -3.7F, 340).with(cloth.tinted(0x607050)), 1);
  // The quarter turn lays the 1.3 along z, from -1.95 to -0.65, and the bottle and plate fall
  // within it. Their 0.48 repeats the table's height.
  table(room.floor(-9.1F, -1.3F, 90), {1.3F, 0.48F, 0.65F});
  bottle(room.floor(-9.1F, -1).at({0, 0.48F, 0}));
  plate(room.floor(-9.15F, -1.3F).at({0, 0.48F, 0}));
  empty_bottles(room.floor(-10.4F, -2.9F));
  floor_lamp(room.floor(-7.5F, 0.3F));

  for (const char* name : {"LivingWindowW", "LivingWindowE"}) room.curtains(name, cloth.tinted(0x607050));
  window_boards(room.window("LivingWindowE"), {1.3F, 1.65F});
  framed(room.wall(north, -8.2F, 1.9F), "photograph", {0.5F, 0.5F});
  room.wardrobe(room.wall(east, 1));
  table_lamp(room.chest_of_drawers(room.wall(south, -5.3F)));
  framed(room.wall(south, -5.3F, 1.95F).with(gilt), "landscape", {1.2F, 0.8F});
  framed(room.wall(south, -10.2F, 1.95F).with(gilt), "portrait_mother");
  mark(room.wall(east, -0.7F, 2.1F), "broken_plaster", {1.2F, 1.2F});
  room.cobwebs();
}

}  // namespace encerrado::scenes
