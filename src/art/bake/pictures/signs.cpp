// Pictures with words on them that are made whole in each language, rather than written over one picture.

#include "art/bake/pictures/painting.h"

namespace encerrado::art {
namespace {

constexpr Color paint_red = Color::hex(0x7A1008);

/// Two words painted by hand on an old whitewashed board, dripping.
Painting board(std::string_view first, std::string_view second) {
  Painting p{{256, 128}, Color::hex(0xCFC6B0), Edges::clipped};
  p.mottle(0.22F).speckle(0.05F).stains(Color::hex(0x6A5A40, 0.35F), 0.3F, 3);
  for (const float y : {42.0F, 92.0F}) {
    const std::string_view word = y < 60 ? first : second;
    const float size = word.size() > 12 ? 36 : 44;
    p.paint(lettering(word, {128 + p.random().range(-4, 4), y}, size, Typeface::sans_bold)
                .turned(p.random().range(-3, 3), {128, y}),
            paint_red.with_alpha(0.92F));
  }
  return p.runs(paint_red.with_alpha(0.8F), 7, 22).scratches(Color::hex(0x3A3024, 0.6F), 9, 26);
}

/// The age on a stamp, with what it means underneath on two lines.
Painting rating(std::string_view first, std::string_view second) {
  Painting p{{256, 256}, colors::clear, Edges::clipped};
  const Color red = Color::hex(0xC02A1E);
  const Color bone = Color::hex(0xF0E8D4);
  p.paint(rectangle({14, 14}, {242, 242}, 26), Color::hex(0x140E0C, 0.9F));
  p.paint(rectangle({14, 14}, {242, 242}, 26).outline(10), red);
  p.paint(lettering("18+", {128, 90}, 104, Typeface::sans_bold), red);
  p.paint(lettering(first, {128, 168}, 38, Typeface::sans_bold), bone);
  p.paint(lettering(second, {128, 208}, 38, Typeface::sans_bold), bone);
  return p;
}

const Chapter signs{[](Cookbook& book) {
  add_texture(book, "hall_sign_en", [] { return board("GUESTS", "STAY"); });
  add_texture(book, "hall_sign_ru", [] { return board("ГОСТИ", "ОСТАЮТСЯ"); });
  struct Stamp {
    const char* name;
    const char* first;
    const char* second;
  };
  for (const Stamp& stamp : {Stamp{"rating_en", "ADULTS", "ONLY"}, Stamp{"rating_ru", "ДЛЯ", "ВЗРОСЛЫХ"}}) {
    book.add(fmt::format("ui/{}.png", stamp.name),
             [stamp](const std::string& path) { rating(stamp.first, stamp.second).bitmap().save_png(path); });
  }
}};

}  // namespace
}  // namespace encerrado::art
