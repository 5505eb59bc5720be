/*
 * Dresses the yard and the front garden, using the same placing calls as the rooms indoors, with
 * `wall` giving the boundary on the named side. Things that hang from or rest on others are placed
 * by their own house coordinates and do not follow if their support is moved.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_yard(Decorator& room) {
  porch(room.wall(north, -2.5F), 3.4F);
  stepping_stones(room.floor(-2.5F, -19.5F, 180), 5);
  // The graves lie in a row along x, with their heads to the south wall.
  room.reserve("graves", room.floor(-2.5F, -25.8F));
  room.reserve("grave_hint", room.floor(-4.4F, -22.8F));
  room.reserve("shovel", room.wall(north, -7.9F));
  lamp_post(room.floor(0.2F, -23.4F, 230));

  dead_tree(room.floor(-8, -23.5F), 7);
  // Hung 3.7 up and 0.8 to the side of the tree before it, so it needs that tree to stay at -8.
  noose(room.floor(-7.2F, -23.1F).at({0, 3.7F, 0}), 1.2F);
  dead_tree(room.floor(4.6F, -26.6F), 5);
  well(room.floor(3.4F, -21.8F, 25));
  lantern(room.floor(2.8F, -21.4F).at({0, 0.85F, 0}));
  scarecrow(room.floor(-8.7F, -26.7F, 40), false);  // its head turns after the player: add_workings
  woodpile(room.wall(north, -5.8F));
  wheelbarrow(room.floor(-7.6F, -20, 60));
  barrel(room.floor(0.3F, -17.6F));
  bench(room.wall(west, -19.4F).at({0, 0, 0.4F}).with(driftwood));
  wrapped_body(room.floor(-5.9F, -23.3F, 20));
  weeds(room.floor(-6.5F, -22), 45, 3.3F);
  weeds(room.floor(2.6F, -23), 45, 3.3F);
}

void furnish_front_garden(Decorator& room) {
  porch(room.wall(south, 0), 3.8F);
  stepping_stones(room.floor(0, 4.6F), 13);
  lamp_post(room.floor(2, 9, 270));
  caged_lamp(room.wall(south, 11, 2.95F).at({0, 0, 0.07F}));
  // Drawn upright and laid flat by `lying`: 4 wide and 13.6 long about (11, 9), so x runs from 9
  // to 13 and z from 2.2 to 15.8. The 0.01 lift keeps it from flickering against the ground.
  lying(room.floor(11, 9).with(earth).at({0, 0.01F, 0}))
      .face({{-2, -6.8F, 0}, {2, -6.8F, 0}, {2, 6.8F, 0}, {-2, 6.8F, 0}});
  dead_tree(room.floor(-6, 8), 8);
  dead_tree(room.floor(6.2F, 7), 6);
  scarecrow(room.floor(-3, 7.5F, 20));
  weeds(room.floor(-4, 10), 60, 4);
  weeds(room.floor(5, 10), 50, 3.5F);
}

}  // namespace encerrado::scenes
