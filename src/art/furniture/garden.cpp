/*
 * Builds the plants, structures and sky of a garden. The tree is grown by a recursive function
 * that hands one random stream down through its forks; the rest is laid out directly or in rows,
 * with random variation for such things as weeds, logs and stones. The scarecrow's head can be
 * left off and drawn on its own, and then scarecrow_neck gives its place. Overhanging parts such
 * as branches, roofs and the lamp's arm have no solid.
 */
#include "art/furniture/garden.h"

#include "art/furniture/horrors.h"
#include "art/furniture/lamps.h"
#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

// Draws one bough and then three smaller ones on it, until forks runs out; 3 forks give 1 + 3 + 9
// + 27 = 40 tubes. random is a reference so that each bough goes on from where the last one
// stopped instead of repeating its numbers.
void bough(Modeller m, float length, float radius, int forks, Random& random) {
  const Vec3 kink{random.range(-0.12F, 0.12F) * length, length / 2, random.range(-0.12F, 0.12F) * length};
  const Vec3 tip{0, length, 0};
  // Starts one radius below the origin, so that the joint is buried in the parent. It narrows to
  // 0.6 of the radius, and a child begins at 0.52, which fits inside the end it grows from. A
  // bough with no forks left ends almost in a point.
  m.tube({{0, -radius, 0}, kink, tip}, radius, forks > 1 ? 6 : 3, forks > 0 ? radius * 0.6F : 0.004F);
  if (forks == 0) return;
  for (const Modeller& way : m.turned(random.range(0, 360)).around(3)) {
    const bool low = random.happens(0.3F);
    bough(way.at(low ? kink : tip, {random.range(25, 60), 0, 0}), length * random.range(0.55F, 0.8F), radius * 0.52F,
          forks - 1, random);
  }
}

}  // namespace

void dead_tree(Modeller m, float height) {
  const Modeller bark = m.with(finish::driftwood.shaded(0.6F));
  Random random = m.random();
  bough(bark, height * 0.45F, height * 0.05F, 3, random);
  for (const Modeller& root : bark.around(5))
    root.tube({{0, 0.55F, 0.1F}, {0, 0.12F, 0.42F}, {0.15F, -0.05F, 0.95F}}, 0.16F, 4, 0.04F);
  m.solid({-0.3F, 0, -0.3F}, {0.3F, height, 0.3F});
}

void weeds(Modeller m, int count, float radius) {
  Random random = m.random();
  for (const Modeller& tuft : strewn(m.with(finish::cloth.tinted(0x787848)), count, radius)) {
    for (const Modeller& blade : tuft.around(5)) {
      const Vec3 tip{random.range(-0.1F, 0.1F), random.range(0.25F, 0.7F), random.range(0.08F, 0.3F)};
      blade.face({{-0.02F, 0, 0.03F}, {0.02F, 0, 0.03F}, tip});
      // The same blade with its corners in the opposite order, so that it faces the other way and
      // the blade shows from both sides.
      blade.face({{0.02F, 0, 0.026F}, {-0.02F, 0, 0.026F}, tip});
    }
  }
}

void well(Modeller m) {
  m.with(finish::stone).lathe({{0.85F, 0}, {0.82F, 0.85F}, {0.6F, 0.85F}, {0.6F, 0.7F}}, 10);
  const Modeller timber = m.with(finish::driftwood.shaded(0.8F));
  m.with(finish::rough_boards).lathe({{0.62F, 0.8F}, {0, 0.8F}}, 10);
  for (const Modeller& side : timber.both_sides()) side.block({0.66F, 0.8F, -0.06F}, {0.78F, 2.3F, 0.06F});
  for (const Modeller& slope : m.with(finish::rough_boards).around(2))
    slope.beam({0, 2.45F, 0}, {0, 1.95F, 0.75F}, {1.9F, 0.04F});
  timber.rod({-0.7F, 1.55F, 0}, {0.7F, 1.55F, 0}, 0.09F, 7);
  m.with(finish::iron).tube({{0.7F, 1.55F, 0}, {0.9F, 1.55F, 0}, {0.9F, 1.3F, 0.1F}, {1.08F, 1.3F, 0.1F}}, 0.016F, 4);
  chain(m.at({0, 1.5F, 0.09F}), 0.65F);
  Path hull;
  for (const float y : {0.0F, 0.85F}) {
    for (const Vec2& point : arc({0, 0}, 0.85F, 0, 315, 7)) hull.emplace_back(point.x, y, point.y);
  }
  m.solid(hull);
  // About 0.71 from the middle, so on top of the wall, which runs from 0.6 to 0.82, and not on the
  // boards.
  m.spot("well", {0.2F, 0.85F, 0.68F});
}

