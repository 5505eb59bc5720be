/*
 * Builds storage furniture and containers from drawn shapes, and gives `solid` boxes and named
 * `spot` points beside them. Pieces for a wall have their back at z 0 and face +z, while crates,
 * barrels and the like are centred on the origin. Drawn shapes and solids are separate calls, so a
 * change of size has to be made in both. Cases that can be reached into get thin solids for their
 * boards instead of one filled box.
 */
#include "art/furniture/storage.h"

#include "art/furniture/clutter.h"
#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

// The origin is the middle of the front. One wider than 0.7 gets two pulls, 0.55 of its width
// apart, which is 0.44 at a width of 0.8.
void drawer_front(Modeller m, float width) {
  raised_field(m, {width, 0.19F}, 0.016F);
  for (const Modeller& pull : row(m.at({0, 0, 0.016F}), width > 0.7F ? 2 : 1, width * 0.55F)) knob(pull);
}

void case_top(Modeller m, Vec3 size) {
  m.block({-size.x / 2 - 0.02F, size.y - 0.035F, 0}, {size.x / 2 + 0.02F, size.y, size.z + 0.03F}, 0.01F);
}

/// The two sides, back and top of a case that can be reached into.
void hollow_solid(Modeller m, Vec3 size) {
  // Gives neither floor nor front. The wardrobe relies on this to be walked into, and the cupboard
  // adds its own solid up to its shelf.
  constexpr float board = 0.05F;
  for (const Modeller& side : m.both_sides()) side.solid({size.x / 2 - board, 0, 0}, {size.x / 2, size.y, size.z});
  m.solid({-size.x / 2, 0, 0}, {size.x / 2, size.y, board});
  m.solid({-size.x / 2, size.y - board, 0}, {size.x / 2, size.y, size.z});
}

/// Runs of books as single blocks, with gaps between them and the odd one leaning.
void shelf_of_books(Modeller m, float width) {
  constexpr float height = 0.28F;
  Random random = m.random();
  const Modeller spines = m.with(finish::book_spines);
  // Stops with 0.2 or less left, so no run is a sliver. At a width of 1.52, a first run of 0.9
  // ends at 0.14; after a gap of 0.2 the next starts at 0.34 and is cut to 0.42 at most.
  for (float x = -width / 2; x < width / 2 - 0.2F;) {
    const float run = std::min(random.range(0.35F, 1.1F), width / 2 - x);
    const float front = random.range(0.22F, 0.28F);
    const Vec2 first{random.value(), static_cast<float>(random.index(4)) / 4};
    spines.at({x + run / 2, height / 2, front})
        .panel({run, height}, first, first + Vec2{run / finish::book_spines.metres, 0.25F});
    m.with(finish::leather.shaded(0.5F)).block({x, 0, 0.02F}, {x + run, height - 0.03F, front - 0.004F});
    x += run + random.range(0.14F, 0.3F);
    if (x < width / 2)
      book(m.at({x - 0.05F, 0.12F, 0.15F}, {90, 0, 0}).at({0, 0, 0}, {0, 0, 90}).at({0, 0, 0}, {18, 0, 0}));
  }
}

}  // namespace

void wardrobe_case(Modeller m) {
  constexpr Vec3 size = wardrobe_size;
  for (const Modeller& side : m.both_sides()) {
    side.block({size.x / 2 - 0.05F, 0, 0}, {size.x / 2, size.y, size.z});
    for (const float y : {0.6F, 1.68F})
      raised_field(side.at({size.x / 2, y, size.z / 2}, {0, 90, 0}), {size.z - 0.3F, 0.9F});
  }
  m.shaded(0.6F).block({-size.x / 2, 0, 0}, {size.x / 2, size.y, 0.06F});
  m.shaded(0.6F).block({-size.x / 2, 0, 0}, {size.x / 2, 0.012F, size.z - 0.01F});
  m.block({-size.x / 2 - 0.05F, size.y - 0.1F, 0}, {size.x / 2 + 0.05F, size.y + 0.02F, size.z + 0.06F}, 0.03F);
  m.at({0, size.y, size.z})
      .extrude(symmetric({{0.66F, 0}, {0.4F, 0.07F}, {0.16F, 0.2F}, {0.07F, 0.13F}, {0, 0.24F}}), 0.04F);
  m.with(finish::brass).rod({-0.65F, 2.12F, 0.2F}, {0.65F, 2.12F, 0.2F}, 0.014F, 4);
  for (const Modeller& hanger : row(m.at({0, 2.1F, 0.06F}), 2, 0.6F)) coat(hanger);
  hollow_solid(m, size);
}

