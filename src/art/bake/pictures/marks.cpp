// Decals: blood, damp, cobwebs and what has been scratched or daubed on the walls.

#include <array>
#include <cmath>

#include "art/bake/pictures/painting.h"

namespace encerrado::art {
namespace {

constexpr Color gore = Color::hex(0x500A08, 0.92F);
constexpr Color chalk = Color::hex(0xD8D0BC, 0.85F);
// The middle of a sheet of the default size; the 256-pixel sheets need their own.
constexpr Vec2 centre{64};

// The clear pixels carry the ink's colour, so that filtering at the edges of a mark blends towards
// the same hue. The colour and size also seed the painting's random draws, so sheets made with the
// same ink and size start from the same stream.
Painting clear_sheet(Color ink, int size = 128) {
  return {{size, size}, ink.with_alpha(0), Edges::clipped};
}

/// Thins the ink here and there, as a dry brush or a rough wall does.
Painting& worn(Painting& p, float strength) {
  const Noise grain = p.noise(16, 16, 3);
  // Ink is untouched where the grain is below 0.5 and loses the whole of `strength` above 0.75: at
  // strength 0.6, an alpha of 0.85 falls to 0.34.
  return p.each([&](Vec2 at, Painting::Texel& texel) { texel.color.a *= 1 - strength * ramp(0.5F, 0.75F, grain(at)); });
}

// The end stops 5 pixels short of the bottom, so that the bead there is not cut off by the sheet.
// Run and bead are painted as one figure, which keeps their overlap from taking the ink twice.
void drip(Painting& p, Vec2 from, float length) {
  const Vec2 end{from.x, std::min(from.y + length, p.size().y - 5)};
  p.paint(stroke({from, end}, 2.2F, 0.9F) | disc(end, 1.3F), gore);
}

// Streaks are thrown outwards around a ragged blot, each trailing back towards the centre. Every
// sixth may be up to 26 long, the others up to 4. The greatest width shrinks with distance, from
// about 4.4 at a reach of 16 to about 1.6 at 59, so that the far drops are fine.
Painting blood_splash() {
  Painting p = clear_sheet(gore);
  p.paint(disc(centre, 17).ragged(9, 9), gore);
  for (int i = 0; i < 110; ++i) {
    const Vec2 way = heading(p.random().range(0, 360));
    const float reach = p.random().range(16, 59);
    const Vec2 at = centre + way * reach;
    p.paint(
        stroke({at, at - way * p.random().range(0, i % 6 ? 4 : 26)}, p.random().range(0.6F, 5.5F - reach / 15), 0.5F),
        gore);
  }
  return worn(p, 0.3F).mottle(0.35F);
}

Painting blood_pool() {
  Painting p = clear_sheet(gore);
  // The outline is made ragged once and then grown or shrunk, so the faint halo, the dark pool and
  // the lighter middle all follow the same shape. The middle is 3 pixels smaller, which leaves a
  // dark rim.
  const Figure pool = (ellipse(centre, {42, 34}) | disc({92, 88}, 16)).ragged(11, 22);
  p.paint(pool.grown(3).soft(5), gore.with_alpha(0.4F))
      .paint(pool, gore.scaled(0.7F))
      .paint(pool.grown(-3).soft(4), gore.scaled(1.15F));
  for (int i = 0; i < 24; ++i)
    p.paint(disc(centre + heading(p.random().range(0, 360)) * p.random().range(44, 60), p.random().range(0.6F, 2.4F)),
            gore);
  return p.mottle(0.3F);
}

Painting drag_marks() {
  Painting p = clear_sheet(gore);
  for (int i = 0; i < 34; ++i) {
    // Odd strokes start at x 27 to 61 and even ones at 63 to 97, which makes two tracks, as of two
    // heels.
    const float x = (i % 2 ? 44 : 80) + p.random().range(-17, 17);
    const float from = p.random().range(4, 60);
    const float to = p.random().range(70, 124);
    // Half opacity lets strokes build up where they cross: two layers give 0.75.
    p.paint(stroke(curve({{x, from}, {x + 9, (from + to) / 2}, {x - 3, to}}), p.random().range(2, 8), 0.5F),
            gore.with_alpha(0.5F));
  }
  return worn(p, 0.6F);
}

// Each hand is joined into one figure before it is turned and made ragged, so that fingers and
// palm share one layer of ink. The drips are added afterwards, untilted, because they fall
// straight down whatever the angle of the hand.
Painting handprints() {
  Painting p = clear_sheet(gore);
  for (const auto& [palm, tilt] : {std::pair{Vec2{36, 50}, -14.0F}, {{90, 64}, 12.0F}}) {
    Figure hand = ellipse(palm, {11, 13}) - disc(palm + Vec2{1, 1}, 3.5F);
    for (const float angle : {-118.0F, -98.0F, -80.0F, -60.0F}) {
      // The middle fingers reach furthest: the one at -98 degrees ends 34.8 from the palm's
      // centre, the one at -60 ends at 29.6.
      hand = hand | stroke({palm + heading(angle) * 16.0F, palm + heading(angle) * (36 - std::abs(angle + 92) / 5)},
                           5.5F, 4.2F);
    }
    hand = hand | stroke({palm + Vec2{-12, 3}, palm + Vec2{-23, -7}}, 6, 4.5F);
    p.paint(hand.turned(tilt, palm).ragged(1, 4), gore);
    // On the lower hand the longest run would end at 64 + 9 + 60 = 133, off the sheet; `drip`
    // stops it at 123.
    for (const float x : {-7.0F, 0.0F, 6.0F}) drip(p, palm + Vec2{x, 9}, p.random().range(16, 60));
  }
  return worn(p, 0.5F);
}

Painting claw_marks() {
  Painting p = clear_sheet(chalk);
  for (const Vec2& start : {Vec2{16, 12}, Vec2{66, 28}}) {
    for (const float finger : {0.0F, 1.0F, 2.0F, 3.0F}) {
      const Vec2 top = start + Vec2{finger * 10, p.random().range(0, 9)};
      // The lowest end possible is 28 + 9 + 88 = 125, still inside the 128-pixel sheet.
      const Figure gouge =
          stroke(curve({top, top + Vec2{7, 38}, top + Vec2{9, p.random().range(62, 88)}}), 3, 0.5F).ragged(0.8F, 4);
      // A dark copy goes down first, 1.2 pixels to the right, and the narrower pale gouge covers
      // most of it. What is left showing reads as the shaded side of a groove.
      p.paint(gouge.moved({1.2F, 0}), Color::hex(0x180C08, 0.8F)).paint(gouge.grown(-0.4F), Color::hex(0xB8A484));
    }
  }
  return p;
}

Painting tally() {
  Painting p = clear_sheet(chalk, 256);
  // Shifts a point by a small random amount. It is applied to a group's corner and again to each
  // stroke's ends, so groups wander as a whole and no two strokes are quite parallel.
  const auto near = [&p](Vec2 point) { return point + Vec2{p.random().range(-3, 3), p.random().range(-4, 4)}; };
  for (int group = 0; group < 14; ++group) {
    // Four groups to a row, by integer division: group 13 falls in column 1 of row 3, at (76, 192)
    // before it is shifted.
    const Vec2 corner = near(Vec2{group % 4, group / 4} * 58.0F + 18.0F);
    for (const float x : {0.0F, 10.0F, 20.0F, 30.0F})
      p.paint(stroke({near(corner + Vec2{x, 0}), near(corner + Vec2{x, 38})}, 3, 1.4F), chalk);
    // The last group is left uncrossed, so the count is 13 * 5 + 4 = 69.
    if (group < 13) p.paint(stroke({near(corner + Vec2{-6, 30}), near(corner + Vec2{38, 8})}, 3, 1.4F), chalk);
  }
  return worn(p, 0.6F);
}

Painting daubed_eye() {
  Painting p = clear_sheet(gore);
  // Two large discs overlap in a lens from y = 92 - 66 = 26 to y = 20 + 66 = 86, so the iris and
  // pupil at y = 56 sit in its middle.
  const Figure lids = disc({64, 92}, 66) & disc({64, 20}, 66);
  p.paint((lids.outline(4.5F) | disc({64, 56}, 19).outline(4) | disc({64, 56}, 8)).ragged(1.3F, 6), gore);
  for (const float angle : {-140.0F, -115.0F, -90.0F, -65.0F, -40.0F}) {
    p.paint(stroke({Vec2{64, 78} + heading(angle) * 56.0F, Vec2{64, 78} + heading(angle) * 71.0F}, 4, 1.5F), gore);
  }
  // The start follows the curve of the lower lid: y is 85.5 at x = 66, near the middle, and 78.5
  // at x = 34.
  for (const float x : {34.0F, 49.0F, 66.0F, 73.0F, 92.0F})
    drip(p, {x, 86 - std::abs(x - 64) / 4}, p.random().range(14, 44));
  return worn(p, 0.4F);
}

Painting chalk_circle() {
  Painting p = clear_sheet(chalk, 256);
  const Vec2 middle{128};
  p.paint((disc(middle, 120).outline(3) | disc(middle, 98).outline(2) | disc(middle, 24).outline(2)).ragged(1.2F, 12),
          chalk);
  for (int i = 0; i < 7; ++i) {
    const float angle = static_cast<float>(i) * 360 / 7;
    // Each chord joins a point to the third one after it, as 1080 / 7 is three sevenths of a turn.
    // Three and seven share no factor, so the seven chords close into a single star.
    p.paint(stroke({middle + heading(angle) * 98.0F, middle + heading(angle + 1080.0F / 7) * 98.0F}, 2.2F), chalk);
  }
  for (int i = 0; i < 28; ++i) {
    // Radius 109 is midway between the rings at 98 and 120, and the signs reach only 7 from their
    // centres, so they stay clear of both.
    const Vec2 at = middle + heading(static_cast<float>(i) * 360 / 28) * 109.0F;
    std::vector<Vec2> sign;
    for (int turn = 0; turn < 4; ++turn) sign.push_back(at + heading(p.random().range(0, 360)) * 7.0F);
    p.paint(stroke(sign, 1.5F), chalk);
  }
  return worn(p, 0.6F);
}

Painting mould() {
  Painting p = clear_sheet(Color::hex(0x14180C));
  const Noise growth = p.noise(5, 5, 5);
  return p.wash([&](Vec2 at) {
    const float density = growth(at) - length(at - centre) / 90;
    // The first ramp lets the growth thin out unevenly away from the centre. The second has its
    // ends reversed, falling from 1 at 48 pixels to 0 at 63, so that nothing is cut off at the
    // sheet's edge.
    return Color::hex(0x14180C, ramp(-0.1F, 0.35F, density) * ramp(63, 48, length(at - centre)) * 0.9F);
  });
}

/// Petrol poured on a floor: a dark wet patch with a rim where it gathers, the sheen of oil in bands of colour over
/// it, and the splashes thrown as it was poured.
Painting petrol() {
  constexpr Color soaked = Color::hex(0x1C1408, 0.7F);
  constexpr std::array sheen{Color::hex(0x8060C0), Color::hex(0x50A080), Color::hex(0xC8A040), Color::hex(0xB05070)};
  Painting p = clear_sheet(soaked);
  const Figure pool = (ellipse(centre, {44, 33}) | disc({88, 86}, 17) | disc({40, 88}, 11)).ragged(4, 12);
  const Noise swirl = p.noise(3, 3, 3);
  p.paint(pool.grown(3).soft(6), soaked.with_alpha(0.25F)).paint(pool, soaked);
  // Each whole step of `band` takes the next colour, and the fringe fades to nothing at the steps,
  // which hides the change. A swirl of 0.5 gives a band of 3.5: the fourth colour, at its full
  // opacity of 0.12.
  p.paint(pool.grown(-3).soft(3), [&](Vec2 at) {
    const float band = swirl(at) * 7;
    const auto which = static_cast<std::size_t>(band) % sheen.size();
    const float fringe = 1 - std::abs(band - std::floor(band) - 0.5F) * 2;
    return sheen[which].with_alpha(0.12F * fringe);
  });
  p.paint(pool.outline(2).soft(1.5F), Color::hex(0x0E0904, 0.7F));
  for (int i = 0; i < 16; ++i) {
    const Vec2 at = centre + heading(p.random().range(0, 360)) * p.random().range(46, 60);
    p.paint(disc(at, p.random().range(1, 3.5F)).soft(1), soaked);
  }
  return p;
}

/// Where the plaster has come away from its laths.
Painting broken_plaster() {
  Painting p = clear_sheet(Color::hex(0x988C74));
  const Figure hole = ellipse(centre, {40, 36}).ragged(15, 20);
  p.paint(hole.grown(4).ragged(2, 5), Color::hex(0x988C74)).paint(hole, Color::hex(0x0C0806));
  for (int i = 1; i < 11; ++i) {
    const auto y = static_cast<float>(i) * 11;
    // Laths are 7 high and 11 apart, so 4 pixels of the dark hole show between them. The sixth
    // stops at x = 50, as if snapped.
    const Figure lath = rectangle({0, y}, {i == 6 ? 50 : 128, y + 7});
    p.paint(lath & hole, Color::hex(0x68503C).scaled(p.random().range(0.7F, 1.1F)));
  }
  // What the hole does not share with itself moved down is a crescent under its upper edge: the
  // shadow of the plaster. It comes after the laths so that it falls on them too.
  return p.paint(hole - hole.moved({1, 5}), Color::hex(0x000000, 0.6F)).mottle(0.25F, 3, 16);
}

/// A triangle with its point down, to span a corner.
Painting cobweb() {
  constexpr Color silk = Color::hex(0xD0D0C8, 0.6F);
  constexpr Vec2 hub{128, 84};
  const std::vector<Vec2> anchors{{2, 2},    {70, 1},    {130, 1},   {190, 1},  {254, 2},
                                  {214, 86}, {172, 168}, {128, 254}, {86, 170}, {44, 88}};
  Painting p = clear_sheet(silk, 256);
  p.paint(polygon({{30, 8}, {226, 8}, {128, 190}}).ragged(18, 30).soft(40), silk.with_alpha(0.13F));
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    p.paint(stroke({hub, anchors[i]}, 1.3F), silk);
    // Nine rings of thread link each spoke to the next, the modulo closing them after the last.
    // Dividing by 10.5 on one side and 10 on the other makes the ends miss each other slightly,
    // the middle is drawn towards the hub, and about a fifth of the pieces are left out, so the
    // web looks slack and torn.
    for (int turn = 1; turn < 10; ++turn) {
      const Vec2 from = lerp(hub, anchors[i], static_cast<float>(turn) / 10.5F);
      const Vec2 to = lerp(hub, anchors[(i + 1) % anchors.size()], static_cast<float>(turn) / 10);
      if (p.random().happens(0.8F)) p.paint(stroke(curve({from, lerp((from + to) / 2.0F, hub, 0.1F), to}), 0.9F), silk);
    }
  }
  return p;
}

// Only names and painting functions are handed over here; a sheet is painted when its recipe is
// run.
const Chapter marks{[](Cookbook& book) {
  add_texture(book, "blood_splash", blood_splash);
  add_texture(book, "blood_pool", blood_pool);
  add_texture(book, "drag_marks", drag_marks);
  add_texture(book, "handprints", handprints);
  add_texture(book, "claw_marks", claw_marks);
  add_texture(book, "tally", tally);
  add_texture(book, "daubed_eye", daubed_eye);
  add_texture(book, "chalk_circle", chalk_circle);
  add_texture(book, "mould", mould);
  add_texture(book, "petrol", petrol);
  add_texture(book, "broken_plaster", broken_plaster);
  add_texture(book, "cobweb", cobweb);
}};

}  // namespace
}  // namespace encerrado::art
