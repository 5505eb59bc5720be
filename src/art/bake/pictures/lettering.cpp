/*
 * Turns a line of text into a `Figure` that can be painted like any other shape. The text is
 * decoded from UTF-8, FreeType renders its letters at the oversampled size, and their pixels are
 * kept as glyphs placed along a baseline at y = 0. The figure's distance function then averages
 * those pixels, so the font is no longer needed once the line is set.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <bit>
#include <memory>
#include <stdexcept>
#include <string>

#include "art/bake/pictures/figure.h"

namespace encerrado::art {
namespace {

constexpr std::array font_files{"PTF55F", "PTF75F", "PTF56F", "PTS75F", "PTM55F"};  // by `Typeface`

/// Glyphs are rendered this much larger, so that lettering stays smooth when it is turned.
constexpr int oversampling = 2;

struct Glyph {
  glm::ivec2 corner;
  glm::ivec2 size;
  std::vector<unsigned char> ink;

  float ink_at(glm::ivec2 point) const {
    const glm::ivec2 p = point - corner;
    if (p.x < 0 || p.y < 0 || p.x >= size.x || p.y >= size.y) return 0;
    return static_cast<float>(ink[p.y * size.x + p.x]) / 255;
  }
};

// The count of leading ones in a first byte picks the mask for its payload, and a continuation
// byte then adds six bits: 0xD0 0xAF gives 0x10, then 0x42F.
std::u32string code_points(std::string_view utf8) {
  std::u32string points;
  for (const unsigned char byte : utf8) {
    if ((byte & 0xC0U) == 0x80 && !points.empty()) {
      points.back() = points.back() << 6U | (byte & 0x3FU);
    } else {
      points.push_back(byte & (0x7FU >> std::countl_one(byte)));
    }
  }
  return points;
}

/// Sets the line from the origin along the baseline, and returns its width.
int typeset(std::string_view text, float size, Typeface typeface, std::vector<Glyph>& glyphs) {
  const std::string file =
      fmt::format("/usr/share/fonts/truetype/paratype/{}.ttf", font_files[static_cast<int>(typeface)]);
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  const bool ready = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
  // Takes ownership before the check below, so that a face that fails to open still releases the
  // library. Releasing the library releases the face as well.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner{library, FT_Done_FreeType};
  if (!ready) throw std::runtime_error{"cannot read " + file};

  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
  int pen = 0;
  for (const char32_t letter : code_points(text)) {
    if (FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) continue;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    // The pixels are copied because the next load reuses the face's glyph slot. FreeType measures
    // `bitmap_top` upwards from the baseline, while y runs down here, hence the minus.
    glyphs.push_back({{pen + face->glyph->bitmap_left, -face->glyph->bitmap_top},
                      {bitmap.pitch, bitmap.rows},
                      {bitmap.buffer, bitmap.buffer + static_cast<std::size_t>(bitmap.pitch) * bitmap.rows}});
    // The advance comes in 64ths of a pixel.
    pen += static_cast<int>(face->glyph->advance.x / 64);
  }
  return pen;
}

}  // namespace

Figure lettering(std::string_view text, Vec2 at, float size, Typeface typeface, float align) {
  constexpr float half_capital = 0.35F;
  std::vector<Glyph> glyphs;
  const float width = static_cast<float>(typeset(text, size * oversampling, typeface, glyphs)) / oversampling;
  // An `align` of 0 starts the line at `at.x`, 0.5 centres it there and 1 ends it there. The
  // baseline drops below `at.y` so that capitals are centred on it.
  const Vec2 origin = at + Vec2{-width * align, size * half_capital};
  const Vec2 centre{origin.x + width / 2, at.y};
  const auto distance = [origin, glyphs = std::move(glyphs)](Vec2 point) {
    // Finds the top left of the 2 by 2 block of glyph pixels under one picture pixel: with the
    // origin at 4, a point at 10.5 gives 12, so columns 12 and 13 are read.
    const glm::ivec2 first{glm::round((point - origin - 0.5F) * float{oversampling})};
    float ink = 0;
    for (const Glyph& glyph : glyphs) {
      for (int i = 0; i < oversampling * oversampling; ++i) {
        ink += glyph.ink_at(first + glm::ivec2{i % oversampling, i / oversampling});
      }
    }
    // Full ink gives -0.5 and no ink 0.5, so the edge, at 0, falls where half the block is inked.
    return 0.5F - ink / (oversampling * oversampling);
  };
  const Vec2 reach{width / 2 + size / 4, size * 0.7F};
  return {centre - reach, centre + reach, distance};
}

}  // namespace encerrado::art
