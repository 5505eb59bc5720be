/*
 * Furnishes a study: what belongs to the desk is placed from one turned point on the floor, and
 * the rest from points of its own on the walls and floor.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_study(Decorator& room) {
  const Modeller writing = room.floor(-7.5F, -15, 180);
  desk(writing.with(mahogany));
  reading_lamp(writing.at({-0.62F, table_height, -0.2F}));
  typewriter(writing.at({0, table_height, 0.1F}));
  // The desk's frame is turned by 180, so offsets count backwards: 0.95 along z puts the chair at
  // -15.95 in the room.
  chair(writing.at({0.15F, 0, 0.95F}, {0, 200, 0}));
  papers(room.floor(-6.6F, -14.2F), 8, 1.1F);
  rug(room.floor(-7.2F, -14.6F), "blue_rug", {3.4F, 3});
  room.curtains("StudyWindow", cloth.tinted(0x485870));

  room.reserve("safe", room.wall(west, -14.4F));
  sconce(room.wall(west, -13.4F, 2));
  framed(room.wall(west, -14.6F, 2.15F).with(gilt), "portrait_father", {0.6F, 0.75F});
  bookcase(room.wall(west, -16).with(mahogany), 1.4F);
  candlestick(room.chest_of_drawers(room.wall(north, -7.2F), mahogany));
  framed(room.wall(north, -7.2F, 1.95F), "map", {1.5F, 0.85F});
  telephone(room.cupboard(room.wall(north, -8.6F), mahogany));
  stool(room.floor(-5.6F, -16.5F));
  mark(room.wall(south, -5.4F, 1.9F), "blood_splash", {1.3F, 1.3F});
  room.cobwebs();
}

}  // namespace encerrado::scenes
