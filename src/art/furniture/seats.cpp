/*
 * Builds the things that people sit or lie on, from chairs and a sofa to beds and a mattress. The
 * helpers at the top make shared parts without solids, so the same chair can stand, rock or lie on
 * its back while each public function decides what blocks the way. Where a piece names a spot, the
 * spot lies on the top of one of its solids, so a change of seat height has to reach the cushion,
 * the solid and the spot together.
 */
#include "art/furniture/seats.h"

#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

constexpr float seat_height = 0.46F;

void spindle_back(Modeller m, float height) {
  for (const Modeller& side : m.both_sides()) side.beam({0.2F, 0, 0}, {0.21F, height, -0.08F}, {0.04F, 0.04F});
  // The spindles end 0.02 above the lower edge of the top rail and so are sunk into it, which
  // hides their ends.
  for (const Modeller& spindle : row(m, 3, 0.2F)) spindle.rod({0, 0, 0}, {0, height - 0.1F, -0.065F}, 0.011F, 4);
  m.at({0, height - 0.12F, -0.07F}).extrude(symmetric({{0.2F, 0}, {0.2F, 0.09F}, {0.08F, 0.14F}}), 0.025F);
}

void bare_chair(Modeller m, float back) {
  m.box({0, seat_height - 0.02F, 0}, {0.46F, 0.04F, 0.44F}, 0.012F);
  // The legs stop at 0.42, the underside of the seat.
  for (const Modeller& leg : m.corners(0.19F, 0.18F)) turned_leg(leg, seat_height - 0.04F, 0.028F);
  spindle_back(m.at({0, seat_height, -0.19F}), back);
}

void bed_end(Modeller m, float height) {
  const Modeller iron = m.with(finish::iron);
  for (const Modeller& side : iron.both_sides()) {
    side.rod({0.72F, 0, 0}, {0.72F, height, 0}, 0.026F);
    side.with(finish::brass).ball({0.72F, height + 0.04F, 0}, 0.05F, 6);
  }
  // The rail is highest in the middle, 0.08 above `height`, and falls to about 0.14 below it at
  // the posts, so the brass balls stand clear.
  const auto crest = [height](float x) { return height + 0.08F - 0.42F * x * x; };
  Path rail;
  for (const float x : {-0.72F, -0.54F, -0.36F, -0.18F, 0.0F, 0.18F, 0.36F, 0.54F, 0.72F}) {
    rail.emplace_back(x, crest(x), 0);
    // The two outermost points carry no bar, because the posts already stand there.
    if (std::abs(x) < 0.7F) iron.rod({x, 0.35F, 0}, rail.back(), 0.011F, 4);
  }
  iron.tube(rail, 0.018F, 5);
  iron.rod({-0.72F, 0.35F, 0}, {0.72F, 0.35F, 0}, 0.018F, 5);
}

void spoked_wheel(Modeller m, float radius) {
  m.with(finish::rubber).ring(radius, 0.018F, 12, 4);
  // The wheel is built lying flat and its caller stands it up. Each rod spans the full width, so
  // four of them make eight spokes.
  for (const float yaw : {0.0F, 45.0F, 90.0F, 135.0F}) m.turned(yaw).rod({-radius, 0, 0}, {radius, 0, 0}, 0.005F, 3);
}

}  // namespace

void chair(Modeller m) {
  bare_chair(m, 0.56F);
  m.solid({-0.22F, 0, -0.24F}, {0.22F, seat_height, 0.22F});
}

void fallen_chair(Modeller m) {
  // On its back the chair would reach about 0.2 below the floor at the top of its back; the lift
  // of 0.24 brings that just clear of it.
  bare_chair(m.at({0, 0.24F, 0.45F}, {-86, 0, 6}), 0.56F);
}

void rocking_chair(Modeller m) {
  // The chair, its runners and its arms share this tilted frame, so they lean together; the solid
  // below stays upright.
  const Modeller tipped = m.at({0, 0.04F, 0}, {-7, 0, 0});
  bare_chair(tipped, 0.75F);
  for (const Modeller& side : tipped.both_sides()) {
    side.tube(spline({{0.19F, 0.1F, -0.55F}, {0.19F, -0.01F, -0.2F}, {0.19F, -0.01F, 0.15F}, {0.19F, 0.06F, 0.42F}}, 2),
              0.022F, 4);
    side.tube({{0.22F, 0.7F, -0.22F}, {0.25F, 0.69F, 0.18F}, {0.22F, 0.62F, 0.2F}, {0.2F, seat_height, 0.17F}}, 0.02F,
              4);
  }
  m.solid({-0.25F, 0, -0.35F}, {0.25F, 0.7F, 0.25F});
}

