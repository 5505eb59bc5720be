#include "engine/ui/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "engine/core/assets.h"
#include "engine/render/texture.h"

namespace encerrado {
namespace {

constexpr std::array font_assets{"fonts/regular.ttf", "fonts/italic.ttf", "fonts/bold.ttf"};
/// A page of this many letter sizes each way holds both alphabets.
constexpr int letters_across = 12;
constexpr int gap = 3;
/// Resizing the window asks for ever new sizes.
constexpr std::size_t most_pages = 64;
constexpr Color no_ink = colors::white.with_alpha(0);

Bitmap inked(const FT_Bitmap& coverage) {
  Bitmap patch{static_cast<int>(coverage.width), static_cast<int>(coverage.rows)};
  for (int y = 0; y < patch.height; ++y) {
    for (int x = 0; x < patch.width; ++x) {
      patch.set(x, y, colors::white.with_alpha(static_cast<float>(coverage.buffer[y * coverage.pitch + x]) / 255));
    }
  }
  return patch;
}

/// FreeType leaves out a table that reaches past the end of the file, so a cut file would draw blank letters and
/// say nothing. All the tables that the file lists must be there.
bool whole(FT_Face face) {
  std::array<FT_Byte, 2> listed{};
  FT_ULong length = listed.size();
  FT_ULong kept = 0;
  // Tag 0 reads the file itself, whose table directory gives the count at its fifth byte.
  if (FT_Load_Sfnt_Table(face, 0, 4, listed.data(), &length) != 0) return true;  // not a file of tables
  FT_Sfnt_Table_Info(face, 0, nullptr, &kept);
  return kept == (FT_ULong{listed[0]} << 8U | listed[1]);
}

}  // namespace

Fonts::Fonts() {
  if (FT_Init_FreeType(&library_) != 0) throw FatalError{"FreeType could not be started"};
}

Fonts::~Fonts() {
  FT_Done_FreeType(library_);
}

FT_Face Fonts::face(FontStyle style) {
  const auto index = static_cast<std::size_t>(style);
  if (!faces_[index]) {
    const std::string path = assets::require(font_assets[index]);
    if (FT_New_Face(library_, path.c_str(), 0, &faces_[index]) != 0 || !whole(faces_[index])) {
      throw FatalError{"the font " + path + " is damaged"};
    }
  }
  return faces_[index];
}

void Fonts::load(FontStyle style, char32_t character, int flags) {
  // A letter that the font lacks gets its blank box; an error is a file that a letter's outline cannot be read from.
  if (FT_Load_Char(face(style), character, flags) != 0) {
    throw FatalError{"the font " + assets::path(font_assets[static_cast<std::size_t>(style)]) + " is damaged"};
  }
}

float Fonts::advance(FontStyle style, char32_t character) {
  const auto [entry, is_new] = advances_.try_emplace({style, character}, 0.0F);
  if (is_new) {
    load(style, character, FT_LOAD_NO_SCALE);
    entry->second = static_cast<float>(face(style)->glyph->advance.x) / static_cast<float>(face(style)->units_per_EM);
  }
  return entry->second;
}

Fonts::Glyph Fonts::glyph(FontStyle style, char32_t character, int pixel_size) {
  if (pages_.size() > most_pages) pages_.clear();
  Page& page = pages_[{style, pixel_size}];
  if (const auto drawn = page.glyphs.find(character); drawn != page.glyphs.end()) return drawn->second;
  const Glyph fresh = draw(page, style, character, pixel_size);
  return page.glyphs[character] = fresh;
}

Fonts::Glyph Fonts::draw(Page& page, FontStyle style, char32_t character, int pixel_size) {
  FT_Set_Pixel_Sizes(face(style), 0, static_cast<FT_UInt>(pixel_size));
  load(style, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
  const FT_GlyphSlotRec& slot = *face(style)->glyph;
  const Bitmap patch = inked(slot.bitmap);

  // No wider than it must be: a page of a title's size rounded up to a power of two would waste tens of megabytes.
  const int side = (pixel_size + gap) * letters_across;
  if (page.pen.x + patch.width + gap > side) page.pen = {gap, page.pen.y + std::exchange(page.row_height, 0) + gap};
  if (!page.texture || page.pen.y + patch.height + gap > side) {
    page = {.texture = std::make_shared<Texture>(Bitmap{side, side, no_ink}, Sampling::flat()), .pen = {gap, gap}};
  }
  if (patch.width > 0) page.texture->update(page.pen.x, page.pen.y, patch);

  const Vec2 size = patch.size().vec();
  const Vec2 corner{page.pen.x, side - page.pen.y - patch.height};
  const Vec2 bearing{slot.bitmap_left, slot.bitmap_top - patch.height};
  page.pen.x += patch.width + gap;
  page.row_height = std::max(page.row_height, patch.height);
  const Vec2 texel{1.0F / static_cast<float>(side)};
  return {page.texture, {corner * texel, (corner + size) * texel}, {bearing, bearing + size}};
}

}  // namespace encerrado
