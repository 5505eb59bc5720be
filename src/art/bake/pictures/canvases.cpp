// Pictures that are looked at: portraits, views, papers and dials.

#include <array>
#include <span>

#include "art/bake/pictures/painting.h"

namespace encerrado::art {
namespace {

// The darkest tone of these pictures, mostly laid on with with_alpha, so that one colour serves
// for cracks, pen strokes and silhouettes alike.
constexpr Color ink = Color::hex(0x181410);

Painting canvas(Color ground, int size = 128) {
  return {{size, size}, ground, Edges::clipped};
}

// Changes the painting it is given and hands back the same one. A caller may therefore return the
// result or, like portrait_child, ignore it and go on painting over the varnish.
Painting& varnished(Painting& p) {
  const Cells crazing = p.cells(14, 14);
  // The cracks run along the cell borders: darkest where to_edge is 0, and gone from 0.6 on.
  p.wash([&](Vec2 at) { return ink.with_alpha(0.16F * ramp(0.6F, 0, crazing(at).to_edge)); });
  // The distance is a share of the picture's size: 0 in the middle, 0.5 halfway along a side,
  // about 0.71 in a corner. The darkening starts at 0.3 and would be full at 0.75, so even the
  // corners stay a little short of it.
  p.wash([&](Vec2 at) { return Color::hex(0x140C04, 0.75F * ramp(0.3F, 0.75F, length(at / p.size() - 0.5F))); });
  return p.mottle(0.15F, 8, 8).speckle(0.04F);
}

// The portraits fill this in by position, so reordering the fields would silently swap clothes
// with hair, or long hair with a moustache.
struct Sitter {
  Color clothes;
  Color hair;
  bool long_hair = false;
  bool moustache = false;
};

/// Head and shoulders, for a frame that is taller than it is wide, and so drawn broad.
Painting portrait(Color ground, const Sitter& sitter) {
  constexpr Color skin = Color::hex(0xD0B894);
  constexpr Color shadow = Color::hex(0x38241C);
  Painting p = canvas(ground);
  p.paint(disc({56, 48}, 40).soft(50), ground.scaled(1.7F)).mottle(0.3F);
  // Long hair goes on before clothes, neck and face, so it hangs behind all three. It reaches down
  // to about y 102, while the shoulders begin at 86 and cover its ends.
  if (sitter.long_hair) p.paint(ellipse({64, 60}, {31, 42}).ragged(2, 6), sitter.hair);
  p.paint(ellipse({64, 136}, {60, 50}), sitter.clothes).paint(rectangle({54, 66}, {74, 92}, 6), skin.scaled(0.6F));
  p.paint(polygon({{64, 94}, {52, 82}, {44, 92}, {58, 106}}).mirrored(64), Color::hex(0xB8B098));
  // This cap of hair is larger than the face painted over it next: it starts at y 17 and the face
  // at 27, which leaves ten pixels of hair on top.
  p.paint(ellipse({64, 40}, {26, 23}).ragged(1.5F, 5), sitter.hair);

  const Figure face = ellipse({64, 48}, {21, 21}) | ellipse({64, 56}, {17, 22});
  // Light falls from the upper left. The skin is at 1.1 of its colour at (57, 44) and darkens
  // outwards: at (85, 48), on the right edge, the length is about 0.67, which leaves 0.43.
  p.paint(face, [&](Vec2 at) { return skin.scaled(1.1F - length((at - Vec2{57, 44}) / Vec2{42, 70})); });
  // The tilt raises the end near the middle and drops the outer one, and the mirror image makes a
  // parting of it.
  p.paint(ellipse({51, 27}, {15, 7}).turned(-25, {51, 27}).mirrored(64), sitter.hair);
  p.paint(ellipse({55, 47}, {7.5F, 5}).mirrored(64).soft(5), shadow.with_alpha(0.85F));
  p.paint(ellipse({55, 47.5F}, {4, 2.4F}).mirrored(64), ink)
      .paint(disc({55, 47.5F}, 0.9F).mirrored(64), Color::hex(0xE8E0C8));
  p.paint(stroke({{48, 40}, {60, 43}}, 1.2F, 2).mirrored(64), sitter.hair);
  // Not mirrored, unlike the eyes and cheeks: the nose throws its shadow to the right only, away
  // from the light.
  p.paint(stroke({{66, 49}, {68, 58}, {62, 60}}, 1.5F, 2).soft(2), shadow.with_alpha(0.6F));
  p.paint(ellipse({52, 61}, {3, 6}).mirrored(64).soft(7), shadow.with_alpha(0.35F));
  p.paint(stroke(curve({{57, 68}, {64, 66.5F}, {71, 68}}), 1.8F), Color::hex(0x4C201C));
  if (sitter.moustache) p.paint(stroke(curve({{64, 63}, {57, 64}, {51, 70}}), 4.5F, 1).mirrored(64), sitter.hair);
  return p;
}

Painting portrait_father() {
  Painting p = portrait(Color::hex(0x3C3424), {Color::hex(0x1C1C20), Color::hex(0x403C38), false, true});
  return varnished(p);
}

Painting portrait_mother() {
  Painting p = portrait(Color::hex(0x2C3830), {Color::hex(0x482028), Color::hex(0x1C1410), true});
  // The two lines start at the eyes, which lie at x 55 and 73, and run down the cheeks. The last
  // term makes them uneven: x 54 ends at y 74.5 and x 73 at 69.75.
  for (const float x : {54.0F, 73.0F})
    p.paint(stroke({{x, 50}, {x + 1, 64}, {x, 88 - x / 4}}, 2.6F, 0.8F), Color::hex(0x600C08, 0.9F));
  return varnished(p);
}

Painting portrait_child() {
  Painting p = portrait(Color::hex(0x303440), {Color::hex(0x788088), Color::hex(0x785C2C), true});
  varnished(p);
  // The scratches come after the varnish, so they cut through it. They gather around (64, 47), the
  // height of the eyes, and stay within 40 degrees of level.
  for (int i = 0; i < 26; ++i) {
    const Vec2 reach = heading(p.random().range(-40, 40)) * p.random().range(10, 22);
    const Vec2 middle{64 + p.random().range(-5, 5), 47 + p.random().range(-4, 4)};
    p.paint(stroke({middle - reach, middle + reach}, 1.3F, 0.5F), ink.with_alpha(0.9F));
  }
  return p;
}

void bare_tree(Painting& p, Vec2 root, float angle, float length, Color color) {
  const Vec2 tip = root + heading(angle) * length;
  p.paint(stroke({root, tip}, length / 6, length / 9), color);
  // Tested after the stroke, so the last twigs are still drawn. Each branch is at most 0.82 of its
  // parent, which bounds the recursion: a trunk of 18 is below 5 after seven steps at the latest.
  // Every step can double the strokes, so a longer trunk soon costs much more.
  if (length < 5) return;
  for (const float side : {-1.0F, 1.0F}) {
    bare_tree(p, tip, angle + side * p.random().range(10, 42), length * p.random().range(0.6F, 0.82F), color);
  }
}

Painting cloudy(Color high, Color low, int size) {
  Painting p = canvas(high, size);
  const Noise clouds = p.noise(4, 7, 5);
  // Where the noise is 0.5 only the gradient is left, from 0 at the top to 0.8 at the bottom;
  // other values push the colour towards either end.
  return p.wash([&](Vec2 at) { return lerp(high, low, at.y / p.size().y * 0.8F + (clouds(at) - 0.5F) * 1.1F); });
}

// The radii are separate because a square picture may be shown on an oblong surface: {8, 16} looks
// round where the width is stretched to twice the height.
void moon(Painting& p, Vec2 centre, Vec2 radii) {
  p.paint(ellipse(centre, radii * 2.2F).soft(radii.x * 5), Color::hex(0xA8B8D8, 0.45F));
  p.paint(ellipse(centre, radii), Color::hex(0xF0F4F0));
  p.paint(ellipse(centre - radii * 0.2F, radii * 0.45F).ragged(2, 4).soft(3), Color::hex(0x98A0B0, 0.6F));
}

Painting landscape() {
  Painting p = cloudy(Color::hex(0x283438), Color::hex(0xB09858), 128);
  moon(p, {96, 30}, {5, 7});
  // The hill's top is near y 84, and both the house, down to 90, and the tree, rooted at 96, reach
  // below it, so neither floats above the ragged edge.
  p.paint(ellipse({50, 132}, {110, 48}).ragged(3, 16), Color::hex(0x242818));
  p.paint(polygon({{30, 90}, {30, 62}, {42, 42}, {54, 62}, {68, 62}, {72, 72}, {72, 90}}), ink);
  p.paint(rectangle({39, 62}, {44, 71}), Color::hex(0xF0B848));
  bare_tree(p, {100, 96}, -92, 18, ink);
  return varnished(p);
}

Painting photograph() {
  Painting p = canvas(Color::hex(0x948060));
  p.mottle(0.3F).paint(rectangle({0, 100}, {128, 128}).soft(8), Color::hex(0x544430));
  // The order is the depth: the head at (64, 64) comes last and overlaps the two behind it. It is
  // also the only one below y 60, which gives it the pale clothes.
  for (const Vec2& head : {Vec2{36, 32}, Vec2{92, 38}, Vec2{64, 64}}) {
    p.paint(polygon({head + Vec2{-13, 13}, head + Vec2{13, 13}, {head.x + 16, 114}, {head.x - 16, 114}}).grown(2),
            Color::hex(head.y > 60 ? 0xC0B490 : 0x282018));
    p.paint(disc(head - Vec2{0, 2}, 10), ink).paint(ellipse(head, {8, 10}), Color::hex(0xD0C09C));
    p.paint(disc(head - Vec2{3.5F, 1}, 1.8F).mirrored(head.x), ink);
    // A diagonal and its reflection make a cross over the face. The head at x 36 fails the test
    // and is the one left uncrossed.
    if (head.x > 40) p.paint(stroke({head - 11.0F, head + 11.0F}, 2.4F).mirrored(head.x), Color::hex(0x781410));
  }
  return varnished(p);
}

Painting childs_drawing() {
  Painting p = canvas(Color::hex(0xD0C8AC));
  const auto crayon = [&p](const Figure& line, std::uint32_t rgb) {
    p.paint(line.ragged(1.2F, 5), Color::hex(rgb, 0.85F));
  };
  const auto stick_figure = [&](Vec2 head, float size, std::uint32_t rgb) {
    // Measures in head radii from the head's centre, so one set of numbers fits both sizes. The
    // feet, at 6.4, come to y 114.4 for the small figure and 115.6 for the large one: they share a
    // ground.
    const auto at = [&](float x, float y) { return head + Vec2{x, y} * size; };
    const Figure limbs = stroke({at(-1.6F, 3), at(0, 1.6F), at(0, 3.8F), at(-1.1F, 6.4F)}, size / 3).mirrored(head.x);
    crayon(disc(head, size).outline(2) | limbs, rgb);
  };
  stick_figure({24, 76}, 6, 0x3858A0);
  stick_figure({84, 26}, 14, 0x181414);
  crayon(disc({84, 26}, 13), 0x181414);
  // Has to follow the filled head, or the eyes would vanish under it. The stroke starts at (61,
  // 68), where the large figure's left hand ends, and tapers upwards.
  crayon(disc({78, 24}, 3).mirrored(84) | stroke({{61, 68}, {50, 40}}, 6, 1), 0xD02818);
  for (int i = 0; i < 8; ++i)
    crayon(stroke({{p.random().range(6, 40), 112 + i}, {p.random().range(50, 110), 114 + i}}, 2), 0xB02018);
  return p.mottle(0.12F).stains(Color::hex(0x886830, 0.3F), 0.2F);
}

Painting letter() {
  Painting p = canvas(Color::hex(0xC8BC9C));
  for (int line = 0; line < 11; ++line) {
    for (float x = 14; x < 104;) {
      std::vector<Vec2> word;
      // Moves the outer loop's x along, so the next word begins where this one stopped, plus the
      // gap of 5. A word is at least 10 long and has a point every 1.8, so the stroke always gets
      // a line to draw.
      for (const float end = std::min(x + p.random().range(10, 28), 116.0F); x < end; x += 1.8F) {
        word.emplace_back(x, 16 + static_cast<float>(line) * 9.5F + p.random().range(-2, 2));
      }
      p.paint(stroke(word, 0.8F), ink.with_alpha(0.7F));
      x += 5;
    }
  }
  return p.mottle(0.15F).stains(Color::hex(0x806028, 0.35F), 0.2F, 2);
}

Painting map() {
  Painting p{{256, 128}, Color::hex(0x84907C)};
  p.stains(Color::hex(0x685028), 0.4F, 4);
  for (int i = 0; i < 8; ++i) {
    const float at = static_cast<float>(i) * 32;
    p.paint(rectangle({at, 0}, {at + 1, 128}), ink.with_alpha(0.3F))
        .paint(rectangle({0, at}, {256, at + 1}), ink.with_alpha(0.15F));
  }
  return p.mottle(0.15F);
}

Painting dial(std::span<const char* const> numerals, float hand_angle) {
  constexpr Vec2 centre{64};
  // Transparent, but in the rim's own colour, so that a filtered edge does not pick up a foreign
  // tint.
  Painting p = canvas(Color::hex(0xA08040, 0));
  p.paint(disc(centre, 62), Color::hex(0xA08040)).paint(disc(centre, 57), Color::hex(0xD8CCA8));
  p.paint(disc(centre, 35).outline(1), ink);
  for (std::size_t i = 0; i < numerals.size(); ++i) {
    // Counted clockwise from the top, while hand_angle counts from the right, 90 degrees further
    // on. With ten numerals, a hand at 200 stands at 290 from the top, just past the 8 at 288.
    const float angle = 360 * static_cast<float>(i) / static_cast<float>(numerals.size());
    p.paint(lettering(numerals[i], centre - Vec2{0, 46}, 15).turned(angle, centre), ink);
  }
  p.paint(stroke({centre, centre + heading(hand_angle) * 42.0F}, 4, 1), ink);
  return p.stains(Color::hex(0x785828, 0.3F), 0.25F);
}

Painting clock_face() {
  constexpr std::array hours{"XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
  // The long hand at -80 is 10 degrees past the top, and the short one points just below level on
  // the right: a little after three.
  return dial(hours, -80).paint(stroke({{64, 64}, {92, 65}}, 5, 2), ink);
}

Painting window_view() {
  Painting p = cloudy(Color::hex(0x2C406C), Color::hex(0x8098C0), 128);
  bare_tree(p, {22, 132}, -80, 36, Color::hex(0x141C30));
  // Reaches past the canvas on the left, right and bottom, so that only the upper ragged edge is
  // seen.
  p.paint(rectangle({-10, 116}, {138, 150}).ragged(9, 10).soft(3), Color::hex(0x18243C));
  return p.runs(Color::hex(0xB0C0D8, 0.25F), 22, 60).stains(Color::hex(0x283040, 0.35F), 0.25F).cracks(1, 70);
}

Painting night_sky() {
  Painting p = cloudy(Color::hex(0x101830), Color::hex(0x5870A0), 512);
  for (int i = 0; i < 260; ++i)
    p.paint(disc(p.anywhere(), 0.5F), colors::white.with_alpha(p.random().range(0.2F, 0.8F)));
  moon(p, {380, 340}, {8, 16});
  for (int i = 0; i < 26; ++i) bare_tree(p, {p.anywhere().x, 500}, -90, p.random().range(16, 30), Color::hex(0x0C1018));
  // It fades out at its rim, where there is nothing behind it.
  return p.wash([](Vec2 at) { return Color::hex(0x06080C, ramp(70, 0, std::min({at.x, 512 - at.x, at.y / 2}))); });
}

Painting embers() {
  Painting p{{64, 64}, colors::black};
  const Cells coals = p.cells(6, 6);
  return p.wash([&](Vec2 at) {
    const float heat = ramp(4.5F, 0, coals(at).to_edge) * 0.7F + coals(at).lot * 0.3F;
    // Both ramps meet in the same orange at 0.6, so no seam shows. With a lot of 0.5, a border has
    // heat 0.85 and is well on the way to yellow, while the inside of a coal has 0.15 and stays
    // dark red.
    return heat < 0.6F ? lerp(Color::hex(0x200804), Color::hex(0xF04810), heat / 0.6F)
                       : lerp(Color::hex(0xF04810), Color::hex(0xFFD060), (heat - 0.6F) / 0.4F);
  });
}

/// With somebody in it.
Painting snow() {
  Painting p = canvas(Color::hex(0x98A8C0), 64);
  // Softened after the union, so head and shoulders blur as one shape with no line between them.
  p.paint((ellipse({32, 26}, {9, 13}) | ellipse({32, 64}, {24, 24})).soft(6), Color::hex(0x303848, 0.8F));
  return p.paint(disc({28, 25}, 1.5F).mirrored(32), colors::white).mottle(0.25F, 1, 12).speckle(0.4F);
}

/// The mother's portrait slashed open, with the dark of the wall behind.
Painting torn_portrait() {
  Painting p = portrait_mother();
  const Vec2 size = p.size();
  p.paint(rectangle(size * Vec2{0.22F, 0.2F}, size * Vec2{0.8F, 0.78F}).ragged(11, size.x * 0.08F).soft(1.5F),
          Color::hex(0x14100C));
  return p.stains(Color::hex(0x3A2418, 0.4F), 0.3F);
}

const Chapter canvases{[](Cookbook& book) {
  add_texture(book, "portrait_father", portrait_father);
  add_texture(book, "portrait_mother", portrait_mother);
  add_texture(book, "torn_portrait", torn_portrait);
  add_texture(book, "portrait_child", portrait_child);
  add_texture(book, "landscape", landscape);
  add_texture(book, "photograph", photograph);
  add_texture(book, "childs_drawing", childs_drawing);
  add_texture(book, "letter", letter);
  add_texture(book, "map", map);
  add_texture(book, "clock_face", clock_face);
  // The span in dial only borrows the numerals. The temporary array lives until the call has
  // returned, which is long enough.
  add_texture(book, "dial", [] { return dial(std::array{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, 200); });
  add_texture(book, "window_view", window_view);
  add_texture(book, "night_sky", night_sky);
  add_texture(book, "embers", embers);
  add_texture(book, "snow", snow);
}};

}  // namespace
}  // namespace encerrado::art