void stool(Modeller m) {
  m.at({0, seat_height, 0}).cylinder(0.18F, 0.045F);
  // The legs splay from 0.1 under the seat to 0.2 at the floor.
  for (const Modeller& leg : m.around(3)) leg.rod({0, 0, 0.2F}, {0, seat_height, 0.1F}, 0.02F, 5);
  m.solid({-0.15F, 0, -0.15F}, {0.15F, seat_height + 0.045F, 0.15F});
  m.spot("stool", {0, seat_height + 0.045F, 0});
}

void sofa(Modeller m, int seats) {
  constexpr float seat = 0.6F;
  const float half = seat * static_cast<float>(seats) / 2;
  for (const Modeller& foot : m.with(finish::walnut).corners(half + 0.08F, 0.32F)) turned_leg(foot, 0.14F, 0.045F);
  m.shaded(0.8F).block({-half - 0.1F, 0.12F, -0.4F}, {half + 0.1F, 0.34F, 0.38F}, 0.02F);
  // The width given is between the outer seats' centres, so one seat's width is taken off. Two
  // seats come to -0.3 and 0.3; a single one has width 0 and lands in the middle.
  for (const Modeller& place : row(m, seats, half * 2 - seat)) {
    place.cushion({0, 0.41F, 0.08F}, {seat, 0.17F, 0.66F});
    place.at({0, 0.72F, -0.33F}, {-9, 0, 0}).cushion({0, 0, 0}, {seat + 0.04F, 0.8F, 0.22F});
  }
  for (const Modeller& side : m.both_sides()) {
    side.block({half, 0.3F, -0.4F}, {half + 0.13F, 0.6F, 0.36F});
    side.rod({half + 0.09F, 0.61F, -0.42F}, {half + 0.09F, 0.61F, 0.39F}, 0.1F, 7);
  }
  // Two solids, so that the space above the seat stays open: one up to the seat at 0.5, and one
  // behind for the back.
  m.solid({-half - 0.18F, 0, -0.45F}, {half + 0.18F, 0.5F, 0.4F});
  m.solid({-half - 0.1F, 0.5F, -0.48F}, {half + 0.1F, 1.1F, -0.25F});
  m.spot(seats > 1 ? "sofa" : "armchair", {0, 0.5F, 0.12F});
}

void bench(Modeller m) {
  for (const float z : {-0.1F, 0.1F}) m.box({0, seat_height - 0.02F, z}, {1.6F, 0.04F, 0.19F});
  for (const Modeller& end : row(m, 2, 1.25F)) {
    // The end boards rise to 0.42, the underside of the two planks.
    end.turned(90).extrude(
        symmetric({{0, 0.14F}, {0.08F, 0}, {0.19F, 0}, {0.13F, 0.25F}, {0.18F, seat_height - 0.04F}}), 0.05F);
  }
  m.box({0, 0.26F, 0}, {1.3F, 0.07F, 0.03F});
  m.solid({-0.8F, 0, -0.2F}, {0.8F, seat_height, 0.2F});
  m.spot("bench", {0.3F, seat_height, 0});
}

void wheelchair(Modeller m) {
  const Modeller steel = m.with(finish::steel.shaded(0.7F));
  for (const Modeller& side : steel.both_sides()) {
    // A radius of 0.32 and a tyre of 0.018 about a hub at 0.34 leave the wheel 0.002 above the
    // floor. Change the three together.
    spoked_wheel(side.at({0.32F, 0.34F, -0.12F}, {0, 0, 90}), 0.32F);
    side.with(finish::rubber).rod({0.23F, 0.08F, 0.32F}, {0.26F, 0.08F, 0.32F}, 0.08F, 7);
    side.tube({{0.24F, 1.05F, -0.42F},
               {0.24F, 1.03F, -0.28F},
               {0.24F, 0.48F, -0.2F},
               {0.24F, 0.48F, 0.26F},
               {0.24F, 0.12F, 0.36F}},
              0.015F, 4);
    side.tube({{0.26F, 0.72F, -0.24F}, {0.26F, 0.72F, 0.15F}, {0.25F, 0.48F, 0.2F}}, 0.018F, 4);
  }
  steel.box({0, 0.12F, 0.43F}, {0.46F, 0.015F, 0.16F});
  m.with(finish::leather).cushion({0, 0.5F, 0.02F}, {0.47F, 0.07F, 0.46F});
  m.with(finish::leather).at({0, 0.8F, -0.24F}, {-8, 0, 0}).cushion({0, 0, 0}, {0.47F, 0.42F, 0.05F});
  m.solid({-0.34F, 0, -0.42F}, {0.34F, 0.54F, 0.4F});
  m.spot("wheelchair", {0, 0.54F, 0.04F});
}

