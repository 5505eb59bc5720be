/*
 * Builds tables, desks and work surfaces, each with a single solid from the floor up to its top
 * and a named spot on that top, off centre. The space under a top is therefore filled too. Most
 * are centred on the origin, but the console table and the workbench are moved forward to stand
 * against a wall at z 0.
 */
#include "art/furniture/tables.h"

#include "art/furniture/parts.h"

namespace encerrado::art {

void table(Modeller m, Vec3 size) {
  m.box({0, size.y - 0.022F, 0}, {size.x, 0.044F, size.z}, 0.012F);
  m.shaded(0.75F).box({0, size.y - 0.1F, 0}, {size.x - 0.14F, 0.11F, size.z - 0.14F});
  for (const Modeller& leg : m.corners(size.x / 2 - 0.09F, size.z / 2 - 0.09F)) turned_leg(leg, size.y - 0.05F, 0.045F);
  m.solid({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2});
  m.spot("table", {size.x * 0.28F, size.y, 0});
}

void round_table(Modeller m, float radius) {
  constexpr float top = table_height;
  m.lathe({{0, top - 0.04F}, {radius - 0.02F, top - 0.04F}, {radius, top}, {0, top}}, 12);
  m.lathe({{0, 0.18F}, {0.06F, 0.22F}, {0.03F, 0.34F}, {0.06F, 0.48F}, {0.028F, 0.62F}, {0.06F, top - 0.04F}}, 6);
  for (const Modeller& foot : m.around(3)) {
    foot.tube({{0, 0.26F, 0.03F}, {0, 0.2F, radius * 0.4F}, {0, 0.04F, radius * 0.65F}, {0, 0.015F, radius * 0.85F}},
              0.026F, 4, 0.016F);
  }
  // A square in place of the round top: at a radius of 0.5 it reaches 0.4 along each axis, so its
  // corners stick out to about 0.57 and the edge of the top is free between them.
  m.solid({-radius * 0.8F, 0, -radius * 0.8F}, {radius * 0.8F, top, radius * 0.8F});
  m.spot("side table", {0, top, radius * 0.45F});
}

void console_table(Modeller m) {
  table(m.at({0, 0, 0.26F}), {1.3F, table_height, 0.44F});
  // Sits on the front of the apron that `table` draws: 0.26 plus half of 0.44 less 0.14 gives z
  // 0.41. The solid and the spot come from `table` as well.
  knob(m.at({0, table_height - 0.1F, 0.41F}));
}

void desk(Modeller m) {
  m.box({0, table_height - 0.025F, 0}, {1.8F, 0.05F, 0.9F}, 0.014F);
  lying(m.with(finish::leather.tinted(0x385038)).at({0, table_height + 0.002F, 0})).panel({1.5F, 0.66F});
  for (const Modeller& pedestal : row(m, 2, 1.24F)) {
    pedestal.shaded(0.85F).block({-0.24F, 0, -0.4F}, {0.24F, table_height - 0.05F, 0.4F});
    raised_field(pedestal.at({0, 0.38F, -0.4F}, {0, 180, 0}), {0.36F, 0.56F});
    for (const float y : {0.16F, 0.38F, 0.6F}) {
      raised_field(pedestal.at({0, y, 0.4F}), {0.42F, 0.19F});
      knob(pedestal.at({0, y, 0.41F}));
    }
  }
  // Runs 0.02 into each pedestal, whose inner sides are at x 0.38, so no gap shows at its ends.
  m.shaded(0.7F).block({-0.4F, 0.25F, -0.38F}, {0.4F, table_height - 0.05F, -0.35F});
  m.solid({-0.9F, 0, -0.45F}, {0.9F, table_height, 0.45F});
  m.spot("desk", {0.6F, table_height, -0.1F});
}

void workbench(Modeller m, float width) {
  const Modeller middle = m.at({0, 0, 0.42F});
  for (const float z : {-0.25F, 0.0F, 0.25F}) {
    // Three planks 0.245 deep at steps of 0.25 leave gaps of 0.005. The outer two come out
    // lighter, at 1.025 against 0.9 for the middle one.
    middle.shaded(0.9F + z * z * 2).box({0, worktop_height - 0.035F, z}, {width, 0.07F, 0.245F});
  }
  for (const Modeller& leg : middle.shaded(0.75F).corners(width / 2 - 0.12F, 0.29F)) {
    leg.block({-0.045F, 0, -0.045F}, {0.045F, worktop_height - 0.07F, 0.045F});
  }
  middle.shaded(0.7F).box({0, 0.22F, 0}, {width - 0.2F, 0.04F, 0.6F});
  middle.shaded(0.8F).box({0, worktop_height - 0.13F, 0.345F}, {width - 0.1F, 0.12F, 0.025F});
  m.solid({-width / 2, 0, 0}, {width / 2, worktop_height, 0.8F});
  m.spot("workbench", {width * 0.3F, worktop_height, 0.55F});
}

void butchers_block(Modeller m) {
  const Modeller beech = m.with(finish::pine.shaded(0.8F));
  beech.box({0, worktop_height - 0.16F, 0}, {0.95F, 0.32F, 0.7F}, 0.025F);
  for (const Modeller& leg : beech.corners(0.36F, 0.24F)) turned_leg(leg, worktop_height - 0.3F, 0.07F);
  lying(m.with(decal("blood_splash")).at({0, worktop_height + 0.003F, 0})).panel({0.85F, 0.64F});
  // Starts 0.02 below the surface and is tilted by 16 degrees, so a corner of the blade is buried
  // in the wood.
  const Modeller cleaver = m.at({-0.2F, worktop_height - 0.02F, 0}, {0, 30, 16});
  cleaver.with(finish::steel).extrude({{0, 0}, {0.24F, 0}, {0.24F, 0.12F}, {0, 0.14F}}, 0.008F);
  cleaver.with(finish::walnut).rod({0.24F, 0.1F, 0}, {0.4F, 0.1F, 0}, 0.018F, 5);
  m.solid({-0.47F, 0, -0.35F}, {0.47F, worktop_height, 0.35F});
  m.spot("block", {0.28F, worktop_height, 0.15F});
}

void slab(Modeller m) {
  const Modeller steel = m.with(finish::steel.shaded(0.8F));
  steel.box({0, worktop_height - 0.03F, 0}, {2.1F, 0.06F, 0.85F});
  frame(lying(steel.at({0, worktop_height, 0})), {2.14F, 0.89F}, 0.035F, 0.07F);
  for (const Modeller& leg : steel.corners(0.9F, 0.33F)) leg.rod({0, 0, 0}, {0, worktop_height - 0.06F, 0}, 0.028F);
  // Its bars run along the lines of the legs: half of 1.82 less half a bar is 0.8975, against 0.9
  // for a leg.
  frame(lying(steel.at({0, 0.25F, 0})), {1.82F, 0.68F}, 0.025F, 0.025F);
  lying(m.with(decal("blood_pool")).at({0.1F, worktop_height + 0.003F, 0})).panel({1.8F, 0.76F});
  m.solid({-1.07F, 0, -0.44F}, {1.07F, worktop_height, 0.44F});
  m.spot("slab", {0.88F, worktop_height, 0.15F});
}

}  // namespace encerrado::art
