// His own short tapes, which the house's television plays: filmed in the intro's night scene.

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

#include "art/bake/cookbook.h"
#include "art/bake/videos/night_filming.h"
#include "art/bake/videos/soundtrack.h"

namespace encerrado::art {
namespace {

using scenes::lane_x;

/// A short tape of his for the house's television, which loops: eight seconds of the shot, as a picture roll, and of
/// its sound, in a file of its own beside it.
constexpr float tape_length = 8;

struct Tape {
  std::function<void(Soundtrack&)> lay;
  std::function<void(NightSet&, float)> direct;
};

void film_a_tape(const std::string& path, const Tape& tape) {
  Filming filming{path, film_size, false};
  NightSet set = build_set();
  build_whole([] {});
  set.car->set_active(false);
  set.him->set_active(false);
  filming.shoot(tape_length, [&](float t) {
    tape.direct(set, t);
    return Wear{};
  });
  filming.finish();
}

void record_a_tape(const std::string& path, const Tape& tape) {
  Soundtrack sound;
  tape.lay(sound);
  write_ogg(path, sound.mixed(tape_length));
}

/// The lane, empty, from the bank, as he watches it for who comes.
Tape the_lane() {
  return Tape{[](Soundtrack& sound) { sound.bed("wind", 0, 8, 0.9F, 0.2F).add("dog_bark", 3.5F, 0.3F, 0.5F); },
              [](NightSet& set, float t) {
                const Vec3 bank{lane_x(30) + 4, 2.4F, 30};
                look(set.eyes, bank, {lane_x(60) - 0.4F * t, 0.5F, 60});
              }};
}

/// A car coming down the lane at night, its lamps growing, seen from the wood.
Tape a_car() {
  return Tape{[](Soundtrack& sound) { sound.bed("car_engine", 0, 8, 0.8F, 1.5F).bed("wind", 0, 8, 0.4F, 0.2F); },
              [](NightSet& set, float t) {
                set.car->set_active(true);
                const float z = 80 - 6 * t;
                set.car->set_pose({{lane_x(z), 0, z}, look_rotation(Vec3{lane_x(z - 1) - lane_x(z), 0, -1})});
                look(set.eyes, {lane_x(40) - 5, 1.7F, 40}, set.car->position() + Vec3{0, 0.6F, 0});
              }};
}

/// Him, close, looking into the lens and breathing, with the moon behind.
Tape him() {
  return Tape{[](Soundtrack& sound) {
                sound.bed("yard_night", 0, 8, 1.2F, 0.2F).add("psychopath_breath", 0.5F, 0.9F);
                sound.add("psychopath_breath", 4.5F, 0.9F);
              },
              [](NightSet& set, float t) {
                set.him->set_active(true);
                set.him->set_pose({{0, 0, 4}, look_rotation(axis::forward)});
                look(set.eyes, {0.1F * std::sin(t), 1.55F, 5.3F - 0.05F * t}, {0, 1.75F, 4});
              }};
}
void write_down(Cookbook& book) {
  const Fingerprint made_from = filmed_from(book);
  const std::pair<std::string, Tape> tapes[] = {{"tape_lane", the_lane()}, {"tape_car", a_car()}, {"tape_him", him()}};
  for (const auto& [name, tape] : tapes) {
    book.add(fmt::format("videos/{}.roll", name), made_from,
             [tape](const std::string& path) { film_a_tape(path, tape); });
    book.add(fmt::format("videos/{}.ogg", name), made_from,
             [tape](const std::string& path) { record_a_tape(path, tape); });
  }
}

const Chapter tapes{write_down, Course::composed};

}  // namespace
}  // namespace encerrado::art
