/*
 * Dresses the lair and the ossuary. Both build a centrepiece and set smaller things on it by
 * height: `worktop_height` for the slab and the workbench, and 0.78 for the lid of the tomb.
 */
#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_lair(Decorator& room) {
  balustrade(room.floor(0, 0).with(driftwood), {4.15F, 0.1F, -1.17F}, {4.15F, 2, -4.1F});
  room.reserve("psychopath", room.floor(-0.9F, 0.2F, 120));
  mattress(room.floor(-2.25F, 0.7F, 180));
  candles(room.floor(-1.3F, 1.5F), 4);
  empty_bottles(room.floor(-1.9F, -0.9F), 5);
  mark(room.wall(west, 0.6F, 1.5F), "tally", {1.7F, 1.7F});

  slab(room.floor(0.2F, -2.4F, 10));
  // Turned 90 degrees from the slab's 10 and raised to its top. The lift comes before the scaling,
  // so the body shrinks to 0.9 without sinking into the slab.
  wrapped_body(room.floor(0.05F, -2.38F, 100).at({0, worktop_height, 0}).scaled(0.9F), cloth);
  pendant_lamp(room.ceiling(0.2F, -2.4F));
  spill(room.floor(0.4F, -2.9F), "blood_pool", {2.6F, 2.4F});
  spill(room.floor(0.1F, -5.4F), "drag_marks", {1.1F, 3});

  const Modeller trophies = room.wall(north, 1.4F);
  workbench(trophies.with(driftwood));
  skull_pile(trophies.at({-0.45F, worktop_height, 0}));
  mark(trophies.at({0, 2.05F, 0}), "daubed_eye", {1.6F, 1.5F});
  caged_lamp(room.wall(north, 3.4F, 2.2F), Color::hex(0xFF5838));
  barrel(room.floor(3.2F, 1.4F));

  cage(room.floor(-2.05F, -6.05F));
  shackles(room.wall(west, -2.4F, 2));
  mark(room.wall(west, -2.4F, 1.2F), "blood_splash", {1.8F, 1.8F});
  room.wardrobe(room.wall(south, 2.9F), driftwood);
  caged_lamp(room.wall(west, -4.2F, 2.2F));
  hung_body(room.ceiling(-2.1F, -4.1F, 70));
  // The second figure is the house's z, which also sets the turn: -1.3 gives -65 degrees and -4.4
  // gives -220.
  for (const Vec2& hook : {Vec2{-0.9F, -1.3F}, Vec2{1.9F, -1.6F}, Vec2{1.9F, -4.4F}})
    meat_hook(room.ceiling(hook.x, hook.y, hook.y * 50), 0.6F);
  bones(room.floor(3.3F, -3.4F));
  room.cobwebs();
}

void furnish_ossuary(Decorator& room) {
  room.reserve("fissure_far_side", room.wall(east, -18));
  for (const float z : {-19.1F, -16.9F}) skull_pile(room.wall(west, z), 4);
  const Modeller tomb = room.floor(2.3F, -18, 90).with(concrete);
  tomb.block({-0.45F, 0, -0.9F}, {0.45F, 0.65F, 0.9F}, 0.03F);
  // The lid starts where the base ends, at 0.65, overhangs it by 0.07 all round and sits 6 degrees
  // askew.
  tomb.turned(6).block({-0.52F, 0.65F, -0.97F}, {0.52F, 0.78F, 0.97F}, 0.04F);
  // One plain box up to the lid's top, square with the base and taking no account of the lid's
  // turn.
  tomb.solid({-0.5F, 0, -0.95F}, {0.5F, 0.78F, 0.95F});
  // At the opposite end of the lid from the candles, which stand at -0.5; both use the lid's
  // height of 0.78.
  tomb.spot("tomb", {0, 0.78F, 0.5F});
  candles(tomb.at({0, 0.78F, -0.5F}), 5);
  mark(room.wall(west, -18, 1.65F), "chalk_circle", {1.4F, 1.4F});
  bones(room.floor(4.2F, -16.9F), 0.7F);
  bones(room.floor(3.9F, -19.2F), 0.6F);
  candles(room.floor(4.9F, -19.4F));
  room.cobwebs();
}

}  // namespace encerrado::scenes
