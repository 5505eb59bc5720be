// Floors, masonry, boarding and ground.

#include "art/bake/pictures/painting.h"

namespace encerrado::art {
namespace {

using Texel = Painting::Texel;

constexpr Color grime = Color::hex(0x201810);

/// Calls `lay` with the corners of each unit of a bond; every other course is shifted by `stagger` of a unit.
void lay_courses(const Painting& p, glm::ivec2 units, float stagger, const std::function<void(Vec2, Vec2)>& lay) {
  // The size need not be whole: 7 by 18 units on 256 texels are about 36.6 by 14.2 each.
  const Vec2 size = p.size() / Vec2{units};
  for (int course = 0; course < units.y; ++course) {
    for (int unit = 0; unit < units.x; ++unit) {
      // With a stagger of 0.5 the last unit of an odd course ends half a unit beyond the right
      // edge. The number of courses must be even for the shift to carry on where the picture
      // repeats.
      const Vec2 corner = (Vec2{unit, course} + Vec2{stagger * static_cast<float>(course % 2), 0}) * size;
      lay(corner, corner + size);
    }
  }
}

/// One board, with its own tone and its grain along its length.
void lay_board(Painting& p, Vec2 min, Vec2 max, Color color, float gap) {
  // The longer side decides which way the grain runs.
  const bool upright = max.y - min.y > max.x - min.x;
  const Noise fibres = p.noise(72, 3, 2);
  const Noise rings = p.noise(10, 2, 2);
  // Drawn once, so the whole board shares one tone. It advances the painting's random sequence, so
  // an added or moved draw alters everything painted afterwards.
  const Color tone = color.scaled(p.random().range(0.8F, 1.15F));
  // The gap is taken off every side, so two neighbours lie twice that far apart and the ground
  // colour shows between them.
  const Figure board = rectangle(min + gap, max - gap, 1);
  p.paint(board, [&](Vec2 at) {
    // Both noises are laid out for grain along y; a lying board swaps its coordinates to use the
    // same ones.
    if (!upright) at = {at.y, at.x};
    // The fract turns a smooth rise of the ring noise into repeated bands with one sharp edge
    // each. Middling values, 0.5 for both, give 0.68 + 0.225 + 0.085 = 0.99 of the tone.
    return tone.scaled(0.68F + 0.45F * fibres(at) + 0.17F * glm::fract(rings(at) * 6));
  });
  p.raise(board.soft(2), 0.7F);
}

void nail(Painting& p, Vec2 at) {
  p.paint(disc(at, 2.5F).soft(4), grime.with_alpha(0.3F)).paint(disc(at, 1), Color::hex(0x181410));
}

Painting boards(Color color, int count, float gap) {
  Painting p{{256, 256}, color.scaled(0.18F)};
  const float width = 256 / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    // Each board is as long as the picture and starts at a random height, so its two ends meet at
    // a joint that differs from board to board.
    const Vec2 corner{static_cast<float>(i) * width, p.random().range(0, 256)};
    lay_board(p, corner, corner + Vec2{width, 256}, color, gap);
    // Five texels either side of the joint, and once at half length.
    for (const float y : {-5.0F, 5.0F, 128.0F}) {
      for (const float x : {0.25F, 0.75F}) nail(p, corner + Vec2{x * width, y});
    }
    // Made for odd boards too, though only even ones paint it; skipping it would change the random
    // draws that follow.
    const Figure knot = ellipse(corner + Vec2{width * p.random().range(0.3F, 0.7F), 60}, {2.5F, 5});
    if (i % 2 == 0) p.paint(knot.soft(4), color.scaled(0.5F)).paint(knot.grown(3).outline(1), grime.with_alpha(0.25F));
  }
  return p.mottle(0.2F, 3, 3)
      .stains(grime.with_alpha(0.3F), 0.2F)
      .scratches(Color::hex(0xC8B490, 0.3F), 50, 30)
      .light();
}

Painting parquet() {
  Painting p{{256, 256}, Color::hex(0x20140C)};
  for (int block = 0; block < 16; ++block) {
    const Vec2 corner = Vec2{block % 4, block / 4} * 64.0F;
    // Adding the row number turns the pattern by one in each row of four, so blocks alternate
    // downwards as well as across.
    const bool upright = (block + block / 4) % 2 == 0;
    const Vec2 step = upright ? Vec2{16, 0} : Vec2{0, 16};
    for (const float i : {0.0F, 1.0F, 2.0F, 3.0F}) {
      // Four strips of 16 by 64 fill a block. Upright with i = 1, the strip runs from x = 16 to 64
      // - 2 * 16 = 32.
      lay_board(p, corner + step * i, corner + 64.0F - step * (3 - i), Color::hex(upright ? 0x8C643C : 0x7C5634), 0.5F);
    }
  }
  return p.mottle(0.22F, 3, 3).stains(grime.with_alpha(0.3F), 0.2F).scratches(Color::hex(0xD0B890, 0.3F), 60).light();
}

Painting panelling() {
  constexpr Color walnut = Color::hex(0x684830);
  Painting p{{128, 128}, walnut.scaled(0.5F)};
  for (const float x : {0.0F, 64.0F}) {
    // Centred on x = 0 and 64, so the joints fall at 32 and 96, in the middle of the fields, and
    // the first board hangs over the left edge.
    lay_board(p, {x - 32, 0}, {x + 32, 128}, walnut, 0);
  }
  for (const float x : {0.0F, 64.0F}) {
    const Figure field = rectangle({x + 9, 18}, {x + 55, 100});
    // Sinks the whole field; the next line lifts all but a border of about 6 texels back by the
    // same amount, which leaves a groove round a level panel.
    p.paint(field.outline(4).soft(2), grime.with_alpha(0.35F)).raise(field.soft(2), -1.5F);
    p.raise(field.grown(-6).soft(4), 1.5F);
  }
  return p.mottle(0.15F).scratches(Color::hex(0xC0A070, 0.3F), 20).light();
}

Painting siding() {
  Painting under{{256, 256}, Color::hex(0x585048)};
  Painting p{{256, 256}, Color::hex(0x9CA098)};
  p.mottle(0.12F, 3, 40).peel(under.mottle(0.4F, 3, 60), 0.3F, 3, 14);
  p.each([](Vec2 at, Texel& texel) {
    // 256 / 25.6 is exactly ten laps, so the picture repeats without a cut board. The first
    // quarter of each, 6.4 texels, brightens from 0.4 to full, like the shadow of the board above.
    texel.color = texel.color.scaled(0.4F + 0.6F * ramp(0, 0.25F, glm::fract(at.y / 25.6F)));
  });
  return p.runs(Color::hex(0x283020, 0.4F), 30, 110).light();
}

Painting chequered_tiles() {
  Painting p{{256, 256}, Color::hex(0x342C24)};
  int laid = 0;
  lay_courses(p, {6, 6}, 0, [&](Vec2 min, Vec2 max) {
    // Relies on `lay_courses` going row by row. With six in a row, tile 6 lies under tile 0, and
    // adding the row, 6 + 1 = 7, makes it the other colour. A new tile count needs the 6 changed
    // here as well.
    const bool pale = (laid + laid / 6) % 2 == 0;
    ++laid;
    const Figure tile = rectangle(min + 0.7F, max - 0.7F, 2);
    p.paint(tile, Color::hex(pale ? 0xB4AC94 : 0x444440).scaled(p.random().range(0.88F, 1.06F)))
        .raise(tile.soft(2), 0.6F);
  });
  return p.mottle(0.18F).stains(Color::hex(0x48341C, 0.4F), 0.3F).cracks(4).speckle(0.04F).light();
}

Painting wall_tiles() {
  Painting p{{256, 256}, Color::hex(0x585040)};
  lay_courses(p, {8, 8}, 0, [&](Vec2 min, Vec2 max) {
    const Figure tile = rectangle(min + 0.8F, max - 0.8F, 2);
    // About one tile in fifty is missing and leaves the ground colour bare.
    if (p.random().happens(0.02F)) return;
    p.paint(tile, Color::hex(0xC8CCBC).scaled(p.random().range(0.88F, 1.04F))).raise(tile.grown(-1).soft(3), 0.8F);
  });
  p.stains(Color::hex(0x706034, 0.3F), 0.3F, 2).runs(Color::hex(0x684420, 0.45F), 22, 110);
  return p.cracks(4, 40).mottle(0.12F).speckle(0.02F).light();
}

Painting& roughen(Painting& p, float depth) {
  // Changes only the height, so it can follow the painting without touching its colours.
  const Noise bumps = p.noise(14, 14);
  return p.each([&](Vec2 at, Texel& texel) { texel.height += bumps(at) * depth; });
}

Painting brick() {
  Painting p{{256, 256}, Color::hex(0x585044)};
  lay_courses(p, {7, 18}, 0.5F, [&](Vec2 min, Vec2 max) {
    const Figure face = rectangle(min + 1.1F, max - 1.1F, 1.5F).ragged(0.8F, 5);
    // One draw picks the hue between two clays and another the brightness, so the bricks vary in
    // both.
    const Color clay = lerp(Color::hex(0x8C5038), Color::hex(0x6C5444), p.random().value());
    p.paint(face, clay.scaled(p.random().range(0.7F, 1.15F))).raise(face.soft(2), 1);
  });
  roughen(p, 1.2F).stains(Color::hex(0xA8A490, 0.35F), 0.12F).stains(Color::hex(0x1C2014, 0.5F), 0.25F, 2);
  return p.runs(grime.with_alpha(0.4F), 16, 120).speckle(0.07F).light();
}

Painting stonework(Color color, int across, int down) {
  Painting p{{256, 256}, color};
  const Cells stones = p.cells(across, down);
  const Noise chips = p.noise(20, 20, 2);
  p.each([&](Vec2 at, Texel& texel) {
    const Cells::Sample stone = stones(at);
    // The noise moves the stone's edge in and out by up to about 1.25 texels, which makes it look
    // chipped.
    const float inside = stone.to_edge + (chips(at) - 0.5F) * 2.5F;
    // Hue and brightness both come from the stone's one lot, but the fract pulls them apart. Lots
    // of 0.5 and 0.55 give a brightness of 0.98 and 1.0, yet a tint of 0.5 and 0.95.
    const Color tone =
        lerp(color, color * Color::hex(0xFFE4C4), glm::fract(stone.lot * 9)).scaled(0.78F + 0.4F * stone.lot);
    // Replaces colour and height outright, so it has to come before anything that adds to them.
    // The colour leaves the dark joint within 1.6 texels, while the height climbs over 5, which
    // rounds the stone.
    texel = {lerp(color.scaled(0.35F), tone, ramp(0.3F, 1.6F, inside)), ramp(0, 5, inside) * 1.8F};
  });
  return roughen(p, 1.4F).mottle(0.2F).stains(Color::hex(0x283420, 0.45F), 0.25F).speckle(0.06F).light();
}

Painting concrete() {
  Painting p{{256, 256}, Color::hex(0x848078)};
  p.mottle(0.22F, 3, 3).stains(grime.with_alpha(0.3F), 0.25F).stains(grime.with_alpha(0.5F), 0.04F, 7);
  return roughen(p, 0.7F).cracks(3, 130).speckle(0.08F).light();
}

Painting plaster() {
  Painting laths{{256, 256}, Color::hex(0x887C68)};
  Painting p{{256, 256}, Color::hex(0xB8B2A0)};
  p.mottle(0.12F, 3, 3).stains(Color::hex(0x786038, 0.3F), 0.22F, 2).peel(laths.mottle(0.2F, 16, 16), 0.04F);
  return roughen(p, 0.4F).cracks(3, 100).speckle(0.025F).light();
}

Painting sheet_metal() {
  Painting p{{128, 128}, Color::hex(0x909498)};
  const Cells spangle = p.cells(12, 12);
  p.each([&](Vec2 at, Texel& texel) { texel.color = texel.color.scaled(0.94F + 0.12F * spangle(at).lot); });
  // The seam straddles x = 0 and overshoots top and bottom by a texel, so that no end of it shows
  // there.
  p.raise(rectangle({-4, -1}, {4, 129}), 1).paint(rectangle({4, 0}, {6, 128}), grime.with_alpha(0.5F));
  // From y = 8 to 120 in steps of 16; the step from the last to the first of the next repeat is 16
  // too.
  for (int rivet = 0; rivet < 8; ++rivet) p.raise(disc(Vec2{0, 8 + rivet * 16}, 2).soft(2), 1.5F);
  return p.mottle(0.2F, 2, 2).stains(Color::hex(0x74401C, 0.6F), 0.15F).runs(Color::hex(0x583018, 0.5F), 9, 60).light();
}

Painting earth() {
  Painting p{{256, 256}, Color::hex(0x5C4834)};
  for (int i = 0; i < 160; ++i) {
    const Figure pebble = disc(p.anywhere(), p.random().range(0.8F, 3)).ragged(0.8F, 3);
    // The random alpha lets some pebbles stand out and others almost vanish in the soil.
    p.paint(pebble, Color::hex(0x847868, p.random().value())).raise(pebble.soft(2), 1);
  }
  return roughen(p, 3.5F).mottle(0.3F).speckle(0.1F).light();
}

Painting grass() {
  // `earth` has already called `light`, and nothing here calls it again, so the blades are flat
  // colour on top of lit soil.
  Painting p = earth();
  const Noise growth = p.noise(4, 4);
  p.wash([&](Vec2 at) { return Color::hex(0x34402C, ramp(0.3F, 0.55F, growth(at))); });
  for (int i = 0; i < 9000; ++i) {
    const Vec2 root = p.anywhere();
    // Uses the same noise as the green wash, so blades stand where the ground is green. Growth of
    // 0.55 or more keeps every blade, under 0.25 none, and 0.4 about half.
    if (growth(root) < p.random().range(0.25F, 0.55F)) continue;
    const Vec2 tip = root + heading(p.random().range(0, 360)) * 6.0F;
    p.paint(stroke({root, tip}, 1.1F, 0.2F), lerp(Color::hex(0x40542C), Color::hex(0x888450), p.random().value()));
  }
  return p;
}

const Chapter building{[](Cookbook& book) {
  add_texture(book, "planks", [] { return boards(Color::hex(0x80603F), 10, 0.6F); });
  add_texture(book, "rough_boards", [] { return boards(Color::hex(0x847460), 8, 1.1F); });
  add_texture(book, "parquet", parquet);
  add_texture(book, "panelling", panelling);
  add_texture(book, "siding", siding);
  add_texture(book, "chequered_tiles", chequered_tiles);
  add_texture(book, "wall_tiles", wall_tiles);
  add_texture(book, "brick", brick);
  add_texture(book, "stone", [] { return stonework(Color::hex(0x888880), 6, 10); });
  add_texture(book, "flagstones", [] { return stonework(Color::hex(0x787870), 5, 5); });
  add_texture(book, "concrete", concrete);
  add_texture(book, "plaster", plaster);
  add_texture(book, "sheet_metal", sheet_metal);
  add_texture(book, "earth", earth);
  add_texture(book, "grass", grass);
  // What rage and nightmare turn the house's walls and floors into.
  add_texture(book, "plaster_nightmare", [] { return in_a_nightmare(plaster()); });
  // Repeats the arguments of `planks` above; change both together, or the boards will differ in
  // number and gap.
  add_texture(book, "planks_nightmare", [] { return in_a_nightmare(boards(Color::hex(0x80603F), 10, 0.6F)); });
  add_texture(book, "wall_tiles_nightmare", [] { return in_a_nightmare(wall_tiles()); });
}};

}  // namespace
}  // namespace encerrado::art
