/*
 * Builds a lift's cabin, its gate and its controls. The cabin is measured from the top of its
 * floor, with its roof starting at the given height and its front at +z left open. The cabin first
 * draws its frame, bars and sheet metal, then marks plain boxes for what is in the way, so a
 * change to the one has to be carried over to the other by hand. The gate leaf and the controls
 * are drawn without such boxes.
 */
#include "art/lift/lift.h"

#include "art/furniture/lamps.h"

namespace encerrado::art::lift {
namespace {

constexpr Finish cage_iron = finish::iron.tinted(0x4A4640);
constexpr Finish tread = finish::sheet_metal.tinted(0x8C8C88);

/// Bars from `from` to `to`, each of `height`, about every `spacing`.
void bars(const Modeller& m, Vec3 from, Vec3 to, float height, float spacing) {
  // Rounding down makes the gaps at least `spacing` wide: 2.0 at 0.16 gives 12 gaps of about 0.167
  // and 11 bars. The loop leaves out both ends, where the corner posts stand, and a run shorter
  // than two spacings gets no bar.
  const int count = std::max(1, static_cast<int>(distance(from, to) / spacing));
  for (int bar = 1; bar < count; ++bar) {
    const Vec3 foot = lerp(from, to, static_cast<float>(bar) / static_cast<float>(count));
    m.rod(foot, foot + axis::up * height, 0.011F, 4);
  }
}

}  // namespace

void cage(Modeller m, Vec3 size) {
  const Vec3 half = size / 2.0F;
  const float height = size.y;
  const Modeller iron = m.with(cage_iron);
  m.with(tread).box({0, -0.075F, 0}, {size.x, 0.15F, size.z}, 0.02F);
  iron.box({0, height + 0.04F, 0}, {size.x, 0.08F, size.z}, 0.02F);
  for (const Modeller& corner : iron.corners(half.x - 0.03F, half.z - 0.03F)) {
    corner.beam({0, 0, 0}, {0, height, 0}, {0.06F, 0.06F});
  }
  // These rails go round the back and sides. The front has just the one at the top, further down,
  // so that the way in stays clear.
  for (const float y : {0.05F, 0.95F, height - 0.05F}) {
    iron.beam({-half.x, y, -half.z + 0.02F}, {half.x, y, -half.z + 0.02F}, {0.04F, 0.04F});
    for (const Modeller& side : iron.both_sides()) {
      side.beam({half.x - 0.02F, y, -half.z}, {half.x - 0.02F, y, half.z}, {0.04F, 0.04F});
    }
  }
  iron.beam({-half.x, height - 0.05F, half.z - 0.02F}, {half.x, height - 0.05F, half.z - 0.02F}, {0.05F, 0.05F});
  bars(iron, {-half.x, 0, -half.z + 0.02F}, {half.x, 0, -half.z + 0.02F}, height, 0.16F);
  for (const Modeller& side : iron.both_sides()) {
    bars(side, {half.x - 0.02F, 0, -half.z}, {half.x - 0.02F, 0, half.z}, height, 0.16F);
    side.with(finish::sheet_metal.tinted(0x6C6A64)).block({half.x - 0.04F, 0, -half.z}, {half.x - 0.01F, 0.9F, half.z});
  }
  m.with(finish::sheet_metal.tinted(0x6C6A64)).block({-half.x, 0, -half.z + 0.01F}, {half.x, 0.9F, -half.z + 0.04F});
  caged_lamp(m.at({0, height, -0.2F}, {-90, 0, 0}), Color::hex(0xFFE0A8));

  // Floor, roof, back and two sides, the walls 0.05 thick and inside the cabin's size. With a
  // width of 2.0 the side walls take up -1 to -0.95 and 0.95 to 1. The front gets none.
  m.solid({-half.x, -0.15F, -half.z}, {half.x, 0, half.z});
  m.solid({-half.x, height, -half.z}, {half.x, height + 0.08F, half.z});
  m.solid({-half.x, 0, -half.z}, {half.x, height, -half.z + 0.05F});
  for (const float x : {-half.x, half.x - 0.05F}) m.solid({x, 0, -half.z}, {x + 0.05F, height, half.z});
}

void gate_leaf(Modeller m, float width, float height) {
  const Modeller iron = m.with(cage_iron);
  for (const float x : {0.02F, width - 0.02F}) iron.beam({x, 0, 0}, {x, height, 0}, {0.035F, 0.03F});
  for (const float y : {0.04F, height - 0.04F}) iron.beam({0, y, 0}, {width, y, 0}, {0.03F, 0.03F});
  // The lattice of a folding gate.
  const int crosses = 4;
  // The height between the two rails is shared out equally, one cross to each part. For a height
  // of 2.08 they are 0.5 high, the first from 0.04 to 0.54.
  for (int cross = 0; cross < crosses; ++cross) {
    const float bottom = 0.04F + (height - 0.08F) * static_cast<float>(cross) / crosses;
    const float top = 0.04F + (height - 0.08F) * static_cast<float>(cross + 1) / crosses;
    iron.rod({0.02F, bottom, 0}, {width - 0.02F, top, 0}, 0.008F, 4);
    iron.rod({width - 0.02F, bottom, 0}, {0.02F, top, 0}, 0.008F, 4);
  }
  // The handle is at a fixed height, on the edge away from x = 0.
  m.with(finish::brass).box({width - 0.05F, 1.0F, 0.03F}, {0.03F, 0.12F, 0.03F}, 0.008F);
}

void call_button(Modeller m) {
  m.with(finish::brass).box({0, 0, 0.008F}, {0.12F, 0.2F, 0.016F}, 0.006F);
  // A lathe's profile rises along y; the quarter turn points it out of the wall, starting on the
  // plate's face at 0.016.
  m.with(finish::porcelain.tinted(0xE8E0C8))
      .at({0, 0.02F, 0.016F}, {90, 0, 0})
      .lathe({{0.028F, 0}, {0.024F, 0.018F}, {0, 0.022F}}, 10);
  m.with(finish::glow.tinted(0xFF9A50)).box({0, -0.06F, 0.017F}, {0.03F, 0.012F, 0.004F});
}

void panel(Modeller m) {
  const Modeller box = m.with(finish::iron.tinted(0x5A6058));
  box.box({0, 0, 0.05F}, {0.24F, 0.34F, 0.1F}, 0.012F);
  box.with(finish::steel).box({0, 0.1F, 0.102F}, {0.16F, 0.06F, 0.006F});
  for (const float y : {-0.02F, -0.1F}) {
    m.with(finish::rubber.tinted(0x7A1A14)).at({-0.05F, y, 0.1F}, {90, 0, 0}).cylinder(0.022F, 0.015F, 8);
  }
  m.with(finish::steel).rod({0.06F, -0.06F, 0.1F}, {0.06F, 0.04F, 0.16F}, 0.009F, 5);
  // The knob is centred just past the lever's tip and hides its end.
  m.with(finish::rubber).ball({0.06F, 0.045F, 0.165F}, 0.02F, 6);
}

}  // namespace encerrado::art::lift
