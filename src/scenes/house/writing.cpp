/*
 * Hangs the sign in the hall and the scrawls on the walls. add_writing makes the sign first, then
 * walks the table of scrawls, gets a pose for each from its room, wall and two distances, and sets
 * a WorldText there. A scrawl with a single line is handed to translate, one with several to
 * write_in_turn, which gives the component both languages' lists to pick from.
 */
#include "scenes/house/writing.h"

#include "art/modelling/model.h"
#include "engine/render/mesh.h"
#include "engine/ui/text.h"
#include "game/text/translated_assets.h"
#include "game/text/translated_text.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {
namespace {

constexpr Color dried_blood = Color::hex(0x6E1410);

// The room is looked up by this name, so it has to match one of the house's. There must be at
// least one entry in the words, as add_writing takes the front one without asking.
struct Scrawl {
  std::string_view room;
  Side wall;
  float along;
  float height;
  /// More than one: a new one at each start of the house, in turn.
  std::vector<Words> words;
  float size;   ///< centimetres
  float width;  ///< centimetres, beyond which it wraps
};

// Built at the first call and kept, so the references stay good until the program ends. The count
// is part of the type: a fourth scrawl needs the 3 changed in both places.
const std::array<Scrawl, 3>& scrawls() {
  static const std::array<Scrawl, 3> all{{
      {"Bedroom",
       Side::east,
       -0.02F,
       2.1F,
       {{"HE HEARS YOU", "ОН ТЕБЯ СЛЫШИТ"},
        {"DON'T RUN ON THE STAIRS", "НЕ БЕГИ ПО ЛЕСТНИЦЕ"},
        {"HE COUNTS THE DAYS", "ОН СЧИТАЕТ ДНИ"},
        {"I WAS HERE 4 DAYS", "Я БЫЛ ЗДЕСЬ 4 ДНЯ"}},
       14,
       95},
      {"Lair", Side::north, 3.6F, 1.9F, {{"SIX DAYS", "ШЕСТЬ ДНЕЙ"}}, 22, 200},
      {"Nursery", Side::west, -13.2F, 1.4F, {{"don't hide in the wardrobe", "не прячься в шкафу"}}, 8, 120},
  }};
  return all;
}

/// One of its lines, the next at each start, for whoever wrote on this wall before.
void write_in_turn(Object& writing, const Scrawl& scrawl) {
  auto& lines = writing.add<TextoAleatorioTraductor>();
  const int size = static_cast<int>(scrawl.size);
  for (const Words& words : scrawl.words) {
    // Both lists grow in the same pass, so that an index means the same line in each. The list
    // named for Spanish holds the Russian.
    lines.opcionesEnIngles.push_back({words.english, size});
    lines.opcionesEnEspanol.push_back({words.russian, size});
  }
}

/// The board that he nailed up beside the front door, painted in the player's language.
void add_sign(House& house) {
  // The painted face alone. The board goes 0.02 beyond it on each side, which makes 0.74 by 0.39.
  constexpr Vec2 face{0.7F, 0.35F};
  Object& sign = Object::create("Hall sign").set_pose(house.room("Hall").on_wall(Side::north, 1.45F, 1.45F));
  art::show(sign, art::model("hall sign board", [&](art::Modeller m) {
              m.with(art::finish::driftwood.shaded(0.8F))
                  .block({-face.x / 2 - 0.02F, -face.y / 2 - 0.02F, 0},
                         {face.x / 2 + 0.02F, face.y / 2 + 0.02F, 0.025F}, 0.005F);
              for (const float x : {-0.3F, 0.3F}) {
                m.with(art::finish::iron).at({x, 0.13F, 0.027F}, {90, 0, 0}).cylinder(0.008F, 0.006F, 6);
              }
            }));
  // The board's front is at 0.025, so the paint lies 0.001 before it and the two surfaces do not
  // fight for the same depth.
  Object& words = sign.add_child("Painted words", {0, 0, 0.026F});
  const auto painted = [&](std::string_view picture) {
    return art::model(fmt::format("hall sign {}", picture),
                      [&](art::Modeller m) { m.with(art::picture(picture)).panel(face); });
  };
  auto& language = words.add<ChangeMaterialByLanguage>();
  language.meshRenderer = art::show(words, painted("hall_sign_en"));
  language.englishMaterial = language.meshRenderer->materials.at(0);
  // The Russian panel is modelled for its material alone; the mesh on show stays the English one,
  // which has the same size.
  language.spanishMaterial = painted("hall_sign_ru").body.materials.at(0);
}

}  // namespace

void add_writing(House& house) {
  add_sign(house);
  Object& all = Object::create("Writing");
  for (const Scrawl& scrawl : scrawls()) {
    const Pose on_wall = house.room(scrawl.room).on_wall(scrawl.wall, scrawl.along, scrawl.height);
    // Read from behind: its back is to the wall, just off it.
    const Words& first = scrawl.words.front();
    // The half turn is the right-hand factor, so it is made about the text's own upright axis,
    // whichever wall it hangs on.
    Object& writing = all.add_child(first.english)
                          .set_pose({on_wall.position + on_wall.rotation * axis::forward * 0.012F,
                                     on_wall.rotation * from_euler({0, 180, 0})});
    auto& text = writing.add<WorldText>(first.english, scrawl.size, dried_blood, WorldText::Lighting::lit);
    text.area = {scrawl.width, 80};
    // The Bedroom's four lines take turns; the Lair and the Nursery have one each and only need
    // translating.
    if (scrawl.words.size() > 1) {
      write_in_turn(writing, scrawl);
    } else {
      translate(writing, first, scrawl.size);
    }
  }
}

}  // namespace encerrado::scenes