void cupboard_case(Modeller m) {
  constexpr Vec3 size = cupboard_size;
  m.shaded(0.5F).block({-size.x / 2, 0, 0}, {size.x / 2, plinth_height, size.z - 0.05F});
  carcass(m.at({0, plinth_height, 0}), size - Vec3{0, plinth_height + 0.03F, 0});
  case_top(m.with(finish::wood), size);
  m.shaded(0.8F).box({0, 0.4F, size.z / 2}, {size.x - 0.06F, 0.03F, size.z - 0.04F});
  hollow_solid(m, size);
  // Fills the cupboard up to the upper face of its shelf, 0.4 plus half of 0.03, so things can
  // rest there and the space below cannot be reached.
  m.solid({-size.x / 2, 0, 0}, {size.x / 2, 0.415F, size.z});
}

void drawer_case(Modeller m, Vec3 size, int dummies) {
  const float slot = size.y - 0.25F;
  // Stacks the dummies down from the slot, and what is left below is the length of the legs. A
  // height of 0.9 with two dummies gives a `slot` of 0.65 and a `bottom` of 0.21. The height has
  // to exceed 0.27 plus 0.21 for each dummy, or no leg is left.
  const float bottom = slot - 0.21F * static_cast<float>(dummies) - 0.02F;
  case_top(m, size);
  // Its 0.02 boards leave an opening from `slot` to `size.y - 0.05`, the 0.2 that the front of a
  // `drawer` takes.
  carcass(m.at({0, slot - 0.02F, 0}), {size.x, 0.24F, size.z}, 0.02F);
  m.shaded(0.85F).block({-size.x / 2, bottom, 0}, {size.x / 2, slot - 0.02F, size.z});
  for (int i = 0; i < dummies; ++i) {
    drawer_front(m.at({0, bottom + 0.115F + 0.21F * static_cast<float>(i), size.z}), size.x - 0.06F);
  }
  for (const Modeller& leg : m.at({0, 0, size.z / 2}).corners(size.x / 2 - 0.05F, size.z / 2 - 0.05F))
    turned_leg(leg, bottom, 0.036F);
  m.solid({-size.x / 2, 0, 0}, {size.x / 2, size.y, size.z});
}

void drawer(Modeller m, float width) {
  m.block({-width / 2, 0, -0.015F}, {width / 2, 0.2F, 0.002F});
  drawer_front(m.at({0, 0.1F, 0.002F}), width);
  // Laid down, the carcass becomes an open tray: its back is the bottom and its height runs
  // towards -z. It starts 0.015 behind the origin, where the front board ends, and so finishes at
  // `drawer_depth`.
  carcass(lying(m.with(finish::pine)).at({0, 0.015F, 0.005F}), {width - 0.02F, drawer_depth - 0.015F, 0.15F}, 0.012F);
}

void bookcase(Modeller m, float width, int shelves) {
  constexpr float pitch = 0.34F;
  constexpr float depth = 0.36F;
  const float height = plinth_height + pitch * static_cast<float>(shelves) + 0.04F;
  carcass(m, {width, height, depth}, 0.04F);
  m.block({-width / 2 - 0.02F, height - 0.03F, 0}, {width / 2 + 0.02F, height + 0.04F, depth + 0.04F}, 0.02F);
  m.block({-width / 2, 0, depth}, {width / 2, plinth_height, depth + 0.015F});
  for (int i = 0; i < shelves; ++i) {
    const Modeller shelf = m.at({0, plinth_height + pitch * static_cast<float>(i), 0});
    shelf.block({0.04F - width / 2, -0.03F, 0}, {width / 2 - 0.04F, 0, depth - 0.01F});
    shelf_of_books(shelf, width - 0.08F);
  }
  m.solid({-width / 2, 0, 0}, {width / 2, height + 0.04F, depth});
  // Three shelves give a height of 1.16 and four give 1.5, so a case of up to three gets the spot.
  if (height < 1.3F) m.spot("bookcase", {width * 0.25F, height + 0.04F, 0.2F});
}

