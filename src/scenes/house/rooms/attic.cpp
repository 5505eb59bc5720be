/*
 * Dresses four rooms with fixed pieces at the house's own x and z, through the Decorator that each
 * function is given. What stands on something else repeats its support's coordinates by hand, so
 * the two must be moved together. Among the reserved names, chest and board_gap are ones that
 * room_locks.cpp asks the house for.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_box_room(Decorator& room) {
  // Has the same x, -8.81, as ladder_top in the loft: change one and the ladder's ends no longer
  // line up.
  room.reserve("ladder_foot", room.wall(south, -8.81F));
  crates(room.wall(west, -12.5F).at({0, 0, 0.45F}));
  for (const float tier : {0.0F, 1.0F, 2.0F})
    suitcase(room.floor(-7.45F, -12.9F, 265 + tier * 9).at({0, 0.22F * tier, 0}));
  // Three tiers of 0.22 make 0.66, the top of the stack; another suitcase would need this raised.
  room.floor(-7.45F, -12.9F).spot("suitcases", {0, 0.66F, 0});
  wall_shelf(room.wall(east, -11.9F, 1.3F).with(driftwood), 1.1F);
  room.wall(east, -11.7F, 1.3F).spot("shelf", {0, 0, 0.16F});
  book_pile(room.wall(east, -12.2F, 1.3F).at({0, 0, 0.15F}));
  dress_form(room.floor(-10.35F, -10.8F, 120));
  broom(room.wall(south, -9.7F));
  bare_bulb(room.ceiling(-8.8F, -11.8F), {.intensity = 0.8F});
  room.cobwebs();
}

void furnish_loft(Decorator& room) {
  room.reserve("ladder_top", room.floor(-8.81F, -13.3F));
  room.reserve("chest", room.wall(north, -8.8F).at({0, 0, 0.6F}));
  candles(room.floor(-9.9F, -9.8F), 4);
  bare_bulb(room.ceiling(-8, -13).at({0, 1.1F, 0}), {.intensity = 1.1F});

  shrouded(room.floor(-10.9F, -10.4F, 120), {1.1F, 1.2F, 1});
  shrouded(room.floor(-8.6F, -16.1F), {2, 1.1F, 0.9F});
  shrouded(room.floor(-11.2F, -15.6F, 70), {0.7F, 1.9F, 0.6F});
  dress_form(room.floor(-11.1F, -12, 110));
  rocking_chair(room.floor(-10.8F, -13.8F, 300));
  crates(room.floor(-6.6F, -9.7F, 180));
  lantern(room.chest_of_drawers(room.wall(east, -15.8F)));
  table(room.floor(-6.2F, -11.3F, 90), {1.1F, table_height, 0.7F});
  // The table is turned by 90 degrees, so its 1.1 runs along z and the cage, 0.2 from the middle,
  // still stands on it.
  birdcage(room.floor(-6.2F, -11.1F).at({0, table_height, 0}));
  suitcase(room.floor(-10, -15.5F, 30));
  framed(room.floor(-7.4F, -16.55F).at({0, 0.55F, 0}, {-14, 0, 0}).with(gilt), "portrait_father");
  noose(room.ceiling(-10.2F, -13).at({0, 1.7F, 0}), 1.3F);
  papers(room.floor(-9.5F, -11.6F), 6, 1.2F);
  room.cobwebs();
}

void furnish_catwalk(Decorator& room) {
  room.reserve("board_gap", room.floor(-3.3F, -13.5F, 90));
  // Same point and turn as board_gap. The broken edges lie 1.1 either side of it, and
  // add_attic_ways lays a board that reaches 1.35 each way, so it rests on 0.25 at both ends.
  for (const Modeller& edge : room.floor(-3.3F, -13.5F, 90).with(driftwood).around(2)) {
    for (const Modeller& stump : row(edge.at({0, -0.03F, 1.1F}), 7, 1.7F)) {
      stump.beam({0, 0, 0}, {0, -0.06F, -stump.random().range(0.06F, 0.3F)}, {0.2F, 0.03F});
    }
  }
  caged_lamp(room.wall(north, -1.2F, 2));
  mark(room.wall(south, -3.3F, 1.3F), "claw_marks", {1, 1.2F});
  room.joists();
  room.cobwebs();
}

void furnish_inner_attic(Decorator& room) {
  spill(room.floor(2.8F, -13.5F), "chalk_circle", {3, 3});
  // A third of a turn apart and 1.5 out, which is the rim of the 3 by 3 circle.
  for (const Modeller& point : room.floor(2.8F, -13.5F).around(3)) candles(point.at({0, 0, 1.5F}));
  // The doll on the chair and the dolls hung from the ridge are things of their own: add_workings.
  chair(room.floor(3.3F, -13.5F, 270));
  mattress(room.floor(3.6F, -15.7F, 270));
  table(room.floor(3.6F, -11.2F).with(driftwood), {1.4F, table_height, 0.7F});
  skull(room.floor(3.3F, -11.2F, 200).at({0, table_height, 0}));
  crates(room.floor(1.2F, -15.8F));
  mark(room.wall(east, -15.1F, 1.5F), "tally", {1.3F, 1.3F});
  mark(room.wall(east, -11.9F, 1.6F), "daubed_eye", {1.1F, 1.1F});
  room.cobwebs();
}

}  // namespace encerrado::scenes
