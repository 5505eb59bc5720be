/*
 * Builds doors, windows, stairs and rails to whatever size is asked for. Counts of planks, bars,
 * steps and balusters are rounded from that size, and the spacing is then worked out from the
 * count, so that the parts fill it exactly. The four room doors start at the hinge with the sill
 * at y = 0, and three of them finish both sides by looping over faces_of. Only the ladder and the
 * balustrade add a solid of their own.
 */
#include "art/furniture/joinery.h"

#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

// Half of it lies on either side of z = 0, so the hinge line runs through the middle of the leaf.
constexpr float leaf_thickness = 0.05F;

/// The two faces of a leaf, each at its middle and facing outwards, with +x towards the handle.
std::array<Modeller, 2> faces_of(const Modeller& m, Vec2 size) {
  // The back is mirrored in z and not turned round. A half turn would swap +x and -x and put the
  // back's handle on the hinge side.
  const Modeller middle = m.at({size / 2.0F, 0});
  return {middle.at({0, 0, leaf_thickness / 2}), middle.scaled({1, 1, -1}).at({0, 0, leaf_thickness / 2})};
}

void lever_handle(Modeller face, Vec2 size) {
  // A face has its origin at its middle, so taking off half the height sets the lever 1.05 above
  // the sill on a leaf of any height. On one 2 high that is 0.05 above the middle.
  const Modeller plate = face.at({size.x / 2 - 0.1F, 1.05F - size.y / 2, 0}).with(finish::brass);
  raised_field(plate.at({0, -0.04F, 0}), {0.06F, 0.24F}, 0.008F);
  plate.tube({{0, 0, 0}, {0, 0, 0.05F}, {-0.04F, 0, 0.06F}, {-0.13F, -0.01F, 0.06F}}, 0.012F, 4);
}

void strap_hinges(Modeller face, Vec2 size) {
  // A leaf 0.9 wide gets straps 0.54 long; from about 1.33 on they stay at 0.8. Their heights
  // match the ledges of plank_door, whose fronts come out to 0.012 + 0.015 = 0.027, so at 0.03 the
  // straps lie over them.
  const float reach = std::min(size.x * 0.6F, 0.8F);
  for (const float y : {-0.32F, 0.32F}) {
    face.with(finish::iron)
        .at({-size.x / 2, y * size.y, 0.03F})
        .extrude({{0, -0.035F}, {reach - 0.1F, -0.02F}, {reach, 0}, {reach - 0.1F, 0.02F}, {0, 0.035F}}, 0.012F);
  }
}

void newel(Modeller m) {
  m.box({0, 0.52F, 0}, {0.12F, 1.04F, 0.12F});
  m.at({0, 1.04F, 0}).lathe({{0.085F, 0}, {0.03F, 0.04F}, {0.07F, 0.1F}, {0.055F, 0.15F}, {0, 0.18F}}, 6);
}

}  // namespace

void panelled_door(Modeller m, Vec2 size) {
  m.block({0, 0, -leaf_thickness / 2}, {size, leaf_thickness / 2});
  for (const Modeller& face : faces_of(m, size)) {
    for (const Modeller& side : face.both_sides()) {
      // Both numbers are fractions of the leaf's height, measured from its middle. The fields
      // cover -0.415 to -0.145, -0.06 to 0.28 and 0.32 to 0.44, so they neither overlap nor pass
      // the edges at 0.5.
      for (const Vec2& field : {Vec2{-0.28F, 0.27F}, Vec2{0.11F, 0.34F}, Vec2{0.38F, 0.12F}}) {  // middle and height
        raised_field(side.at({size.x * 0.19F, field.x * size.y, 0}), {size.x * 0.29F, field.y * size.y}, 0.015F);
      }
    }
    lever_handle(face, size);
  }
}

void plank_door(Modeller m, Vec2 size) {
  // Rounding down makes planks of 0.2 or wider: a leaf of 0.9 gets 4 of 0.225. The leaf has to be
  // at least 0.2 wide, since the width is divided by this count.
  const int count = static_cast<int>(size.x / 0.2F);
  const float width = size.x / static_cast<float>(count);
  Random random = m.random();
  for (const Modeller& plank : row(m.at({size / 2.0F, 0}), count, size.x - width)) {
    plank.shaded(random.range(0.75F, 1.05F))
        .box({0, 0, random.range(-0.005F, 0.005F)}, {width, size.y, leaf_thickness});
  }
  for (const Modeller& face : faces_of(m, size)) {
    for (const float y : {-0.32F, 0.32F}) face.box({0, y * size.y, 0.012F}, {size.x - 0.04F, 0.15F, 0.03F});
    // The brace rises from the hinge side to the handle side, on both faces alike because faces_of
    // keeps +x towards the handle. Its ends stop at 0.29, inside the ledges at 0.32.
    face.beam(Vec3{size * Vec2{-0.42F, -0.29F}, 0.01F}, Vec3{size * Vec2{0.42F, 0.29F}, 0.01F}, {0.025F, 0.13F});
    strap_hinges(face, size);
    face.with(finish::iron).at({size.x / 2 - 0.13F, -0.15F, 0.025F}, {80, 0, 0}).ring(0.055F, 0.009F, 7, 3);
  }
}

