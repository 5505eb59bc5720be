// The papers that the player carries: pages of a diary, notes, the code and the pages of music.

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "art/bake/pictures/painting.h"
#include "art/pickups/paper_writing.h"

namespace encerrado::art {
namespace {

constexpr Color ink = Color::hex(0x1C1610);
constexpr Color pencil = Color::hex(0x303440);

Painting sheet(Color ground, int size = 128) {
  Painting p{{size, size}, ground, Edges::clipped};
  return p.mottle(0.12F).speckle(0.03F);
}

/// Lines of joined-up writing from `top`, `gap` apart, between the margins.
Painting& handwriting(Painting& p, float top, float gap, int lines, Color color, Vec2 margins = {12, 116}) {
  for (int line = 0; line < lines; ++line) {
    const float y = top + static_cast<float>(line) * gap;
    for (float x = margins.x + p.random().range(0, 6); x < margins.y - 8;) {
      std::vector<Vec2> word;
      for (const float end = std::min(x + p.random().range(8, 24), margins.y); x < end; x += 1.6F) {
        word.emplace_back(x, y + 2.2F * std::sin(x * 1.9F) + p.random().range(-0.6F, 0.6F));
      }
      p.paint(stroke(word, 1), color.with_alpha(0.8F));
      x += 5;
    }
  }
  return p;
}

/// What a paper says, in English and in the second language, a line at a time.
struct Writing {
  std::array<std::string_view, 6> english;
  std::array<std::string_view, 6> second;

