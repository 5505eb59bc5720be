/*
 * Draws the hand tools and the blowtorch's flame from lathed, extruded and boxed parts, with the
 * tools upright along y. Each function stands alone and keeps no state; pliers and pincers share
 * crossed(), which takes a pivot height, a spread, a handle finish and one half of the jaws. The
 * header repeats two points, the torch's nozzle and the lighter's wick, and they must follow the
 * geometry here.
 */
#include "art/pickups/items.h"

namespace encerrado::art {
namespace {

constexpr Finish grip_rubber = finish::rubber.tinted(0xA82820);
constexpr Finish worn_steel = finish::steel.tinted(0x9CA0A4);

/// Two crossed arms about a pivot at `pivot` up the y axis: handles below it, jaws above.
void crossed(const Modeller& m, float pivot, const Finish& handles, float spread, const Outline& jaw) {
  // Each side gets its own copy of the same parts, so the jaw is given only as the half at x >= 0.
  // The handles end at y = 0, `spread` from the axis: for the pliers an arm goes from the pivot at
  // 0.13 through {0.0168, 0.07} to {0.028, 0}.
  for (const Modeller& side : m.both_sides()) {
    side.with(worn_steel).tube({{0.004F, pivot, 0}, {spread * 0.6F, pivot - 0.06F, 0}, {spread, 0.0F, 0}}, 0.0055F, 5);
    side.with(handles).tube({{spread * 0.62F, pivot - 0.062F, 0}, {spread, 0.0F, 0}}, 0.0085F, 6, 0.0075F);
    // The jaw's outline is measured from the pivot, so the pliers' tip, 0.06 up, comes to 0.19.
    side.with(worn_steel).at({0, pivot, 0}).extrude(jaw, 0.008F);
  }
  m.with(worn_steel.shaded(0.7F)).at({0, pivot, -0.006F}, {90, 0, 0}).cylinder(0.008F, 0.012F, 8);
}

}  // namespace

void hammer(Modeller m) {
  m.with(finish::wood.tinted(0xB08850))
      .lathe({{0.013F, 0}, {0.015F, 0.01F}, {0.012F, 0.12F}, {0.01F, 0.26F}, {0.011F, 0.3F}, {0, 0.3F}}, 7);
  m.with(finish::rubber).lathe({{0.0155F, 0.01F}, {0.015F, 0.1F}}, 7);
  const Modeller head = m.with(finish::iron.tinted(0x6C6A70)).at({0, 0.29F, 0});
  head.box({0.01F, 0, 0}, {0.07F, 0.028F, 0.026F}, 0.004F);
  // Turned about z to lie along x: it starts at the box's end, -0.025, and its striking face is at
  // -0.055.
  head.at({-0.025F, 0, 0}, {0, 0, 90}).cylinder(0.014F, 0.03F, 8);
  // The claw, split in two.
  for (const float z : {-0.007F, 0.007F}) {
    head.tube({{0.04F, 0.0F, z}, {0.07F, 0.004F, z}, {0.09F, -0.018F, z}}, 0.0055F, 4, 0.002F);
  }
}

void pliers(Modeller m) {
  // Long pointed jaws, and handles sleeved in red.
  crossed(m, 0.13F, grip_rubber, 0.028F, {{0, 0}, {0.012F, 0.004F}, {0.006F, 0.055F}, {0, 0.06F}});
}

void pincers(Modeller m) {
  // A round, bare head that closes edge to edge, on bare black arms.
  const Finish black = finish::iron.tinted(0x3A3A3E);
  crossed(m, 0.15F, black, 0.03F, {{0, -0.004F}, {0.022F, 0.006F}, {0.026F, 0.022F}, {0.012F, 0.036F}, {0, 0.038F}});
  // The balls sit at the handle ends, so their x must match the spread of 0.03.
  for (const Modeller& side : m.both_sides()) side.with(black).ball({0.03F, 0.002F, 0}, 0.008F, 6);
}

void screwdriver(Modeller m) {
  m.with(finish::porcelain.tinted(0xE0B020))
      .lathe({{0, 0}, {0.014F, 0.004F}, {0.016F, 0.04F}, {0.013F, 0.095F}, {0.008F, 0.11F}, {0, 0.11F}}, 6);
  m.with(finish::rubber).lathe({{0.0165F, 0.03F}, {0.0165F, 0.07F}}, 6);
  const Modeller shaft = m.with(finish::steel);
  // The shaft begins 0.01 inside the handle, which closes at 0.11, and the flat tip overlaps the
  // shaft's end by 0.001.
  shaft.rod({0, 0.1F, 0}, {0, 0.23F, 0}, 0.0035F, 6);
  shaft.box({0, 0.236F, 0}, {0.008F, 0.014F, 0.0018F});
}

void knife(Modeller m) {
  const Modeller handle = m.with(finish::walnut);
  handle.box({0, 0.055F, 0}, {0.018F, 0.11F, 0.024F}, 0.006F);
  for (const float y : {0.025F, 0.085F}) m.with(finish::brass).at({0, y, 0}, {0, 0, 90}).cylinder(0.003F, 0.021F, 5);
  m.with(finish::steel.shaded(0.9F)).box({0, 0.113F, 0}, {0.024F, 0.008F, 0.032F}, 0.002F);
  // Turned about y so that the outline's x lies along z, in line with the longer side of the
  // guard.
  m.with(finish::steel.tinted(0xD0D4D8))
      .at({0, 0.117F, 0}, {0, 90, 0})
      .extrude({{-0.011F, 0}, {0.013F, 0}, {0.014F, 0.1F}, {0.0F, 0.2F}, {-0.011F, 0.16F}}, 0.003F);
  // 0.0004 thicker than the blade, so that the stain shows on the steel instead of being buried in
  // it.
  m.with(finish::blood).at({0, 0.2F, 0.0F}, {0, 90, 0}).extrude({{-0.004F, 0}, {0.006F, 0}, {0.0F, 0.09F}}, 0.0034F);
}

void shovel(Modeller m) {
  const Modeller ash = m.with(finish::pine.shaded(0.85F));
  // The D-shaped grip, then the shaft down to the blade: the blade is at the bottom, so it stands as it is leant.
  ash.rod({0, 0.3F, 0}, {0, 1.12F, 0}, 0.017F, 7);
  ash.tube({{-0.05F, 1.12F, 0}, {-0.05F, 1.2F, 0}, {0.05F, 1.2F, 0}, {0.05F, 1.12F, 0}}, 0.012F, 5);
  ash.rod({-0.055F, 1.12F, 0}, {0.055F, 1.12F, 0}, 0.013F, 6);
  const Modeller blade = m.with(finish::iron.tinted(0x5E5C5A));
  // The socket hides the shaft's lower end, at 0.3.
  blade.lathe({{0.024F, 0.26F}, {0.02F, 0.34F}}, 7);
  blade.at({0, 0, 0.006F})
      .extrude({{-0.11F, 0.27F}, {0.11F, 0.27F}, {0.12F, 0.06F}, {0.05F, 0}, {0, -0.03F}, {-0.05F, 0}, {-0.12F, 0.06F}},
               0.006F);
  m.with(finish::earth.tinted(0x4A3A28)).at({0, 0, 0.01F}).box({0, 0.03F, 0}, {0.13F, 0.05F, 0.002F});
}

void blowtorch(Modeller m) {
  // A blue canister of gas, and a brass burner bent forward over it.
  const Modeller can = m.with(finish::paint.tinted(0x2450B0));
  can.lathe(
      {{0, 0}, {0.034F, 0.002F}, {0.036F, 0.012F}, {0.036F, 0.13F}, {0.028F, 0.155F}, {0.012F, 0.165F}, {0, 0.166F}},
      10);
  m.with(finish::paper.tinted(0xF0E070)).lathe({{0.0365F, 0.05F}, {0.0365F, 0.1F}}, 10);
  const Modeller brass = m.with(finish::brass);
  brass.at({0, 0.16F, 0}).cylinder(0.015F, 0.03F, 8);
  m.with(finish::paint.tinted(0xC02020)).at({0.02F, 0.178F, 0}, {0, 0, 90}).cylinder(0.009F, 0.01F, 8);
  brass.tube({{0, 0.19F, 0}, {0, 0.23F, 0.02F}, {0, 0.24F, 0.08F}}, 0.006F, 6);
  // The profile goes up the outside and back down inside, which leaves the bell hollow. Its mouth
  // is at z 0.075 + 0.04 = 0.115, the point that blowtorch_nozzle gives.
  brass.at({0, 0.24F, 0.075F}, {90, 0, 0}).lathe({{0.008F, 0}, {0.011F, 0.04F}, {0.009F, 0.04F}, {0.006F, 0.005F}}, 8);
}

void blowtorch_flame(Modeller m) {
  m.with(finish::glow.tinted(0xFF8820))
      .at({0, 0, 0}, {90, 0, 0})
      .lathe({{0.01F, 0}, {0.02F, 0.035F}, {0.012F, 0.09F}, {0, 0.14F}}, 8);
  // The blue cone is narrower and ends at 0.062, well within the orange one's 0.14.
  m.with(finish::glow.tinted(0x4080FF))
      .at({0, 0, 0.002F}, {90, 0, 0})
      .lathe({{0.008F, 0}, {0.012F, 0.02F}, {0, 0.06F}}, 8);
}

void zippo(Modeller m) {
  const Modeller chrome = m.with(finish::steel.tinted(0xD8DCE0));
  chrome.box({0, 0.019F, 0}, {0.038F, 0.038F, 0.013F}, 0.003F);
  // The lid thrown back on its hinge, and the chimney with its holes and wheel.
  chrome.at({0.019F, 0.038F, 0}, {0, 0, -100}).box({-0.011F, 0.008F, 0}, {0.022F, 0.016F, 0.013F}, 0.003F);
  const Modeller chimney = chrome.shaded(0.8F);
  for (const float z : {-0.0055F, 0.0055F}) chimney.box({-0.004F, 0.048F, z}, {0.024F, 0.02F, 0.001F});
  for (const float x : {-0.015F, 0.007F}) chimney.box({x, 0.048F, 0}, {0.001F, 0.02F, 0.011F});
  m.with(finish::iron).at({0.011F, 0.05F, -0.004F}, {90, 0, 0}).cylinder(0.0045F, 0.008F, 8);
  // The wick's top, 0.054 + 0.004 = 0.058, is level with the chimney's rim and is the point that
  // zippo_wick gives.
  m.with(finish::cloth.tinted(0xE8E0C8)).box({-0.004F, 0.054F, 0}, {0.004F, 0.008F, 0.004F});
}

}  // namespace encerrado::art
