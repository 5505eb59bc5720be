#include "scenes/house/ambience.h"

#include <optional>

#include "engine/audio/audio_listener.h"
#include "engine/physics/collider.h"
#include "game/audio/sound_zones.h"
#include "game/layers.h"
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
    Emitter{"GarageLoft", {11, -1}, 2.6F, "rain", 0.35F, 12},
};

/// Places that ring while the player is in them, each with a quiet sound of its own.
struct Echo {
  std::string_view name;
  std::vector<std::string_view> rooms;
  Reverb preset;
  std::string_view sound;
  float volume;
};

const std::array echoes{
    Echo{"Cellar",
         {"Lair", "Tunnel", "Workshop", "ColdRoom", "CoalPassage", "BoilerRoom", "Cell"},
         Reverb::cellar,
         "drips",
         0.12F},
    Echo{"Ossuary", {"Ossuary"}, Reverb::cave, "cellar_drone", 0.15F},
    Echo{"Duct", {"Vent", "VentFan", "VentChute", "Chute"}, Reverb::duct, "vent_air", 0.18F},
};

Bounds around_rooms(House& house, const std::vector<std::string_view>& rooms) {
  Bounds all = house.room(rooms.front()).bounds();
  for (const std::string_view name : rooms) {
    const Bounds room = house.room(name).bounds();
    all = {glm::min(all.min, room.min), glm::max(all.max, room.max)};
  }
  return all;
}

/// A dog beyond the yard's far wall, heard only from the yard.
void add_dog(House& house, Object& parent) {
  const Room& yard = house.room("Yard");
  const Bounds ground = yard.bounds();
  Object& dog = parent.add_child("Dog", yard.at(yard.plan->middle.x - 3, ground.min.z - 6, 0, 0.6F).position);
  AudioSource& bark = add_emitter(dog, "dog_bark", 0.7F, 40);
  bark.set_enabled(false);
  Object& zone = dog.add_child("Dog's reach").set_layer(layer::Zona).set_position(ground.centre());
  zone.add<BoxCollider>(ground.size()).set_trigger(true);
  zone.add<ZonaPerro>();
}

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
    // The walls muffle it as they muffle every sound that comes from a place, his steps and voice as well: it is
    // dulled, and still heard. A chase silences it.
    add_emitter(source.set_tag(tag::AmbientSound), emitter.sound, emitter.volume, emitter.reach);
  }
  for (const Echo& echo : echoes) {
    add_reverb_box(all, around_rooms(house, echo.rooms), echo.preset, echo.sound, echo.volume)
        .set_name(std::string{echo.name});
  }
  add_dog(house, all);
}

}  // namespace encerrado::scenes
