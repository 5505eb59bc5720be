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
/// A page starts this many letter sizes high, and doubles as it fills up to a square: a few words use a few rows.
constexpr int first_rows = 2;
constexpr int gap = 3;
/// Resizing the window asks for ever new sizes.
constexpr std::size_t most_pages = 64;
constexpr Color no_ink = colors::white.with_alpha(0);

Bitmap inked_from(const FT_Bitmap& coverage) {
  Bitmap patch{static_cast<int>(coverage.width), static_cast<int>(coverage.rows)};
  for (int y = 0; y < patch.height; ++y) {
    for (int x = 0; x < patch.width; ++x) {
      patch.set(x, y, colors::white.with_alpha(static_cast<float>(coverage.buffer[y * coverage.pitch + x]) / 255));
    }
  }
  return patch;
}

/// Where a letter of that size and corner lies on a page of that size, with (0, 0) at the page's bottom left.
Rect uv_of(glm::ivec2 at, Vec2 size, glm::ivec2 page) {
  const Vec2 texel = 1.0F / Vec2{page};
  const Vec2 corner{at.x, static_cast<float>(page.y - at.y) - size.y};
  return {corner * texel, (corner + size) * texel};
}

std::shared_ptr<Texture> blank_page(glm::ivec2 size) {
  return std::make_shared<Texture>(Bitmap{size.x, size.y, no_ink}, Sampling::flat());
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
  if (const auto drawn = page.glyphs.find(character); drawn != page.glyphs.end()) return drawn->second.glyph;
  return draw(page, style, character, pixel_size);
}

Bitmap Fonts::inked(FontStyle style, char32_t character) {
  load(style, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
  return inked_from(face(style)->glyph->bitmap);
}

Fonts::Glyph Fonts::draw(Page& page, FontStyle style, char32_t character, int pixel_size) {
  FT_Set_Pixel_Sizes(face(style), 0, static_cast<FT_UInt>(pixel_size));
  const Bitmap patch = inked(style, character);
  const FT_GlyphSlotRec& slot = *face(style)->glyph;
  const Vec2 bearing{slot.bitmap_left, slot.bitmap_top - patch.height};

  // No wider than it must be: a page of a title's size rounded up to a power of two would waste tens of megabytes.
  const int side = (pixel_size + gap) * letters_across;
  const auto fits = [&](int height) { return page.pen.y + patch.height + gap <= height; };
  if (page.pen.x + patch.width + gap > side) page.pen = {gap, page.pen.y + std::exchange(page.row_height, 0) + gap};
  const int height = page.texture ? page.texture->size().height : 0;
  if (page.texture && !fits(height) && height < side) {
    int taller = height;
    while (!fits(taller) && taller < side) taller = std::min(taller * 2, side);
    page = grown(page, style, {side, taller});
  }
  if (!page.texture || !fits(page.texture->size().height)) {
    const int first = std::min(std::max((pixel_size + gap) * first_rows, patch.height + 2 * gap), side);
    page = {.texture = blank_page({side, first}), .pen = {gap, gap}};
  }
  if (patch.width > 0) page.texture->update(page.pen.x, page.pen.y, patch);

  const Vec2 size = patch.size().vec();
  const Placed placed{
      .glyph = {page.texture, uv_of(page.pen, size, {side, page.texture->size().height}), {bearing, bearing + size}},
      .at = page.pen};
  page.pen.x += patch.width + gap;
  page.row_height = std::max(page.row_height, patch.height);
  return page.glyphs.emplace(character, placed).first->second.glyph;
}

Fonts::Page Fonts::grown(const Page& page, FontStyle style, glm::ivec2 size) {
  Page taller{.texture = blank_page(size), .pen = page.pen, .row_height = page.row_height};
  for (const auto& [character, placed] : page.glyphs) {
    const Bitmap patch = inked(style, character);
    if (patch.width > 0) taller.texture->update(placed.at.x, placed.at.y, patch);
    const Glyph& glyph = placed.glyph;
    taller.glyphs.emplace(
        character,
        Placed{.glyph = {taller.texture, uv_of(placed.at, glyph.pixels.size(), size), glyph.pixels}, .at = placed.at});
  }
  return taller;
}

}  // namespace encerrado