void iron_door(Modeller m, Vec2 size) {
  m.with(finish::sheet_metal).block({0, 0, -leaf_thickness / 2}, {size, leaf_thickness / 2});
  for (const Modeller& face : faces_of(m.with(finish::rust), size)) {
    frame(face, size - 0.01F, 0.1F, 0.024F);
    face.box({0, -0.15F, 0}, {size.x - 0.2F, 0.14F, 0.02F});
    frame(face.at({0, 0.5F, 0}), {0.44F, 0.26F}, 0.04F, 0.03F);
    // Nothing is cut through the leaf: the opening is a dark panel 0.004 in front of the face. It
    // is larger than the gap inside its frame, so its edges are hidden under the border.
    face.with(finish::iron).shaded(0.25F).at({0, 0.5F, 0.004F}).panel({0.4F, 0.2F});
    const float x = size.x / 2 - 0.16F;
    face.with(finish::steel).tube({{x, -0.3F, 0}, {x, -0.26F, 0.08F}, {x, 0.04F, 0.08F}, {x, 0.08F, 0}}, 0.016F, 5);
  }
}

void slatted_door(Modeller m, Vec2 size) {
  constexpr float lowest_slat = 0.98F;
  // Two halves, centred a quarter of the width to either side of the middle, fill the leaf between
  // them. The slats further down span both.
  for (const Modeller& half : row(m.at({size.x / 2, 0, 0}), 2, size.x / 2)) {
    frame(half.at({0, size.y / 2, 0}), {size.x / 2, size.y}, 0.035F, 0.035F);
    half.block({0.035F - size.x / 4, 0.035F, -0.01F}, {size.x / 4 - 0.035F, lowest_slat - 0.05F, 0.01F});
    raised_field(half.at({0, lowest_slat / 2, 0.01F}), {size.x / 2 - 0.2F, lowest_slat - 0.3F});
  }
  // A door 2 high gets 12 slats, the last at 0.98 + 11 * 0.085 = 1.915. Tilted by 55 degrees, a
  // slat takes up about 0.035 of each 0.085 step, and the rest stays open to look through.
  for (int i = 0; lowest_slat + static_cast<float>(i) * 0.085F < size.y - 0.06F; ++i) {
    const Vec3 centre{size.x / 2, lowest_slat + static_cast<float>(i) * 0.085F, 0};
    m.at(centre, {-55, 0, 0}).box({0, 0, 0}, {size.x - 0.07F, 0.05F, 0.008F});
  }
  knob(m.at({size.x - 0.02F, 1.1F, 0.017F}).scaled(1.3F));
}

// Unlike the other leaves, its back is at z = 0 and only its front is worked.
void cupboard_door(Modeller m, Vec2 size) {
  m.block({0, 0, 0}, {size, 0.02F});
  raised_field(m.at({size / 2.0F, 0.02F}), size - 0.16F);
  knob(m.at({size.x - 0.04F, size.y * 0.6F, 0.02F}));
}

void door_casing(Modeller m, Vec2 size) {
  for (const Modeller& side : m.both_sides()) {
    side.block({size.x / 2, 0.22F, 0}, {size.x / 2 + 0.11F, size.y, 0.04F});
    side.shaded(0.85F).block({size.x / 2, 0, 0}, {size.x / 2 + 0.125F, 0.22F, 0.055F});
  }
  m.block({-size.x / 2 - 0.11F, size.y, 0}, {size.x / 2 + 0.11F, size.y + 0.13F, 0.04F});
  m.block({-size.x / 2 - 0.15F, size.y + 0.13F, 0}, {size.x / 2 + 0.15F, size.y + 0.17F, 0.08F});
}

