#include "scenes/house/writing.h"

#include "engine/ui/text.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {
namespace {

constexpr Color dried_blood = Color::hex(0x6E1410);

struct Scrawl {
  std::string_view room;
  Side wall;
  float along;
  float height;
  Words words;
  float size;   ///< centimetres
  float width;  ///< centimetres, beyond which it wraps
};

const std::array<Scrawl, 3>& scrawls() {
  static const std::array<Scrawl, 3> all{{
      {"Bedroom", Side::east, -0.02F, 2.1F, {"HE HEARS YOU", "ОН ТЕБЯ СЛЫШИТ"}, 14, 95},
      {"Lair", Side::north, 3.6F, 1.9F, {"SIX DAYS", "ШЕСТЬ ДНЕЙ"}, 22, 200},
      {"Nursery", Side::west, -13.2F, 1.4F, {"don't hide in the wardrobe", "не прячься в шкафу"}, 8, 120},
  }};
  return all;
}

}  // namespace

void add_writing(House& house) {
  Object& all = Object::create("Writing");
  for (const Scrawl& scrawl : scrawls()) {
    const Pose on_wall = house.room(scrawl.room).on_wall(scrawl.wall, scrawl.along, scrawl.height);
    // Read from behind: its back is to the wall, just off it.
    Object& writing = all.add_child(scrawl.words.english)
                          .set_pose({on_wall.position + on_wall.rotation * axis::forward * 0.012F,
                                     on_wall.rotation * from_euler({0, 180, 0})});
    auto& text = writing.add<WorldText>(scrawl.words.english, scrawl.size, dried_blood, WorldText::Lighting::lit);
    text.area = {scrawl.width, 80};
    translate(writing, scrawl.words, scrawl.size);
  }
}

}  // namespace encerrado::scenes
