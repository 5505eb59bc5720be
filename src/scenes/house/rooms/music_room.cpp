/*
 * Dresses the music room about the place reserved for the piano on the south wall, with the
 * portrait centred over it at 7 and a lamp 1.2 to each side. Chandelier and rug share the point
 * (7, -13.6), and the other instruments stand round the edges.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_music_room(Decorator& room) {
  room.reserve("piano", room.wall(south, 7));
  room.reserve("page_stand", room.floor(8.4F, -16.2F, 340));
  for (const float x : {5.8F, 8.2F}) sconce(room.wall(south, x, 2.1F));
  framed(room.wall(south, 7, 2.3F).with(gilt), "portrait_mother", {0.6F, 0.75F});
  chandelier(room.ceiling(7, -13.6F), 0.2F);
  rug(room.floor(7, -13.6F), "red_rug", {3.4F, 4});

  harp(room.floor(4.95F, -15.8F, 40));
  cello(room.wall(east, -13.5F));
  chair(room.floor(8.9F, -14.2F, 290).with(mahogany));
  fallen_chair(room.floor(8.3F, -12.3F, 210).with(mahogany));
  // Taken from the wall and brought 0.55 out to leave room for the sofa's back, so its facing
  // comes from the wall.
  sofa(room.wall(west, -13.2F).at({0, 0, 0.55F}).with(velvet), 2);
  framed(room.wall(west, -13.2F, 2).with(gilt), "landscape", {1.3F, 0.85F});
  gramophone(room.chest_of_drawers(room.wall(north, 8.2F), mahogany));
  round_table(room.floor(4.7F, -11.7F, 90).with(mahogany));
  for (const char* name : {"MusicWindowN", "MusicWindowS"}) room.curtains(name, velvet);
  papers(room.floor(7.2F, -14.6F), 9, 1.5F);
  room.cobwebs();
}

}  // namespace encerrado::scenes
