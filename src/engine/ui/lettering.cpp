/*
 * Turns a text into placed letters. `letters_of` takes out the markup and gives each character its
 * style and colour, `break_into_lines` wraps them for a trial size, and `typeset` tries smaller
 * sizes until the lines fit or the limit is reached, then sets each pen. Advances are measured at
 * a size of 1, so a trial changes only the room for a line.
 */
#include "engine/ui/lettering.h"

#include <charconv>
#include <span>

#include "engine/ui/fonts.h"
#include "engine/ui/utf8.h"

namespace encerrado {
namespace {

using Letter = Typeset::Letter;

/// From the middle of a line down to its baseline, as a share of the size.
constexpr float baseline_drop = 0.33F;
// From 28 the trials go to about 26.3, then 24.7.
constexpr float shrink_step = 0.94F;

/// Applies the tag at the front of `text` to `look`, and returns its length; 0 if there is none.
std::size_t apply_tag(std::string_view text, FontStyle plain, Letter& look) {
  if (!text.starts_with('<')) return 0;
  // Without a '>', `npos + 1` wraps to 0, so the tag is empty, matches nothing, and the '<' stays
  // an ordinary letter.
  const std::string_view tag = text.substr(0, text.find('>') + 1);
  constexpr std::string_view color_tag = "<color=#";
  if (tag == "<b>" || tag == "<i>") {
    look.style = tag == "<b>" ? FontStyle::bold : FontStyle::italic;
  } else if (tag == "</b>" || tag == "</i>") {
    // Styles do not nest: in `<b><i>x</i>y</b>` the x is italic only and the y is plain.
    look.style = plain;
  } else if (tag.starts_with(color_tag)) {
    std::uint32_t rgb = 0xFFFFFF;
    // Reading stops at the first character that is no hex digit, such as the '>'. With no digits
    // at all, `rgb` stays white.
    std::from_chars(tag.data() + color_tag.size(), tag.data() + tag.size(), rgb, 16);
    look.color = Color::hex(rgb);
  } else if (tag == "</color>") {
    look.color = colors::white;
  } else {
    return 0;
  }
  return tag.size();
}

std::vector<Letter> letters_of(const Lettering& lettering) {
  std::vector<Letter> letters;
  Letter look{.style = lettering.style};
  for (std::string_view rest = lettering.text; !rest.empty();) {
    std::size_t used = lettering.rich ? apply_tag(rest, lettering.style, look) : 0;
    if (used == 0) {
      const std::string_view first = utf8::prefix(rest, 1);
      look.character = utf8::decode(first).front();
      letters.push_back(look);
      used = first.size();
    }
    rest.remove_prefix(used);
  }
  return letters;
}

float advance_of(const Letter& letter) {
  return the<Fonts>().advance(letter.style, letter.character);
}

float width_of(std::span<const Letter> line) {
  float width = 0;
  for (const Letter& letter : line) width += advance_of(letter);
  return width;
}

struct Lines {
  std::vector<std::span<const Letter>> spans;
  bool broke_a_word = false;
};

/// `room` is the width of a line at a size of 1.
Lines break_into_lines(std::span<const Letter> letters, float room) {
  Lines lines;
  while (!letters.empty()) {
    std::size_t end = 0;
    std::size_t last_space = 0;
    for (float width = 0; end < letters.size() && letters[end].character != '\n'; ++end) {
      if (letters[end].character == ' ') last_space = end;
      width += advance_of(letters[end]);
      // At least one letter stays on each line, however narrow the room; otherwise the outer loop
      // would never advance.
      if (width > room && end > 0) break;
    }
    const bool overflowed = end < letters.size() && letters[end].character != '\n';
    const bool inside_word = overflowed && last_space == 0;
    if (overflowed && !inside_word) end = last_space;
    lines.broke_a_word = lines.broke_a_word || inside_word;
    lines.spans.push_back(letters.first(end));
    // The space or newline at the break is dropped, but a break inside a word loses nothing. At
    // the end of the text `end + 1` would run past it, hence the `min`.
    letters = letters.subspan(std::min(inside_word ? end : end + 1, letters.size()));
  }
  return lines;
}

}  // namespace

Typeset typeset(const Lettering& lettering, const Rect& rect) {
  const std::vector<Letter> letters = letters_of(lettering);
  Typeset result{.font_size = lettering.font_size};
  Lines lines;
  for (;; result.font_size *= shrink_step) {
    lines = break_into_lines(letters, rect.size().x / result.font_size);
    result.extent.y = static_cast<float>(lines.spans.size()) * result.font_size * lettering.line_spacing;
    // The slack of a thousandth lets a text that exactly fills the height pass despite rounding.
    result.fits = !lines.broke_a_word && result.extent.y <= rect.size().y * 1.001F;
    // Stops before a step that would reach the limit: 28 with a share of 0.6 may not go below
    // 16.8, so it ends at about 17.1.
    if (result.fits || result.font_size * shrink_step <= lettering.font_size * lettering.smallest_share) break;
  }

  const float size = result.font_size;
  const float line_height = size * lettering.line_spacing;
  // The middle of the first line. Centred, two lines of 30 have their middles 15 above and 15
  // below the alignment point.
  float middle = rect.at(lettering.alignment).y + result.extent.y * (1 - lettering.alignment.y) - line_height / 2;
  for (const auto line : lines.spans) {
    const float width = width_of(line) * size;
    Vec2 pen{rect.at(lettering.alignment).x - width * lettering.alignment.x, middle - size * baseline_drop};
    for (Letter letter : line) {
      letter.pen = pen;
      result.letters.push_back(letter);
      pen.x += advance_of(letter) * size;
    }
    result.extent.x = std::max(result.extent.x, width);
    middle -= line_height;
  }
  return result;
}

const Typeset& TypesetCache::of(const Lettering& lettering, const Rect& rect) {
  if (lettering != lettering_ || rect.min != rect_.min || rect.max != rect_.max) {
    lettering_ = lettering;
    rect_ = rect;
    typeset_ = typeset(lettering, rect);
  }
  return typeset_;
}

}  // namespace encerrado