void scarecrow(Modeller m, bool with_head) {
  const Modeller leaning = m.at({0, 0, 0}, {5, 0, 6});
  const Modeller pole = leaning.with(finish::driftwood);
  const Modeller rags = leaning.with(finish::sacking.shaded(0.55F));
  pole.rod({0, 0, 0}, {0, 2, 0}, 0.035F, 5);
  pole.rod({-0.95F, 1.72F, 0}, {0.95F, 1.72F, 0}, 0.025F, 5);
  rags.extrude(symmetric({{0, 0.85F},
                          {0.1F, 0.6F},
                          {0.17F, 0.85F},
                          {0.3F, 0.68F},
                          {0.24F, 1.5F},
                          {0.42F, 1.3F},
                          {0.5F, 1.52F},
                          {0.72F, 1.38F},
                          {0.76F, 1.77F},
                          {0.1F, 1.84F}}),
               0.14F);
  if (with_head) scarecrow_head(scarecrow_neck(m).at({0, 0, 0}, {14, 0, -12}));
  m.solid({-0.2F, 0, -0.12F}, {0.2F, 2, 0.12F});
}

Modeller scarecrow_neck(const Modeller& m) {
  // Repeats the lean that scarecrow gives its pole. Change both together, or the head comes off
  // the shoulders.
  return m.at({0, 0, 0}, {5, 0, 6}).at({0, 1.84F, 0.06F});
}

void scarecrow_head(Modeller m) {
  skull(m.scaled(1.5F));
  m.with(finish::sacking.shaded(0.55F))
      .at({0, 0.24F, 0}, {-6, 0, 0})
      .lathe({{0, 0}, {0.32F, -0.03F}, {0.13F, 0.04F}, {0.09F, 0.24F}, {0, 0.26F}}, 7);
}

void woodpile(Modeller m) {
  for (int tier = 0; tier < 4; ++tier) {
    const int count = 8 - tier;
    // Each tier has one log fewer at the same 0.22 spacing, so its centred row shifts by 0.11 and
    // the logs lie in the hollows below. The tiers of 8, 7, 6 and 5 end at 0.11 + 3 * 0.19 + 0.115
    // = 0.795, which the solid and the spot follow.
    for (const Modeller& log :
         row(m.at({0, 0.11F + 0.19F * static_cast<float>(tier), 0}), count, 0.22F * static_cast<float>(count - 1))) {
      Random random = log.random();
      log.with(finish::pine.shaded(random.range(0.4F, 0.8F)))
          .rod({0, 0, 0.03F}, {0, 0, random.range(0.5F, 0.66F)}, 0.115F);
    }
  }
  m.solid({-0.85F, 0, 0}, {0.85F, 0.79F, 0.6F});
  m.spot("woodpile", {0, 0.79F, 0.35F});
}

void wheelbarrow(Modeller m) {
  m.with(finish::rust)
      .at({0, 0.35F, 0})
      .scaled({1, 1, 1.35F})
      .lathe({{0, 0}, {0.3F, 0}, {0.5F, 0.3F}, {0.47F, 0.3F}, {0.4F, 0.2F}}, 4);
  m.with(finish::earth).at({0, 0.55F, 0}).scaled({1, 1, 1.35F}).lathe({{0.42F, 0}, {0, 0.06F}}, 4);
  m.with(finish::iron).at({0, 0.2F, 0.62F}, {0, 0, 90}).ring(0.17F, 0.035F, 9, 4);
  for (const Modeller& side : m.with(finish::driftwood).both_sides()) {
    side.beam({0.05F, 0.2F, 0.62F}, {0.3F, 0.52F, -1}, {0.04F, 0.05F});
    side.beam({0.2F, 0.38F, -0.35F}, {0.22F, 0, -0.42F}, {0.04F, 0.04F});
  }
  m.solid({-0.35F, 0, -0.5F}, {0.35F, 0.62F, 0.7F});
  m.spot("wheelbarrow", {0, 0.62F, 0});
}