void iron_bed(Modeller m) {
  bed_end(m.at({0, 0, 0.06F}), 1.3F);
  bed_end(m.at({0, 0, 2.16F}), 0.85F);
  m.with(finish::iron).block({-0.72F, 0.3F, 0.06F}, {0.72F, 0.35F, 2.16F});
  m.with(finish::ticking).cushion({0, 0.46F, 1.11F}, {1.4F, 0.24F, 2.04F});
  m.with(finish::cloth).at({0.26F, 0.64F, 0.36F}, {14, 7, 0}).cushion({0, 0, 0}, {0.62F, 0.15F, 0.42F});
  m.with(finish::cloth.shaded(0.85F)).at({-0.36F, 0.63F, 0.4F}, {8, -16, 0}).cushion({0, 0, 0}, {0.58F, 0.13F, 0.4F});
  m.with(finish::quilt).sheet(10, 6, [](float u, float v) {
    // Across the bed u runs from 1.1 to -1.1. Beyond 0.66 the quilt starts to drop, and further
    // out x is clamped so that the rest hangs down the side: at u = 0 the overhang is 0.44 and the
    // drop about 0.37.
    const float across = (0.5F - u) * 2.2F;
    const float overhang = std::max(std::abs(across) - 0.66F, 0.0F);
    // v runs from the foot of the bed towards the pillows. The upper edge ends at 0.85 on one side
    // and 1.35 on the other, as if thrown back.
    const float z = lerp(2.1F, 0.85F + 0.5F * u * u, v);
    // The rumples grow with v, from 0.3 of their strength at the foot to 1.3 at the thrown-back
    // edge.
    const float rumple = perlin_noise(u * 5.3F, v * 4.1F) * 0.13F * (0.3F + v);
    return Vec3{std::clamp(across, -0.74F - rumple / 2, 0.74F + rumple / 2), 0.59F + rumple - overhang * 0.85F, z};
  });
  m.solid({-0.75F, 0, 0}, {0.75F, 0.6F, 2.2F});
  // Here the quilt's edge is at about z = 1.07, so the spot is on the bare mattress.
  m.spot("bed", {-0.35F, 0.6F, 0.85F});
}

void cot(Modeller m) {
  for (const Modeller& post : m.corners(0.66F, 0.36F)) {
    post.box({0, 0.52F, 0}, {0.055F, 1.04F, 0.055F});
    post.ball({0, 1.07F, 0}, 0.04F, 5);
  }
  // The two frames are at the heights where the bars below begin and end, so both pairs of numbers
  // must agree.
  for (const float y : {0.36F, 0.95F}) frame(lying(m.at({0, y, 0})), {1.35F, 0.75F}, 0.03F, 0.05F);
  const auto rails = [](const Modeller& side, int count, float width) {
    for (const Modeller& bar : row(side, count, width)) bar.rod({0, 0.36F, 0}, {0, 0.95F, 0}, 0.012F, 4);
  };
  // The second pass is the same half turned round, which gives the opposite long side and end.
  for (const Modeller& half : m.around(2)) {
    rails(half.at({0, 0, 0.36F}), 9, 1.06F);
    rails(half.at({0.66F, 0, 0}, {0, 90, 0}), 4, 0.44F);
  }
  m.with(finish::ticking).cushion({0, 0.42F, 0}, {1.28F, 0.12F, 0.68F});
  m.solid({-0.68F, 0, -0.38F}, {0.68F, 0.48F, 0.38F});
}

void mattress(Modeller m) {
  m.with(finish::ticking.shaded(0.8F)).cushion({0, 0.08F, 0}, {1, 0.16F, 2});
  m.with(finish::sacking).at({0.05F, 0.19F, -0.72F}, {0, 12, 0}).cushion({0, 0, 0}, {0.56F, 0.12F, 0.36F});
  m.solid({-0.48F, 0, -0.98F}, {0.48F, 0.16F, 0.98F});
  // Set well away from the pillow, which lies towards -z.
  m.spot("mattress", {0.1F, 0.16F, 0.4F});
}

}  // namespace encerrado::art
