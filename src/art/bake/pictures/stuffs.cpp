// What things are made of. Most are pale and almost grey, to be tinted by the finish that uses them.

#include <array>

#include "art/bake/pictures/painting.h"

namespace encerrado::art {
namespace {

using Texel = Painting::Texel;

// Grain comes from two stretched noises, a slow one for the rings and a dense one for the fibres.
// Both have far more cells across than down, or only one down, so the grain runs up the picture.
Painting wood() {
  Painting p{{128, 128}, Color::hex(0xE4DCD0)};
  const Noise rings = p.noise(3, 1, 2);
  const Noise fibres = p.noise(40, 2, 2);
  p.each([&](Vec2 at, Texel& texel) {
    // The fraction turns a smooth slope into repeated bands: noise of 0.5 at x = 40 gives 3.5 +
    // 1.25 = 4.75, so 0.75. Over the width of 128, x / 32 adds exactly four, a whole number, so
    // the bands meet at the edges.
    const float ring = glm::fract(rings(at) * 7 + at.x / 32);
    // A band is pale up to 0.2, darkens until 0.9 and then springs back to pale, which gives each
    // ring one hard edge. Fibres vary the shade on top of that.
    texel.color = texel.color.scaled(0.72F + 0.16F * ramp(0.9F, 0.2F, ring) + 0.34F * fibres(at));
  });
  return p.mottle(0.16F, 2, 2).scratches(colors::white.with_alpha(0.3F), 14).stains(Color::hex(0x504030, 0.25F), 0.2F);
}

Painting chipped_paint() {
  Painting under{{128, 128}, Color::hex(0x6C5844)};
  Painting p{{128, 128}, Color::hex(0xE8E6E0)};
  p.mottle(0.05F, 24, 2).mottle(0.12F).stains(Color::hex(0x907850, 0.25F), 0.25F, 2);
  // The wood beneath is a full painting of the same size that shows where the paint has come away.
  // Runs follow, so they cross both.
  return p.peel(under.mottle(0.4F, 20, 2), 0.07F, 9, 4).runs(Color::hex(0x605038, 0.25F), 8, 60).light(0.7F);
}

Painting metal() {
  Painting p{{128, 128}, Color::hex(0xDCDCDC)};
  // Two cells across and forty down make fine streaks along the width; the second mottle adds
  // broad patches.
  p.mottle(0.07F, 2, 40).mottle(0.25F, 3, 2).stains(Color::hex(0x685440, 0.45F), 0.15F, 6);
  return p.scratches(colors::white.with_alpha(0.6F), 30).scratches(Color::hex(0x303030, 0.3F), 16).speckle(0.03F);
}

Painting rust() {
  Painting p{{128, 128}, Color::hex(0x605C58)};
  const Noise pits = p.noise(24, 24, 2);
  p.stains(Color::hex(0x7C4020), 0.65F)
      .stains(Color::hex(0xA8602C, 0.8F), 0.25F, 5)
      .stains(Color::hex(0x382014), 0.12F, 8);
  // Sets the height outright, replacing whatever was there, and has to come before the light at
  // the end of the chain.
  p.each([&](Vec2 at, Texel& texel) { texel.height = pits(at); });
  return p.runs(Color::hex(0x8C4820, 0.6F), 12, 50).speckle(0.08F).light(0.7F);
}

// Changes the painting it is given and returns the same one, so callers can go on with stains,
// which then lie over the lit threads.
Painting& weave(Painting& p) {
  const Noise creases = p.noise(3, 5, 3);
  p.each([&](Vec2 at, Texel& texel) {
    // A chequerboard of single pixels: (3, 5) adds up to 8 and is a raised, lighter thread, (3, 4)
    // to 7 and is a darker one. An even picture size keeps the pattern unbroken across the edges.
    const bool over = (static_cast<int>(at.x) + static_cast<int>(at.y)) % 2 == 0;
    texel.color = texel.color.scaled(over ? 1.03F : 0.96F);
    // Added to the height and not assigned, so the padding raised on the quilt's patches survives.
    texel.height += creases(at) * 2.5F;
  });
  return p.speckle(0.04F).mottle(0.12F).light();
}

Painting cloth() {
  Painting p{{128, 128}, Color::hex(0xE4E2DC)};
  return weave(p).stains(Color::hex(0x887048, 0.25F), 0.2F, 2);
}

Painting ticking() {
  Painting p{{128, 128}, Color::hex(0xC4BCA4)};
  for (int stripe = 0; stripe < 8; ++stripe) {
    const auto x = static_cast<float>(stripe) * 16;
    // A band of 4 pixels, a gap of 2 and a line of 1. Eight such stripes 16 apart fill the 128.
    p.paint(rectangle({x, 0}, {x + 4, 128}) | rectangle({x + 6, 0}, {x + 7, 128}), Color::hex(0x586478, 0.8F));
  }
  return weave(p).stains(Color::hex(0x80602C, 0.6F), 0.3F, 2).stains(Color::hex(0x502018, 0.7F), 0.05F);
}

Painting quilt() {
  constexpr std::array scraps{0x7C4038U, 0x4C5C6CU, 0xA8946CU, 0x5C6448U, 0x8C6448U, 0xB0A890U};
  Painting p{{128, 128}, Color::hex(0x38302C)};
  for (int i = 0; i < 16; ++i) {
    const Vec2 corner = Vec2{i % 4, i / 4} * 32.0F;
    // Half a pixel is left free on every side, so a dark seam one pixel wide shows between
    // neighbours.
    const Figure patch = rectangle(corner + 0.5F, corner + 31.5F, 2);
    // Only the inside is raised, with a wide soft edge, which makes the patch look padded and
    // pulled down at its seams.
    p.paint(patch, Color::hex(p.random().pick(scraps))).raise(patch.grown(-3).soft(9), 1.4F);
    const Figure diamond = rectangle(corner + 7.0F, corner + 25.0F).turned(45, corner + 16.0F);
    // Adding the row shifts every other row by one: patch 0 has a diamond, patch 4 below it has
    // none and patch 5 has one. With i alone the diamonds would stand in columns. The scrap may be
    // the same as the patch's, and then the diamond does not show.
    if ((i + i / 4) % 2 == 0) p.paint(diamond, Color::hex(p.random().pick(scraps)));
  }
  return weave(p).stains(Color::hex(0x40301C, 0.4F), 0.25F, 2);
}

Painting leather() {
  Painting p{{128, 128}, Color::hex(0xD0C8C0)};
  const Cells crazing = p.cells(18, 14);
  // Height falls to zero at the border between cells and levels off 1.5 away from it, so the
  // borders become narrow creases.
  p.each([&](Vec2 at, Texel& texel) { texel.height = ramp(0, 1.5F, crazing(at).to_edge) * 0.35F; });
  return p.mottle(0.3F, 3, 3).scratches(colors::white.with_alpha(0.4F), 20).light();
}

Painting smooth_glaze() {
  Painting p{{64, 64}, Color::hex(0xF4F4F4)};
  return p.mottle(0.1F, 2, 2).stains(Color::hex(0x947C50, 0.2F), 0.2F, 2);
}

Painting paper() {
  Painting p{{128, 128}, Color::hex(0xD4C8A4)};
  return p.mottle(0.12F).stains(Color::hex(0x947038, 0.3F), 0.2F, 2).speckle(0.03F);
}

Painting flesh() {
  Painting p{{128, 128}, Color::hex(0x8C3430)};
  const Noise marbling = p.noise(6, 2);
  // Fat appears where the noise is within 0.06 of 0.5. Such a band follows a contour of the noise,
  // which gives thin winding veins and not blots.
  p.wash([&](Vec2 at) { return Color::hex(0xD8B498, ramp(0.06F, 0, std::abs(marbling(at) - 0.5F)) * 0.7F); });
  return p.mottle(0.25F, 20, 3).stains(Color::hex(0x3C0C0C, 0.8F), 0.25F).stains(Color::hex(0xC8A888, 0.7F), 0.12F, 2);
}

/// Four shelves of books, each a quarter of the picture high.
Painting book_spines() {
  constexpr std::array bindings{0x6C2820U, 0x2C4434U, 0x2C3450U, 0x6C5030U, 0x402820U, 0x94805CU, 0x282424U};
  const Color gilt = Color::hex(0xC8A458, 0.8F);
  Painting p{{256, 256}, Color::hex(0x100C08)};
  for (int shelf = 1; shelf <= 4; ++shelf) {
    const auto bottom = static_cast<float>(shelf) * 64;
    for (float x = 0; x < 250;) {
      // Cut to the space that is left: at x = 245 a book is at most 11 wide. The first volume of a
      // set therefore fits, so x moves on at each pass and the loop ends.
      const auto width = std::min(static_cast<float>(p.random().whole(7, 15)), 256 - x);
      // At most 63 of the shelf's 64 pixels, so no book reaches the shelf above.
      const float top = bottom - p.random().range(46, 63);
      const Color binding = Color::hex(p.random().pick(bindings));
      // A set shares width, height and binding, and stops early when the next volume would pass
      // the edge. Up to 6 pixels at the end of a shelf may stay dark.
      for (int volumes = p.random().whole(1, 4); volumes > 0 && x + width <= 256; --volumes, x += width) {
        const Figure spine = rectangle({x + 0.4F, top}, {x + width - 0.4F, bottom}, 1);
        // The shade is drawn again for each volume, so that the books of a set can be told apart.
        p.paint(spine, binding.scaled(p.random().range(0.85F, 1.3F))).raise(spine.grown(-1.5F).soft(4), 1.6F);
        for (const float y : {top + 5, top + 8, bottom - 7})
          p.paint(rectangle({x + 1, y}, {x + width - 1, y + 1}), gilt);
        // A label of gilt specks on dark, chosen pixel by pixel from the position, passes for
        // lettering at this size.
        p.paint(rectangle({x + 2, top + 14}, {x + width - 2, top + 23}), [&](Vec2 at) {
          return lot(static_cast<int>(at.x), static_cast<int>(at.y)) > 0.6F ? gilt : Color::hex(0x181010, 0.7F);
        });
      }
    }
  }
  return p.mottle(0.2F).speckle(0.06F).light();
}

// The names given here are what the book knows the pictures by, and some differ from the
// functions: chipped_paint is entered as paint, smooth_glaze as smooth.
const Chapter stuffs{[](Cookbook& book) {
  add_texture(book, "wood", wood);
  add_texture(book, "paint", chipped_paint);
  add_texture(book, "metal", metal);
  add_texture(book, "rust", rust);
  add_texture(book, "cloth", cloth);
  add_texture(book, "ticking", ticking);
  add_texture(book, "quilt", quilt);
  add_texture(book, "leather", leather);
  add_texture(book, "smooth", smooth_glaze);
  add_texture(book, "paper", paper);
  add_texture(book, "flesh", flesh);
  add_texture(book, "book_spines", book_spines);
}};

}  // namespace
}  // namespace encerrado::art