void provisions(Modeller m, float width) {
  constexpr std::array goods{jar, jar, tin, bottle, jar, tin, jug};
  Random random = m.random();
  for (float x = random.range(0.07F, 0.2F) - width / 2; x < width / 2 - 0.07F; x += random.range(0.16F, 0.36F)) {
    random.pick(goods)(m.at({x, 0, random.range(-0.05F, 0.05F)}, {0, random.range(-40, 40), 0}));
  }
}

void rack(Modeller m, float width) {
  constexpr float depth = 0.44F;
  for (const Modeller& post : m.at({0, 0, depth / 2}).corners(width / 2 - 0.025F, depth / 2 - 0.025F)) {
    post.box({0, 1.1F, 0}, {0.05F, 2.2F, 0.05F});
  }
  for (const float y : {0.2F, 0.65F, 1.1F, 1.55F, 2.0F}) {
    m.block({0.01F - width / 2, y - 0.03F, 0.01F}, {width / 2 - 0.01F, y, depth - 0.01F});
    const bool keeps_a_gap = y == 1.1F;
    provisions(m.at({keeps_a_gap ? -0.25F : 0, y, 0.26F}), width - (keeps_a_gap ? 0.6F : 0.1F));
  }
  // Two solids leave the space from 1.1 to 1.52 open around the spot. The goods on that board stay
  // to the left of it: between -0.75 and 0.25 at a width of 1.6, with the spot at 0.5.
  m.solid({-width / 2, 0, 0}, {width / 2, 1.1F, depth});
  m.solid({-width / 2, 1.52F, 0}, {width / 2, 2.2F, depth});
  m.spot("rack", {width / 2 - 0.3F, 1.1F, 0.28F});
}

void wall_shelf(Modeller m, float width) {
  m.block({-width / 2, -0.03F, 0}, {width / 2, 0, 0.28F});
  for (const Modeller& bracket : row(m, 2, width - 0.25F)) {
    bracket.turned(-90).extrude({{0, -0.03F}, {0.22F, -0.03F}, {0.08F, -0.1F}, {0, -0.24F}}, 0.03F);
  }
  m.solid({-width / 2, -0.03F, 0}, {width / 2, 0, 0.28F});
}

void crate(Modeller m, float size) {
  const Modeller middle = m.at({0, size / 2, 0});
  middle.with(finish::rough_boards).box({0, 0, 0}, Vec3{size - 0.03F});
  const Modeller batten = middle.with(finish::pine.shaded(0.7F));
  // At 0.072 against the frames' 0.07, the posts stand 0.001 proud, so that their faces do not
  // share a plane and flicker.
  for (const Modeller& corner : batten.corners(size / 2 - 0.035F, size / 2 - 0.035F))
    corner.box({0, 0, 0}, {0.072F, size - 0.14F, 0.072F});
  for (const float y : {-1.0F, 1.0F})
    frame(lying(batten.at({0, y * (size / 2 - 0.035F), 0})), Vec2{size}, 0.07F, 0.07F);
  const float reach = size / 2 - 0.07F;
  for (const Modeller& side : batten.around(4)) {
    side.beam({-reach, -reach, size / 2 - 0.015F}, {reach, reach, size / 2 - 0.015F}, {0.02F, 0.07F});
  }
  middle.solid(Vec3{-size / 2}, Vec3{size / 2});
}

void crates(Modeller m) {
  crate(m.at({-0.4F, 0, 0}), 0.8F);
  crate(m.at({-0.38F, 0.8F, 0}, {0, 17, 0}), 0.55F);
  crate(m.at({0.4F, 0, 0.05F}, {0, -9, 0}), 0.65F);
  m.spot("crate", {0.4F, 0.65F, 0.05F});
}