void window(Modeller m, Vec2 size) {
  constexpr Finish night{.texture = "window_view", .metres = 0, .look = Finish::Look::glowing};
  const Modeller middle = m.at({0, size.y / 2, 0});
  const Modeller sash = middle.with(finish::paint.shaded(0.7F));
  frame(sash, size, 0.07F, 0.07F);
  sash.box({0, 0, 0}, {0.07F, size.y - 0.14F, 0.06F});
  for (const float y : {-0.16F, 0.18F}) sash.box({0, y * size.y, 0}, {size.x - 0.14F, 0.06F, 0.05F});
  sash.box({0, -size.y / 2 - 0.02F, 0.02F}, {size.x + 0.2F, 0.05F, 0.42F});

  // One draw both mirrors the view and picks the side the moonlight comes from, so the two stay
  // matched.
  const bool flipped = m.random().happens(0.5F);
  middle.with(night).panel(size, {flipped, 0}, {!flipped, 1});
  middle.with(night.shaded(0.3F)).turned(180).panel(size);
  // Moonlight, from well outside so that the sash throws its bars on the floor, on the room's side of the wall alone.
  const Lamp moon{.color = Color::hex(0x80A8FF),
                  .intensity = 42,
                  .range = 16,
                  .softness = 0.05F,
                  .cone = 42,
                  .through = middle.pose()};
  // The first step turns about the middle of the window and the second backs away along the turned
  // axis, so the lamp still points at the middle. It ends up about 1.8 above it and 2.8 outside.
  middle.at({0, 0, 0}, {33, flipped ? 14 : -14, 0}).at({0, 0, -3.4F}).lamp(moon);
}

void window_boards(Modeller m, Vec2 size) {
  Random random = m.random();
  for (const float height : {0.17F, 0.47F, 0.8F}) {
    // The higher a board, the further it stands out, from 0.035 to 0.054, so boards that cross
    // when tilted do not share a plane. The extra 0.4 of width keeps both ends over the wall at
    // the widest shift.
    m.with(finish::driftwood.shaded(random.range(0.7F, 1)))
        .at({random.range(-0.06F, 0.06F), height * size.y, 0.03F + height * 0.03F}, {0, 0, random.range(-13, 13)})
        .box({0, 0, 0}, {size.x + 0.4F, random.range(0.14F, 0.2F), 0.03F});
  }
}

void curtains(Modeller m, Vec2 size) {
  m.with(finish::brass).rod({-size.x / 2 - 0.1F, size.y, 0.14F}, {size.x / 2 + 0.1F, size.y, 0.14F}, 0.018F, 5);
  for (const Modeller& side : m.both_sides()) {
    // u runs from the outer edge inwards and v from the hem to the rail. The cloth is 0.33 of the
    // window's width at the rail and narrows to 0.14 a third of the way up.
    side.sheet(8, 3, [size](float u, float v) {
      const float gathered = lerp(0.14F, 0.33F, smooth(v * 1.5F - 0.5F)) * size.x;
      // With 8 columns, u * 8 * pi is a whole multiple of pi at each of them, so the cosine swings
      // between 1 and -1 and makes every column a crest or a trough. The two eights have to change
      // together.
      const float fold = std::cos(u * 8 * pi);
      // Lifts the hem unevenly by 0.03 to 0.27 and fades to nothing at the rail.
      const float tatter = (1 - v) * (0.15F + 0.12F * std::sin(u * 23));
      return Vec3{size.x / 2 - u * gathered, v * size.y + tatter, u == 0 ? 0.02F : 0.2F - 0.05F * fold};
    });
  }
}

void iron_bars(Modeller m, Vec2 size) {
  const Modeller iron = m.with(finish::rust);
  for (const Modeller& bar : row(iron, static_cast<int>(size.x / 0.16F), size.x - 0.16F)) {
    bar.rod({0, 0, 0}, {0, size.y, 0}, 0.018F, 5);
  }
  for (const float y : {0.1F, 0.9F}) iron.box({0, y * size.y, 0}, {size.x, 0.05F, 0.05F});
}

void staircase(Modeller m, Vec3 size) {
  // Rounds to the count whose rise is nearest to 0.18: a climb of 3 gets 17 steps of about 0.176.
  const int steps = static_cast<int>(std::round(size.y / 0.18F));
  const float rise = size.y / static_cast<float>(steps);
  const float going = size.z / static_cast<float>(steps);
  const float half = size.x / 2;
  for (int i = 0; i < steps; ++i) {
    // Each step starts half a going late, so that the ramp that is walked on passes through the middle of its tread.
    const Modeller step = m.at({0, rise * static_cast<float>(i + 1), going * (static_cast<float>(i) + 0.5F)});
    // The last step starts half a going before the end of the run, so it is halved to stop at
    // size.z.
    const float depth = i + 1 < steps ? going : going / 2;
    step.block({-half - 0.02F, -0.04F, -0.03F}, {half + 0.02F, 0, depth});
    step.shaded(0.55F).block({-half, -rise, 0}, {half, -0.04F, depth});
  }
  // After the turn the outline's x runs along +z. Its slope is that of the stairs but one rise
  // lower, so the panelling stays below the treads, and it is 0.01 short of the steps on either
  // side.
  m.with(finish::panelling).turned(-90).extrude({{going, 0}, {size.z, 0}, {size.z, size.y - rise}}, size.x - 0.02F);
}

