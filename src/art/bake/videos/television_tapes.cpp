// His own short tapes, which the house's television plays: filmed in the intro's night scene.

#include <functional>

#include "art/bake/cookbook.h"
#include "art/bake/videos/night_filming.h"
#include "art/bake/videos/soundtrack.h"

namespace encerrado::art {
namespace {

using scenes::lane_x;

/// A short tape of his for the house's television, which loops: the shot and its sound, eight seconds of each.
void film_a_tape(const std::string& path, const std::function<void(Soundtrack&)>& lay,
                 const std::function<void(NightSet&, float)>& direct) {
  constexpr float length = 8;
  Filming filming{path, film_size, false};
  NightSet set = build_set();
  build_whole([] {});
  set.car->set_active(false);
  set.him->set_active(false);
  Soundtrack sound;
  lay(sound);
  filming.shoot(length, [&](float t) {
    direct(set, t);
    return Wear{};
  });
  filming.finish(sound.mixed(length));
}

/// The lane, empty, from the bank, as he watches it for who comes.
void film_the_lane_on_tape(const std::string& path) {
  film_a_tape(
      path, [](Soundtrack& sound) { sound.bed("wind", 0, 8, 0.9F, 0.2F).add("dog_bark", 3.5F, 0.3F, 0.5F); },
      [](NightSet& set, float t) {
        const Vec3 bank{lane_x(30) + 4, 2.4F, 30};
        look(set.eyes, bank, {lane_x(60) - 0.4F * t, 0.5F, 60});
      });
}

/// A car coming down the lane at night, its lamps growing, seen from the wood.
void film_a_car_on_tape(const std::string& path) {
  film_a_tape(
      path, [](Soundtrack& sound) { sound.bed("car_engine", 0, 8, 0.8F, 1.5F).bed("wind", 0, 8, 0.4F, 0.2F); },
      [](NightSet& set, float t) {
        set.car->set_active(true);
        const float z = 80 - 6 * t;
        set.car->set_pose({{lane_x(z), 0, z}, look_rotation(Vec3{lane_x(z - 1) - lane_x(z), 0, -1})});
        look(set.eyes, {lane_x(40) - 5, 1.7F, 40}, set.car->position() + Vec3{0, 0.6F, 0});
      });
}

/// Him, close, looking into the lens and breathing, with the moon behind.
void film_him_on_tape(const std::string& path) {
  film_a_tape(
      path,
      [](Soundtrack& sound) {
        sound.bed("yard_night", 0, 8, 1.2F, 0.2F).add("psychopath_breath", 0.5F, 0.9F);
        sound.add("psychopath_breath", 4.5F, 0.9F);
      },
      [](NightSet& set, float t) {
        set.him->set_active(true);
        set.him->set_pose({{0, 0, 4}, look_rotation(axis::forward)});
        look(set.eyes, {0.1F * std::sin(t), 1.55F, 5.3F - 0.05F * t}, {0, 1.75F, 4});
      });
}
void write_down(Cookbook& book) {
  const Fingerprint made_from = filmed_from(book);
  book.add("videos/tape_lane.mp4", made_from, film_the_lane_on_tape);
  book.add("videos/tape_car.mp4", made_from, film_a_car_on_tape);
  book.add("videos/tape_him.mp4", made_from, film_him_on_tape);
}

const Chapter tapes{write_down, Course::composed};

}  // namespace
}  // namespace encerrado::art