void barrel(Modeller m) {
  m.with(finish::rough_boards.tinted(0xE0C0A0))
      .lathe({{0.29F, 0}, {0.35F, 0.25F}, {0.365F, 0.46F}, {0.35F, 0.67F}, {0.29F, 0.92F}, {0.27F, 0.89F}, {0, 0.89F}},
             10);
  // Each radius has to exceed that of the staves at its height, or the hoop sinks in: at 0.07 the
  // staves reach about 0.307 and the hoop 0.325.
  for (const Vec2& hoop : {Vec2{0.325F, 0.07F}, Vec2{0.365F, 0.29F}, Vec2{0.365F, 0.59F}, Vec2{0.325F, 0.81F}}) {
    m.with(finish::iron).lathe({hoop, hoop + Vec2{0, 0.045F}}, 10);
  }
  m.solid({-0.3F, 0, -0.3F}, {0.3F, 0.89F, 0.3F});
  m.spot("barrel", {0, 0.89F, 0});
}

void oil_drum(Modeller m) {
  const Modeller drum = m.with(finish::rust);
  drum.cylinder(0.3F, 0.9F, 10);
  for (const float y : {0.02F, 0.31F, 0.6F, 0.89F}) drum.shaded(0.7F).at({0, y, 0}).ring(0.3F, 0.018F, 10, 3);
  m.solid({-0.27F, 0, -0.27F}, {0.27F, 0.9F, 0.27F});
  m.spot("drum", {0, 0.9F, 0});
}

void sack(Modeller m) {
  const float lean = m.random().range(-9, 9);
  m.with(finish::sacking)
      .at({0, -0.03F, 0}, {lean, lean * 20, 0})
      .scaled({1.15F, 1, 0.85F})
      .lathe({{0.2F, 0}, {0.27F, 0.14F}, {0.24F, 0.4F}, {0.15F, 0.56F}, {0.04F, 0.63F}, {0.1F, 0.74F}, {0, 0.7F}}, 7);
  m.solid({-0.22F, 0, -0.18F}, {0.22F, 0.55F, 0.18F});
}

void suitcase(Modeller m) {
  const Modeller hide = m.with(finish::leather);
  hide.box({0, 0.11F, 0}, {0.75F, 0.22F, 0.48F}, 0.03F);
  for (const Modeller& side : hide.shaded(0.5F).both_sides()) {
    side.box({0.22F, 0.11F, 0}, {0.04F, 0.228F, 0.488F});
    side.with(finish::brass).box({0.22F, 0.14F, 0.245F}, {0.05F, 0.05F, 0.012F});
  }
  hide.shaded(0.5F).tube({{-0.08F, 0.11F, 0.24F}, {-0.06F, 0.1F, 0.29F}, {0.06F, 0.1F, 0.29F}, {0.08F, 0.11F, 0.24F}},
                         0.012F, 4);
  m.solid({-0.37F, 0, -0.24F}, {0.37F, 0.22F, 0.24F});
}

void shrouded(Modeller m, Vec3 size) {
  const float seed = m.random().range(0, 50);
  m.with(finish::cloth.shaded(0.85F)).sheet(20, 5, [=](float u, float v) {
    const Vec2 way{std::cos(u * 2 * pi), std::sin(u * 2 * pi)};
    // Pushes the circle out towards a rectangle with round corners: at 45 degrees each axis goes
    // from 0.707 to 0.841, while a direction along an axis stays at 1.
    const Vec2 square = way / std::pow(std::pow(way.x, 4.0F) + std::pow(way.y, 4.0F), 0.25F);
    // Ten waves over 20 columns put the columns by turns on a crest and in a trough, so another
    // column count would weaken or lose the folds.
    const float fold = 0.07F * std::cos(u * 20 * pi) * clamp01(0.8F - v);
    // Below v 0.7 this is the hanging side, drawn in as it rises; from there the sheet closes over
    // the top, from 0.96 to 0 in the middle.
    const float reach = v < 0.7F ? 1.02F - 0.2F * v + fold : (1 - v) * 3.2F;
    const Vec2 point = square * reach * Vec2{size.x, size.z} / 2.0F;
    const float top =
        size.y * (0.95F - 0.3F * point.y / size.z + 0.25F * (perlin_noise(point.x * 2 + seed, point.y * 2) - 0.5F));
    return Vec3{point.x, top * std::min(v * 1.45F, 1.0F), point.y};
  });
  m.solid(size * Vec3{-0.45F, 0, -0.45F}, size * Vec3{0.45F, 0.85F, 0.45F});
}

}  // namespace encerrado::art
