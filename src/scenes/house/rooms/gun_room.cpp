/*
 * Dresses the gun room around the place reserved for its cabinet on the east wall, with lamps and
 * antlers to either side and seating at the south end.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_gun_room(Decorator& room) {
  room.reserve("gun_cabinet", room.wall(east, -13.5F));
  // 1.3 to each side of the cabinet's -13.5; the antlers go further out, at 2.3 and 2.4.
  for (const float z : {-12.2F, -14.8F}) sconce(room.wall(east, z, 2));
  for (const float z : {-11.2F, -15.9F}) antlers(room.wall(east, z, 2.05F));
  antlers(room.wall(west, -13, 2.05F).scaled(1.25F));
  room.reserve("picture", room.wall(west, -11.4F, 1.75F));
  bearskin(room.floor(1.6F, -13.6F, 340));

  table_lamp(room.chest_of_drawers(room.wall(west, -13), mahogany));
  sofa(room.floor(3.1F, -16.05F, 320).with(leather), 1);
  round_table(room.floor(1.9F, -16.35F));
  empty_bottles(room.floor(2.2F, -15.6F), 3);
  // Set on the round table by coordinates, 0.1 off its middle each way, so it must be moved along
  // with the table.
  bottle(room.floor(1.8F, -16.45F).at({0, table_height, 0}));
  skull(room.cupboard(room.wall(north, 3), mahogany));
  framed(room.wall(north, 3, 1.9F).with(gilt), "portrait_father");
  room.curtains("GunRoomWindow", cloth.tinted(0x586848));
  mark(room.wall(south, 0, 1.8F), "blood_splash", {1.3F, 1.3F});
  room.cobwebs();
}

}  // namespace encerrado::scenes