void lamp_post(Modeller m) {
  const Modeller iron = m.with(finish::iron.shaded(0.6F));
  iron.lathe({{0.14F, 0}, {0.11F, 0.5F}, {0.05F, 0.62F}, {0.035F, 2.7F}}, 6);
  iron.tube({{0, 2.7F, 0}, {0, 3, 0.1F}, {0, 3.05F, 0.45F}, {0, 2.9F, 0.6F}}, 0.022F, 4);
  iron.at({0, 2.74F, 0.6F}).lathe({{0, 0}, {0.2F, 0}, {0.03F, 0.16F}}, 4);
  m.with(finish::glow).at({0, 2.46F, 0.6F}).lathe({{0, 0}, {0.09F, 0}, {0.15F, 0.28F}}, 4);
  // The light is 0.06 below the glass, outside the lantern's own shapes.
  m.at({0, 2.4F, 0.6F}).lamp({.intensity = 1.8F, .range = 11});
  m.solid({-0.12F, 0, -0.12F}, {0.12F, 2.7F, 0.12F});
}

void porch(Modeller m, float width) {
  const Modeller timber = m.with(finish::paint.shaded(0.6F));
  timber.at({0, 2.85F, 1.7F})
      .extrude({{-width / 2, 0}, {width / 2, 0}, {width / 2, 0.15F}, {0, 0.85F}, {-width / 2, 0.15F}}, 0.1F);
  for (const Modeller& side : timber.both_sides()) {
    side.with(finish::rough_boards).beam({width / 2 + 0.25F, 2.9F, 0.95F}, {0, 3.75F, 0.95F}, {1.9F, 0.06F});
    side.at({width / 2 - 0.15F, 0, 1.7F})
        .lathe({{0.15F, 0}, {0.15F, 0.3F}, {0.09F, 0.36F}, {0.075F, 2.65F}, {0.14F, 2.85F}}, 7);
    // Each post has its own solid, so the way between them stays open: 2.5 wide for a width of 3.
    // A width of 0.5 or less would leave no way through.
    side.solid({width / 2 - 0.25F, 0, 1.6F}, {width / 2 - 0.05F, 2.85F, 1.8F});
  }
  m.with(finish::flagstones).block({-width / 2, 0, 0}, {width / 2, 0.02F, 1.9F});
  caged_lamp(m.at({0, 2.95F, 0.07F}));
}

void stepping_stones(Modeller m, int count) {
  Random random = m.random();
  for (int i = 0; i < count; ++i) {
    m.with(finish::concrete)
        .at({random.range(-0.2F, 0.2F), 0, 0.85F * static_cast<float>(i)}, {0, random.range(0, 90), 0})
        .scaled({1.2F, 1, 0.9F})
        .lathe({{0.4F, 0}, {0.37F, 0.025F}, {0, 0.025F}}, 5);
  }
}

void wall_coping(Modeller m, float length) {
  m.with(finish::concrete).block({-length / 2, 0, -0.35F}, {length / 2, 0.12F, 0.08F});
  for (const Modeller& spike : row(m.with(finish::iron), static_cast<int>(length / 0.35F), length - 0.3F)) {
    spike.lathe({{0.025F, 0.12F}, {0, 0.75F}}, 3);
  }
  // The end ones stand within its length, and so stop at the face of the wall that it runs up to.
  constexpr float pier_width = 0.5F;
  // One pier for each full 4 of length and one more: a length of 10 gives 3, whose middles are 9.5
  // / 2 = 4.75 apart.
  const int piers = static_cast<int>(length / 4) + 1;
  for (const Modeller& pier : row(m.with(finish::brick.shaded(0.8F)), piers, length - pier_width)) {
    pier.block({-pier_width / 2, -2.5F, -0.4F}, {pier_width / 2, 0.4F, 0.1F});
    pier.with(finish::concrete).at({0, 0.4F, -0.15F}).lathe({{0, 0}, {0.44F, 0}, {0.44F, 0.08F}, {0, 0.3F}}, 4);
  }
}

void eaves(Modeller m, float length) {
  m.with(finish::rough_boards.shaded(0.6F)).beam({0, -0.25F, 0.7F}, {0, 0.9F, -0.9F}, {length + 0.8F, 0.16F});
}

void night_sky(Modeller m) {
  constexpr Finish sky{.texture = "night_sky", .metres = 0, .look = Finish::Look::glowing};
  // u sweeps 200 degrees from side to side, so the sky is open behind. v rises from the level at 0
  // to straight up at 1, where the whole edge of the sheet meets in one point.
  m.with(sky).sheet(10, 5,
                    [](float u, float v) { return from_euler({-90 * v, lerp(-100, 100, u), 0}) * axis::forward; });
}

}  // namespace encerrado::art
