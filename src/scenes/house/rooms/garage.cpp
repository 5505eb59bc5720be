/*
 * Dresses the garage, the loft boarded over it and two shafts. The loft is placed with the same x
 * and z as the garage below, so a place in one can be compared directly with a place in the other.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_garage(Decorator& room) {
  room.reserve("car", room.floor(11, -2.4F));
  room.reserve("locker", room.wall(west, -6.4F));
  for (const float z : {-7.4F, -3.6F, 0.0F}) pendant_lamp(room.ceiling(11, z), 0.4F);

  // A place at floor level against the wall; the tools and provisions are raised from it, so the
  // whole workbench moves by this one figure.
  const Modeller bench_top = room.wall(east, -6.2F);
  workbench(bench_top.with(driftwood));
  tool_board(bench_top.at({0, 1.7F, 0}));
  provisions(bench_top.at({-0.5F, worktop_height, 0.25F}), 1);
  tin(room.chest_of_drawers(room.wall(east, -4.2F), paint.tinted(0x984034)));
  rack(room.wall(west, -4.2F).with(iron.shaded(1.4F)));
  tyres(room.floor(13.35F, -2.6F));
  tyres(room.floor(13.35F, 0.2F), 2);
  oil_drum(room.floor(13.4F, 1.3F));
  oil_drum(room.floor(8.55F, 1.3F));
  leaning_planks(room.wall(west, -0.5F));
  meat_hook(room.ceiling(12.9F, -1.4F), 1);
  pipe_run(room.wall(west, -3, 2.65F), 9.5F);

  spill(room.floor(11, -3), "mould", {3, 4});
  spill(room.floor(12.2F, -8.2F, 15), "drag_marks", {1, 2.8F});
  room.joists();
  room.cobwebs();
}

/// Boarded over the garage and out of his reach: somebody hid up here before the player did, and counted the days. A
/// hole low in its south wall is the end of the vent's fan branch.
void furnish_garage_loft(Decorator& room) {
  room.reserve("garage_ladder_top", room.floor(9.4F, -3.2F));
  // Lifted 0.9 above the height that the room gives as its ceiling, with a `range` set for this
  // bulb.
  bare_bulb(room.ceiling(11, -1.5F).at({0, 0.9F, 0}), {.intensity = 0.7F, .range = 7});
  mattress(room.floor(12.6F, 0.6F, 90));
  candles(room.floor(11.7F, 1.3F), 2);
  provisions(room.floor(13.4F, -1.2F, 270), 0.6F);
  mark(room.wall(east, 0.4F, 1.1F), "tally", {1.3F, 1.3F});
  papers(room.floor(12, -0.3F), 4, 0.6F);
  shrouded(room.floor(9.4F, 0.9F, 20), {1.4F, 1, 0.8F});
  crates(room.floor(8.8F, -1.3F, 90));
  suitcase(room.floor(10.9F, -4.2F, 80));
  room.cobwebs();
}

void furnish_lift_shaft(Decorator& room) {
  // `block` takes two opposite corners, unlike `box`: each rail is 0.12 wide, stands 0.06 out from
  // its wall and climbs from the floor to 6.4, past the upper lamp at 5.4.
  for (const Side side : {east, west}) room.wall(side, -11.5F).with(rust).block({-0.06F, 0, 0}, {0.06F, 6.4F, 0.06F});
  for (const float height : {2.2F, 5.4F}) caged_lamp(room.wall(south, 12.5F, height));
}

void furnish_service_shaft(Decorator& room) {
  for (const float height : {2.2F, 5.4F}) caged_lamp(room.wall(north, 7, height));
}

}  // namespace encerrado::scenes