void hatch_ladder(Modeller m, float rise) {
  constexpr float half_width = 0.24F;
  constexpr float rung_spacing = 0.3F;
  constexpr float lean = 0.1F;  ///< how far the top stands back from the foot
  constexpr float handhold = 0.95F;
  const Modeller oak = m.with(finish::wood.tinted(0x6E5A44));
  const float top = rise + handhold;
  // The middle of the ladder at a height. It has gone back by `lean` at the upper floor and keeps
  // the same slope above it: with a rise of 2.5 the top at 3.45 is 0.138 back.
  const auto along = [&](float height) { return Vec3{0, height, -lean * height / rise}; };

  Random random = m.random();
  for (const float side : {-1.0F, 1.0F}) {
    const Vec3 x{side * half_width, 0, 0};
    oak.beam(x + along(0), x + along(top), {0.055F, 0.09F});
    // Over the rim and down onto the floor beyond, where an iron strap holds it.
    const Vec3 bend = x + along(top) + Vec3{0, 0.02F, -0.03F};
    oak.beam(bend, bend + Vec3{0, -0.22F, -0.26F}, {0.055F, 0.08F});
    oak.beam(bend + Vec3{0, -0.22F, -0.26F}, x + Vec3{0, rise + 0.04F, -lean - 0.34F}, {0.055F, 0.07F});
    m.with(finish::iron).box(x + Vec3{0, rise + 0.01F, -lean - 0.36F}, {0.09F, 0.02F, 0.12F});
    // Iron shoes at the foot, and a brace at the rim.
    m.with(finish::iron).box(x + Vec3{0, 0.06F, 0}, {0.075F, 0.12F, 0.1F});
    m.with(finish::iron).box(x + along(rise - 0.1F), {0.07F, 0.05F, 0.11F});
  }
  // The rungs go on above the floor, between the handholds. A rise of 2.5 gives 11 of them, from
  // 0.28 to 3.28.
  for (float height = 0.28F; height < top - 0.1F; height += rung_spacing) {
    // Worn in the middle, each a little askew, and now and then one pegged anew.
    const float sag = random.range(-0.012F, 0.004F);
    // `sag` shifts the whole rung; the tilt comes from `end`, which is taken off on one side and
    // added on the other. The ends pass the middle of the rail by 0.03, just beyond its half width
    // of 0.0275.
    const Vec3 middle = along(height) + Vec3{0, sag, 0.005F};
    const Vec3 end{half_width + 0.03F, random.range(-0.008F, 0.008F), 0};
    oak.shaded(random.range(0.85F, 1.05F)).tube({middle - end, middle + Vec3{0, -0.006F, 0}, middle + end}, 0.019F, 6);
    if (random.happens(0.3F)) {
      for (const float side : {-1.0F, 1.0F})
        oak.shaded(0.7F).rod(middle + Vec3{side * half_width, 0, 0.03F}, middle + Vec3{side * half_width, 0, 0.055F},
                             0.012F);
    }
  }
  m.solid({-half_width - 0.04F, 0, -0.18F}, {half_width + 0.04F, top, 0.06F});
}

void balustrade(Modeller m, Vec3 from, Vec3 to) {
  constexpr Vec3 rail{0, 0.95F, 0};
  m.beam(from + rail, to + rail, {0.08F, 0.06F});
  m.beam(from + rail * 0.08F, to + rail * 0.08F, {0.07F, 0.12F});
  for (const Vec3& end : {from, to}) newel(m.at(end));

  Random random = m.random();
  // Measured on the flat, so a climbing rail keeps the same spacing. A run of 2 gives 8 gaps and 7
  // balusters, as the newels take both ends; under 0.48 there are none.
  const int gaps = static_cast<int>(length(horizontal(to - from)) / 0.24F);
  for (int i = 1; i < gaps; ++i) {
    if (random.happens(0.08F)) continue;
    m.at(lerp(from, to, static_cast<float>(i) / static_cast<float>(gaps)))
        .lathe({{0.018F, 0.1F}, {0.038F, 0.3F}, {0.015F, 0.6F}, {0.024F, 0.95F}}, 5);
  }

  // `from` and `to` must differ on the flat, or there is no direction across the rail to
  // normalize.
  const Vec3 across = normalized(cross(to - from, axis::up)) * 0.05F;
  Path hull;
  for (const Vec3& end : {from, to})
    hull.insert(hull.end(), {end - across, end + across, end - across + rail, end + across + rail});
  // A hull of eight corners follows the slope of a climbing rail, which an upright box could not.
  // It also closes the gaps left by missing balusters.
  m.solid(hull);
}

}  // namespace encerrado::art
