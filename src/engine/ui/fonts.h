#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/core/system.h"
#include "engine/render/bitmap.h"
#include "engine/ui/lettering.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace encerrado {

class Texture;

/// The game's typeface: its measures, and its letters drawn into textures as they are needed.
class Fonts : public System {
public:
  /// A drawn letter.
  struct Glyph {
    std::shared_ptr<Texture> texture;
    Rect uv;
    /// In pixels from the pen.
    Rect pixels;
  };

  Fonts();
  ~Fonts() override;

  /// How far the pen moves past `character`, at a size of 1.
  float advance(FontStyle style, char32_t character);
  Glyph glyph(FontStyle style, char32_t character, int pixel_size);

private:
  struct Placed {
    Glyph glyph;
    /// Its top left corner on the page, in pixels from the page's top left.
    glm::ivec2 at;
  };
  /// The letters of one style and size, packed in rows on a page that grows as they come.
  struct Page {
    std::shared_ptr<Texture> texture;
    std::map<char32_t, Placed> glyphs;
    glm::ivec2 pen{0};
    int row_height = 0;
  };

  FT_FaceRec_* face(FontStyle style);
  /// Puts the letter into the face's slot.
  void load(FontStyle style, char32_t character, int flags);
  /// Draws the letter at the size last set.
  Bitmap inked(FontStyle style, char32_t character);
  Glyph draw(Page& page, FontStyle style, char32_t character, int pixel_size);
  /// The same page on a taller texture, its letters drawn again where they were.
  Page grown(const Page& page, FontStyle style, glm::ivec2 size);

  FT_LibraryRec_* library_ = nullptr;
  std::array<FT_FaceRec_*, 3> faces_{};
  std::map<std::pair<FontStyle, char32_t>, float> advances_;
  std::map<std::pair<FontStyle, int>, Page> pages_;
};

}  // namespace encerrado