  const std::array<std::string_view, 6>& in(bool second_language) const { return second_language ? second : english; }
};

// The diary of the woman in the cellar, from before he took her down.
constexpr std::array<Writing, 4> diary{{
    {{"I woke on the floor", "of a bedroom I do not", "know. The window is", "boarded. Downstairs",
      "a man is humming."},
     {"Я очнулась на полу", "чужой спальни. Окно", "заколочено. Внизу", "кто-то напевает."}},
    {{"He hears everything.", "A bottle fell, and he", "was on the stairs at", "once. I hid in the",
      "wardrobe until his", "steps went down."},
     {"Он слышит всё.", "Упала бутылка, и он", "сразу был на лестнице.", "Я сидела в шкафу,", "пока его шаги",
      "не стихли внизу."}},
    {{"The front door has", "lock upon lock. He", "keeps the keys in the", "house, never on him.",
      "Every night he moves", "them."},
     {"На входной двери", "замок на замке.", "Ключи он держит", "в доме, не при себе.", "Каждую ночь он их",
      "перекладывает."}},
    {{"He is taking me down", "to the cellar. If you", "read this: the car in", "the garage could still",
      "run. Do not let him", "see you."},
     {"Он уводит меня", "в подвал. Если ты", "это читаешь: машина", "в гараже ещё может", "поехать. Не дай ему",
      "себя увидеть."}},
}};

// Scraps left by others who were kept here.
constexpr std::array<Writing, 3> notes{{
    {{"Crouch on the", "old boards.", "He listens", "for them."},
     {"На старых", "досках", "пригнись. Он", "их слушает."}},
    {{"The ice will", "not break.", "Warm water", "melts it."}, {"Лёд не", "разбить.", "Его растопит", "тёплая вода."}},
    {{"The board in", "the yard names", "the grave.", "Dig no other."},
     {"Доска во", "дворе называет", "могилу. Не", "копай другие."}},
}};

/// Written from `top`, a line every `gap`, from the left margin; the lines that are empty end it.
Painting& written_lines(Painting& p, const std::array<std::string_view, 6>& lines, Vec2 top_left, float gap, float size,
                        Color color) {
  for (std::size_t line = 0; line < lines.size() && !lines[line].empty(); ++line) {
    const Vec2 at = top_left + Vec2{p.random().range(-2, 2), static_cast<float>(line) * gap};
    p.paint(lettering(lines[line], at, size, Typeface::italic, 0), color.with_alpha(0.85F));
  }
  return p;
}

/// A diary's page, as tall as the page is: its number large at the head, then what she wrote.
Painting diary_page(int number, bool second_language) {
  Painting p{{384, 486}, Color::hex(0xD8CCA8), Edges::clipped};
  p.mottle(0.12F).speckle(0.03F);
  p.paint(lettering(std::to_string(number), {192, 48}, 64, Typeface::serif_bold), ink);
  p.paint(stroke({{120, 96}, {264, 96}}, 3), ink.with_alpha(0.7F));
  written_lines(p, diary.at(static_cast<std::size_t>(number - 1)).in(second_language), {30, 150}, 54, 31, ink);
  return p.stains(Color::hex(0x806028, 0.3F), 0.15F, 6).stains(Color::hex(0x5C0C0A, 0.5F), 0.05F, 6);
}

/// Torn from a ruled notebook, in pencil, with its number ringed in the corner.
Painting note(int number, bool second_language) {
  Painting p = sheet(Color::hex(0xE4E0D0), 384);
  constexpr float ruling = 64;
  for (int line = 0; line < 5; ++line) {
    const float y = 92 + static_cast<float>(line) * ruling;
    p.paint(rectangle({0, y}, {384, y + 2}), Color::hex(0x6888B0, 0.6F));
  }
  p.paint(rectangle({42, 0}, {45, 384}), Color::hex(0xB04040, 0.6F));
  p.paint(disc({334, 40}, 26).outline(4), pencil);
  p.paint(lettering(std::to_string(number), {334, 40}, 40, Typeface::sans_bold), pencil);
  written_lines(p, notes.at(static_cast<std::size_t>(number - 1)).in(second_language), {58, 72}, ruling, 40, pencil);
  // The torn top edge.
  p.erase(polygon({{0, 0}, {384, 0}, {384, 9}, {288, 15}, {192, 6}, {96, 18}, {0, 9}}).ragged(6, 4));
  return p;
}

/// A room's name as it is written: "LivingRoom" as "Living room", or in the second language.
std::string written(std::string_view room, bool second_language) {
  if (second_language) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> second{
        {{"Bathroom", "Ванная"}, {"Nursery", "Детская"}, {"LivingRoom", "Гостиная"}}};
    const auto found = std::ranges::find(second, room, &std::pair<std::string_view, std::string_view>::first);
    if (found != second.end()) return std::string{found->second};
  }
  std::string words;
  for (const char c : room) {
    if (!words.empty() && std::isupper(static_cast<unsigned char>(c))) {
      words += ' ';
      words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else {
      words += c;
    }
  }
  return words;
}

/// A scrap that lists, in pencil, the rooms whose walls hold the padlock's digits, first to last.
Painting code_paper(bool second_language) {
  Painting p = sheet(Color::hex(0xD4C8A4), 256);
  p.paint(lettering(second_language ? "замок" : "the lock", {128, 40}, 30, Typeface::italic), ink);
  for (std::size_t i = 0; i < code_rooms.size(); ++i) {
    const float y = 96 + static_cast<float>(i) * 52;
    p.paint(lettering(fmt::format("{}. {}", i + 1, written(code_rooms[i], second_language)), {128, y}, 34,
                      Typeface::serif_bold),
            ink);
  }
  p.paint(stroke({{40, 236}, {128, 242}, {216, 232}}, 3), pencil.with_alpha(0.8F));
  return p.stains(Color::hex(0x806028, 0.35F), 0.2F, 2);
}

/// A note's place on the stave as it is written under an octave sign, an octave below the sound: lines and spaces up
/// from the bottom line, E4.
int written_step(std::string_view note) {
  constexpr std::string_view letters = "CDEFGAB";
  const auto letter = static_cast<int>(letters.find(note.front()));
  const int octave = note.back() - '0' - 1;
  return (octave - 4) * 7 + letter - 2;
}

/// A stave with a clef, an octave sign and the page's notes, each numbered in the tune above it and named below it.
Painting music_page(int page) {
  const std::span<const std::string_view> notes = page_notes(page);
  const std::string_view title = page == 1 ? "I" : "II";
  const std::size_t first = page == 1 ? 1 : first_page_notes.size() + 1;
  Painting p = sheet(Color::hex(0xE0D4B0), 256);
  p.paint(lettering(title, {128, 30}, 26, Typeface::italic), ink);
  constexpr float bottom = 150;
  constexpr float gap = 14;
  for (int line = 0; line < 5; ++line) {
    const float y = bottom - static_cast<float>(line) * gap;
    p.paint(rectangle({16, y - 1}, {240, y + 1}), ink);
  }
  p.paint(rectangle({238, bottom - 4 * gap}, {242, bottom + 1}), ink);
  // The clef: a scroll about the second line, and its tail.
  p.paint(stroke(curve({{44, 176},
                        {38, 166},
                        {48, 160},
                        {52, 128},
                        {40, 108},
                        {46, 84},
                        {60, 100},
                        {30, 132},
                        {36, 150},
                        {58, 148},
                        {58, 128},
                        {40, 130}}),
                 3.5F),
          ink);
  p.paint(lettering("8va", {60, 62}, 18, Typeface::italic), ink);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const int step = written_step(notes[i]);
    const float x = 100 + static_cast<float>(i) * 52;
    const float y = bottom - static_cast<float>(step) * gap / 2;
    if (notes[i].find('#') != std::string_view::npos) p.paint(lettering("#", {x - 20, y}, 22), ink);
    p.paint(lettering(fmt::format("{}", first + i), {x, 62}, 18, Typeface::serif), pencil);
    p.paint(lettering(notes[i], {x, 196}, 22), ink);
    p.paint(ellipse({x, y}, {8.5F, 6}).turned(-20, {x, y}), ink);
    const bool up = step < 4;
    p.paint(rectangle(up ? Vec2{x + 6.5F, y - 46} : Vec2{x - 8.5F, y}, up ? Vec2{x + 8.5F, y} : Vec2{x - 6.5F, y + 46}),
            ink);
    for (int ledger = -2; ledger >= step; ledger -= 2) {
      const float ly = bottom - static_cast<float>(ledger) * gap / 2;
      p.paint(rectangle({x - 13, ly - 1}, {x + 13, ly + 1}), ink);
    }
  }
  handwriting(p, 224, 16, 1, ink, {30, 226});
  return p.stains(Color::hex(0x806028, 0.3F), 0.15F, 3);
}

// What is written comes in both languages: NAME in English, and NAME_ru, which the second language shows instead.
const Chapter papers{[](Cookbook& book) {
  for (const bool second : {false, true}) {
    const std::string_view suffix = second ? "_ru" : "";
    for (int page = 1; page <= 4; ++page) {
      add_texture(book, fmt::format("diary_page_{}{}", page, suffix),
                  [page, second] { return diary_page(page, second); });
    }
    for (int number = 1; number <= 3; ++number) {
      add_texture(book, fmt::format("note_{}{}", number, suffix), [number, second] { return note(number, second); });
    }
    add_texture(book, fmt::format("code_paper{}", suffix), [second] { return code_paper(second); });
  }
  add_texture(book, "music_page_1", [] { return music_page(1); });
  add_texture(book, "music_page_2", [] { return music_page(2); });
}};

}  // namespace
}  // namespace encerrado::art
