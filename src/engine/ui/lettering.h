#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace encerrado {

enum class FontStyle { regular, italic, bold };

/// A text and how it is set. It wraps at spaces, and shrinks until it fits its rectangle.
struct Lettering {
  std::string text;
  /// The height of the type, in its rectangle's units.
  float font_size = 28;
  FontStyle style = FontStyle::regular;
  /// The point of the rectangle that the text keeps to.
  Vec2 alignment = anchor::centre;
  /// From one line to the next, as a multiple of the size.
  float line_spacing = 1.25F;
  /// How far it may shrink; 1 never does.
  float smallest_share = 0.6F;
  /// Whether `<b>`, `<i>` and `<color=#rrggbb>` are markup.
  bool rich = false;

  bool operator==(const Lettering&) const = default;
};

/// A lettering, laid out in a rectangle.
struct Typeset {
  struct Letter {
    char32_t character = 0;
    FontStyle style = FontStyle::regular;
    Color color;
    /// On the baseline.
    Vec2 pen{0};
  };

  std::vector<Letter> letters;
  /// After shrinking.
  float font_size = 0;
  Vec2 extent{0};
  /// False if even at its smallest it runs over the rectangle's edge or breaks a word.
  bool fits = true;
};

Typeset typeset(const Lettering& lettering, const Rect& rect);

/// Keeps the last layout until the lettering or the rectangle changes.
class TypesetCache {
public:
  const Typeset& of(const Lettering& lettering, const Rect& rect);

private:
  Lettering lettering_;
  Rect rect_;
  Typeset typeset_;
};

}  // namespace encerrado
