/*
 * Dresses the passages and stairs that join the rooms, one function for each, with no state kept
 * between them. Storage pieces such as `chest_of_drawers` and `nightstand` give back a place for
 * something to stand on, which is why calls are nested; where a piece is not used that way, the
 * height and the distance from the wall are written out by hand.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_west_corridor(Decorator& room) {
  rug(room.floor(-7.6F, -8.5F, 90), "red_rug", {1.3F, 5});
  room.curtains("CorridorWindow", cloth.shaded(0.7F));
  rocking_chair(room.floor(-10.1F, -8.2F, 250));
  // Measured from the rocking chair's own spot but with its own turn, so the offset does not swing
  // round when the chair is turned.
  doll(room.floor(-10.1F, -8.2F, 90).at({0.2F, 0, 0.9F}));
  console_table(room.wall(north, -8.6F));
  // Stands on the console table: 0.25 brings it out from the wall over the top, and the table must
  // stay within reach of -9.
  candlestick(room.wall(north, -9, table_height).at({0, 0, 0.25F}));
  framed(room.wall(north, -8.6F, 1.95F).with(gilt), "portrait_father");
  jug(room.nightstand(room.wall(south, -7.15F)));
  sconce(room.wall(south, -7.15F, 2));
  stool(room.floor(-10.4F, -9.4F));
  mark(room.wall(north, -4.8F, 1.7F), "claw_marks", {0.7F, 0.9F});
  room.cobwebs();
}

void furnish_east_corridor(Decorator& room) {
  candlestick(room.chest_of_drawers(room.wall(north, 5.2F)));
  framed(room.wall(north, 5.2F, 1.9F), "photograph", {0.6F, 0.6F});
  crate(room.floor(7.45F, -9.52F, 6), 0.6F);
  // The spot is on the lid: its height of 0.6 is the size given to the crate above, and the two
  // must agree.
  room.floor(7.45F, -9.52F).spot("crate", {0, 0.6F, 0});
  stool(room.floor(4.6F, -9.62F));
  bare_bulb(room.ceiling(6.3F, -8.5F), {.intensity = 0.8F});
  spill(room.floor(6.9F, -8.5F, 90), "drag_marks", {0.9F, 1.9F});
  mark(room.wall(east, -8.5F, 1.9F), "handprints", {0.8F, 0.8F});
  room.cobwebs();
}

void furnish_corridor(Decorator& room) {
  for (const float x : {-0.4F, 4.4F}) rug(room.floor(x, -8.5F, 90), "red_rug", {1.3F, 4.4F});
  for (const float x : {-0.8F, 4.3F}) sconce(room.wall(south, x, 2));
  sconce(room.wall(north, 6, 2));

  const Modeller chest = room.chest_of_drawers(room.wall(north, 2.6F), mahogany);
  vase(chest);
  framed(room.wall(north, 2.6F, 1.95F).with(gilt), "landscape", {1.3F, 0.85F});
  bench(room.wall(south, -0.1F).at({0, 0, 0.26F}));
  framed(room.wall(south, 0.3F, 1.9F), "portrait_child", {0.55F, 0.7F});
  console_table(room.wall(south, 4.2F));
  telephone(room.wall(south, 3.9F, table_height).at({0, 0, 0.27F}));
  // The same place as the telephone just modelled, repeated to the last figure, so a change to one
  // belongs in both.
  room.reserve("telephone", room.wall(south, 3.9F, table_height).at({0, 0, 0.27F}));
  // Over the chest of drawers, which shares the 2.6 along this wall; the height is written out
  // here and does not follow the chest.
  room.reserve("radio", room.wall(north, 2.6F, 0.88F).at({0, 0, 0.25F}));
  room.reserve("camera", room.wall(north, -3.2F, 2.6F));

  spill(room.floor(4.9F, -7.7F, 20), "drag_marks", {0.9F, 1.8F});
  mark(room.wall(north, 3.8F, 1.5F), "handprints", {0.6F, 0.6F});
  mark(room.wall(north, -2.8F, 1.9F), "broken_plaster", {1.2F, 1.2F});
  debris(room.floor(-2.9F, -7.6F), 0.4F);
  room.cobwebs();
}

void furnish_back_passage(Decorator& room) {
  const Modeller pegs = room.wall(east, -13.4F, 1.85F).with(driftwood);
  // `box` takes a centre and a size, so a centre 0.02 out with a depth of 0.04 sets the board's
  // back flush with the wall.
  pegs.box({0, 0, 0.02F}, {1.8F, 0.12F, 0.04F});
  // The third peg's coat is one that can be taken down, hung by the house (`hang_a_coat`).
  const auto coat_pegs = row(pegs, 3, 1.2F);
  // Stops one short of the end: with three pegs, 0 and 1 get coats and 2 stays bare. Adding to `i`
  // instead of subtracting from the unsigned size also keeps an empty row from wrapping round.
  for (std::size_t i = 0; i + 1 < coat_pegs.size(); ++i) coat(coat_pegs[i]);
  boots(room.floor(-1.4F, -13.1F, 270));
  bench(room.wall(east, -11.4F).at({0, 0, 0.26F}).with(driftwood));
  lantern(room.cupboard(room.wall(east, -15.6F), paint.tinted(0x788C78)));
  barrel(room.floor(-3.45F, -13.9F));
  broom(room.wall(west, -13));
  sack(room.floor(-3.5F, -11.6F));
  antlers(room.wall(west, -12.2F, 2.1F));
  bare_bulb(room.ceiling(-2.5F, -12.8F), {.intensity = 0.7F});
  spill(room.floor(-2.5F, -15.2F), "drag_marks", {1, 3});
  mark(room.wall(east, -16, 2.2F), "mould", {1.7F, 1.5F});
  room.joists();
  room.cobwebs();
}

void furnish_cellar_stairs(Decorator& room) {
  bare_bulb(room.ceiling(5, -4.8F), {.color = Color::hex(0xFF9860), .intensity = 1});
  mark(room.wall(north, 5, 1.2F), "daubed_eye", {1.5F, 1.5F});
  mark(room.wall(east, -5, 0.7F), "handprints", {0.7F, 0.7F});
  mark(room.wall(west, -4, 0.5F), "claw_marks", {0.8F, 1});
  meat_hook(room.ceiling(4.5F, -2.6F), 1.1F);
  room.cobwebs();
}

void furnish_tunnel(Decorator& room) {
  pipe_run(room.wall(north, 3, 2.72F), 11.7F);
  for (const float x : {-1.2F, 3.6F}) caged_lamp(room.wall(south, x, 2.2F));
  caged_lamp(room.wall(north, 7.6F, 2), Color::hex(0xFF5838));
  room.reserve("fuse_box", room.wall(north, 5.8F, 1.4F));
  barrel(room.floor(2.2F, -7.55F));
  sack(room.floor(2.95F, -7.45F));
  crates(room.floor(4.9F, -9.4F));
  oil_drum(room.floor(-2.3F, -7.5F));
  leaning_planks(room.wall(south, -0.3F));
  dead_rat(room.floor(3.6F, -8.2F, 40));
  spill(room.floor(0.7F, -8.5F, 150), "drag_marks", {1, 3});
  spill(room.floor(6.5F, -8.4F), "mould", {2.6F, 2});
  room.joists();
  room.cobwebs();
}

void furnish_coal_passage(Decorator& room) {
  // The squeeze is on the heap's own depth, which the quarter turn lays across the passage.
  coal_heap(room.floor(8.55F, -11.5F, 90).scaled({1, 1, 0.55F}));
  wall_shelf(room.wall(west, -11.5F, 1.3F).with(driftwood), 1.4F);
  lantern(room.wall(west, -11.1F, 1.3F).at({0, 0, 0.15F}));
  // The lantern at -11.1 and this spot at -11.8 lie on either side of the shelf's middle at -11.5,
  // so whatever uses the spot has 0.7 between it and the lantern.
  room.wall(west, -11.8F, 1.3F).spot("shelf", {0, 0, 0.16F});
  spill(room.floor(7.7F, -11.5F), "mould", {2.4F, 2.6F});
  mark(room.wall(east, -11.5F, 1), "mould", {2.6F, 2});
  room.cobwebs();
}

}  // namespace encerrado::scenes
