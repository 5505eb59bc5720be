#include "scenes/house/ambience.h"

#include <optional>

#include "game/audio/audio_hd.h"
#include "game/tags.h"
#include "scenes/audio/sound_kit.h"

namespace encerrado::scenes {
namespace {

struct Emitter {
  std::string_view room;
  /// The x and z in the world, or {0, 0} for the room's middle. By a wall, x is how far along it.
  Vec2 at;
  float height;
  std::string_view sound;
  float volume;
  float reach;
  std::optional<Side> wall;
};

constexpr std::array emitters{
    Emitter{"Hall", {1.4F, 0}, 1.6F, "clock_tick", 0.55F, 14, Side::south},
    Emitter{"Bathroom", {-10.2F, -5.25F}, 0.9F, "drips", 0.45F, 9},
    Emitter{"ColdRoom", {3.2F, -12.6F}, 2.2F, "drips", 0.4F, 10},
    Emitter{"BoilerRoom", {9.4F, -18.7F}, 1.1F, "boiler", 0.6F, 18},
    Emitter{"Workshop", {0, 0}, 2.4F, "electric_hum", 0.25F, 8},
    Emitter{"Loft", {-8.8F, -11.5F}, 1.6F, "wind", 0.45F, 16},
    Emitter{"InnerAttic", {0, 0}, 1.2F, "whispers", 0.22F, 7},
    Emitter{"Lair", {1.8F, -3.6F}, 1.5F, "cellar_drone", 0.35F, 18},
    Emitter{"Vent", {10.5F, -8.5F}, 0.4F, "vent_air", 0.35F, 9},
    Emitter{"Yard", {-2.5F, -21}, 2, "yard_night", 0.55F, 32},
    Emitter{"Garage", {0, 0}, 2.5F, "rain", 0.3F, 14},
};

Vec3 place_of(House& house, const Emitter& emitter) {
  const Room& room = house.room(emitter.room);
  if (emitter.wall) {
    const Pose on_wall = room.on_wall(*emitter.wall, emitter.at.x, emitter.height);
    return on_wall.position + on_wall.rotation * axis::forward * 0.25F;
  }
  // {0, 0} is the room's own middle.
  const Vec2 at = emitter.at == Vec2{0} ? room.plan->middle : emitter.at;
  return room.at(at.x, at.y, 0, emitter.height).position;
}

}  // namespace

void add_ambience(House& house) {
  Object& all = Object::create("Ambience");
  for (const Emitter& emitter : emitters) {
    Object& source = all.add_child(fmt::format("{} {}", emitter.room, emitter.sound), place_of(house, emitter));
    source.set_tag(tag::AmbientSound);
    source.add<AudioHD>().fuentes = {add_emitter(source, emitter.sound, emitter.volume, emitter.reach)};
  }
}

}  // namespace encerrado::scenes
