// The two videos of the intro, filmed in a small night scene of their own: how he was brought to the house, on a worn
// tape, and the house as it waits for him. Low, soft pictures at a low rate, as the videos of old consoles were.

#include <functional>

#include "art/bake/cookbook.h"
#include "art/bake/videos/night_filming.h"
#include "art/bake/videos/soundtrack.h"

namespace encerrado::art {
namespace {

namespace figure = psychopath;
using scenes::house_front;
using scenes::lane_x;

/// Where the car stops, at the gate.
constexpr float car_stops = 4.0F;

Vec3 car_position(float t) {
  const float z = 26 - 6.2F * std::min(t, car_stops) + 0.35F * t * t;
  return {lane_x(z), 0, z};
}

/// The boot opens on him: seen from inside, low, his face against the moon and the red of the tail lamps.
void in_the_boot(const NightSet& set, float t) {
  set.him->set_active(true);
  const Vec3 boot = set.car->position() + Vec3{0, 0.55F, car::length / 2 - 0.2F};
  set.him->set_pose({boot + Vec3{0.15F, -0.55F, 0.75F}, look_rotation(axis::back)});
  const float lean = std::min(t / 2.5F, 1.0F);
  look(set.eyes, boot + Vec3{0, 0.05F + 0.03F * std::sin(t * 9), 0},
       boot + Vec3{0.1F, 1.4F + 0.25F * lean, 0.9F - 0.2F * lean});
}

void park_the_car(const NightSet& set) {
  const Vec3 at = car_position(car_stops);
  set.car->set_pose({at, look_rotation(Vec3{lane_x(at.z - 1) - at.x, 0, -1})});
}

// The tape of how he came, as long as the intro waits before it moves on by itself: a wide picture, worn as an old
// video tape is, at a low rate.
constexpr PixelSize tape_size{480, 270};
constexpr float tape_length = 136;

/// Where his car is on the lane, `t` seconds after it came into sight far up it: slowing all the way to the gate.
Vec3 car_coming(float t) {
  constexpr float far = 88;
  constexpr float way = 30;
  const float z = car_position(car_stops).z + (far - car_position(car_stops).z) * std::pow(1 - clamp01(t / way), 1.6F);
  return {lane_x(z), 0, z};
}

void drive(const NightSet& set, float t) {
  const Vec3 at = car_coming(t);
  set.car->set_pose({at, look_rotation(Vec3{lane_x(at.z - 1) - at.x, 0, -1})});
}

/// Eyes that close slowly, `closing` seconds before `shut`, and open again `opening` seconds after it.
float blink(float t, float shut, float closing, float opening) {
  if (t < shut) return 1 - smooth(inverse_lerp(shut - closing, shut, t));
  return smooth(inverse_lerp(shut, shut + opening, t));
}

Wear open(float eyes = 1) {
  return Wear{eyes};
}

/// The night, the lane, his car coming down it to the gate; he gets out and comes round to the boot.
void film_the_coming(Filming& tape, NightSet& set, Soundtrack& sound) {
  // The night: the sky over the wood, and down to the lane, empty.
  const Vec3 bank{lane_x(52) + 4.5F, 2.2F, 52};
  sound.bed("wind", 0, 48, 0.6F, 4).add("dog_bark", 6, 0.15F, 0.7F);
  set.car->set_pose({{0, -20, 0}, no_rotation});
  tape.shoot(10, [&](float t) {
    const float down = smooth(inverse_lerp(1, 9, t));
    look(set.eyes, bank, bank + Vec3{-2 - 3 * down, 6 - 8 * down, 10 - 16 * down});
    return open();
  });

  // The lane: headlamps far up it, and his car coming down past the bank.
  const float comes = tape.elapsed();
  sound.bed("car_engine", comes, 34, 0.5F, 5);
  tape.shoot(16, [&](float t) {
    drive(set, t);
    look(set.eyes, bank, set.car->position() + Vec3{0, 0.6F, 0});
    return open();
  });

  // After it, low, with the tail lamps red on the lane and the lit door ahead.
  tape.shoot(14, [&](float t) {
    drive(set, 16 + t);
    const Vec3 at = set.car->position();
    const float lag = 7 + 2 * smooth(t / 14);
    look(set.eyes, {lane_x(at.z + lag) + 0.8F, 1.1F, at.z + lag}, {0, 1.4F, house_front});
    return open();
  });

  // At the gate: the engine stops, the lamps go out, and he gets out and comes round to the boot.
  park_the_car(set);
  const float stops = tape.elapsed();
  sound.add("car_key", stops + 1.4F, 0.6F).add("dog_bark", stops + 3, 0.25F, -0.6F);
  sound.add("car_door", stops + 4.2F, 0.5F);
  for (float step = 5; step < 10; step += 0.7F) sound.add("heavy_step_earth", stops + step, 0.45F, 0.3F);
  const Vec3 watcher{6, 3.2F, 12};
  const Vec3 parked = set.car->position();
  const Vec3 door = parked + Vec3{-1.2F, 0, 0.4F};
  const Vec3 boot = parked + Vec3{0, 0, car::length / 2 + 0.8F};
  tape.shoot(10, [&](float t) {
    set.headlamps->intensity = t < 2 ? 3 : 0;
    set.tail_lamps->intensity = t < 2 ? 0.6F : 0.25F;
    if (t >= 4.2F) {
      set.him->set_active(true);
      const float walked = smooth(inverse_lerp(4.6F, 9.6F, t));
      const Vec3 at = lerp(door, boot, walked);
      set.him->set_pose({at, look_rotation(walked < 1 ? boot - door : axis::back)});
      set.his_animator->play(walked > 0 && walked < 1 ? figure::walk().name() : "Idle");
    }
    look(set.eyes, watcher, parked + Vec3{0, 0.6F, 0.8F});
    return open();
  });
}

/// The boot, being carried up the path to the door, and the house from the bank.
void film_the_carrying(Filming& tape, NightSet& set, Soundtrack& sound) {
  const Vec3 parked = set.car->position();
  // The boot opens on him: low, from inside, his face against the moon.
  const float at_boot = tape.elapsed();
  set.his_animator->play("Idle");
  sound.add("chest_open", at_boot + 0.2F, 0.6F).bed("heartbeat", at_boot, 46, 0.7F, 2);
  for (float breath = 1; breath < 18; breath += 4.5F) sound.add("psychopath_breath", at_boot + breath, 0.8F);
  tape.shoot(18, [&](float t) {
    in_the_boot(set, std::min(t / 2.5F, 3.0F));
    return open(t < 16 ? std::min(blink(t, 9, 0.4F, 0.6F), blink(t, 13, 0.3F, 0.5F))
                       : 1 - smooth(inverse_lerp(16, 18, t)));
  });

  // Carried: through the gate and up the path, swaying with his steps, the head lolling; the eyes close and open.
  const float carried = tape.elapsed();
  set.him->set_active(false);
  set.tail_lamps->intensity = 0;
  constexpr float carrying = 32;
  constexpr float stride = 0.9F;
  for (float step = 0.3F; step < carrying; step += stride) sound.add("heavy_step_earth", carried + step, 0.8F);
  sound.add("body_drag", carried + 1, 0.3F).add("psychopath_breath", carried + 12, 0.7F);
  sound.add("psychopath_breath", carried + 22, 0.7F).add("door_creak_long", carried + carrying - 3, 0.55F);
  tape.shoot(carrying, [&](float t) {
    const float z = lerp(parked.z - 1, house_front + 2.2F, t / carrying);
    const float sway = std::sin(t * pi / stride);
    const float loll = std::sin(t * 0.4F);
    look(set.eyes, {0.35F + 0.12F * sway, 1.2F + 0.07F * std::abs(sway), z},
         {1.8F * loll, 0.2F + 0.9F * std::abs(std::cos(t * 0.25F)) + 0.1F * sway, z - 6});
    float eyes = std::min({blink(t, 8, 1.5F, 2), blink(t, 17, 2, 3), blink(t, 25, 2.5F, 2.5F)});
    eyes = std::min(eyes, smooth(inverse_lerp(0, 2, t)));
    return open(eyes * 0.9F + 0.1F);
  });

  // The door: the light of the hall, closing in as the eyes shut.
  const float in_door = tape.elapsed();
  sound.add("heavy_step_stone", in_door + 1, 0.7F).add("heavy_step_stone", in_door + 2.2F, 0.7F);
  sound.add("door_close", in_door + 10.5F, 0.6F);
  tape.shoot(14, [&](float t) {
    const float z = lerp(house_front + 2.2F, house_front + 0.6F, t / 6);
    look(set.eyes, {0.2F, 1.3F + 0.05F * std::sin(t * 3), z}, {0, 1.9F - 0.6F * smooth(t / 10), house_front - 4});
    return open(1 - smooth(inverse_lerp(3, 10, t)));
  });

  // The house from the bank by the gate, with his car before it; the door is heard to shut.
  const float waits = tape.elapsed();
  sound.bed("yard_night", waits, 14, 1.2F, 2).add("door_slam", waits + 7, 0.2F);
  const Vec3 far_off{-4.5F, 2.8F, 13};
  tape.shoot(14, [&](float t) {
    look(set.eyes, far_off + Vec3{0, 0, -0.3F * t}, {0.5F, 2.2F, house_front});
    return open(smooth(inverse_lerp(0, 2.5F, t)));
  });
}

/// How he came. The night, and the lane where his car comes down to the house; it stops at the gate, he gets out
/// and opens the boot, where the one who will wake in the house lies, and looks in; he carries him through the gate
/// and up the path, while the eyes close and open, to the open, lit door; then the house seen from the bank, its
/// door heard to shut; and the tape runs out.
void film_the_taking(const std::string& path) {
  Filming tape{path, tape_size, true};
  NightSet set = build_set();
  auto& worn = set.eyes->add<VHS_Effect>();
  worn._VHSNoise = Texture::load("textures/snow.png");
  // Still, but for the rare jump of a worn tape.
  worn._verticalOffset = 0;
  worn._scan = true;
  worn._adjustLines = 1.5F;
  worn._scanLinesColor = colors::black.with_alpha(0.3F);
  auto& camera = *set.eyes->get<Camera>();
  camera.field_of_view = 50;
  build_whole([] {});
  Soundtrack sound;
  sound.bed("intro_film_music", 0, tape_length, 0.55F, 0.1F).bed("tape_hiss", 0, tape_length - 2, 0.35F, 0.5F);
  set.him->set_active(false);

  film_the_coming(tape, set, sound);
  film_the_carrying(tape, set, sound);

  // And the tape runs out.
  sound.bed("static", tape.elapsed(), tape_length - tape.elapsed(), 0.5F, 0.1F).add("tape_stop", tape_length - 2, 0.7F);
  tape.run_out(tape_length - tape.elapsed());
  tape.finish(sound.mixed(tape_length));
}

/// The house as it waits: the open door with its light, and him standing in it, seen from the gate through the fog.
/// It loops.
void film_the_house(const std::string& path) {
  Filming filming{path, film_size, false};
  NightSet set = build_set();
  build_whole([] {});
  set.car->set_active(false);
  set.him->set_pose({{0.2F, 0, house_front + 0.7F}, look_rotation(axis::forward)});
  constexpr float length = 6;
  Soundtrack sound;
  // The video loops, so its sound barely dips at the seam.
  constexpr float seam = 0.2F;
  sound.bed("yard_night", 0, length, 1.4F, seam)
      .bed("house_drone", 0, length, 0.7F, seam)
      .add("psychopath_breath", 2, 0.6F);
  filming.shoot(length, [&](float t) {
    const float drift = 0.15F * std::sin(t * 2 * pi / length);
    look(set.eyes, {1.0F + drift, 1.6F, house_front + 12}, {0.2F, 1.9F, house_front});
    return Wear{};
  });
  filming.finish(sound.mixed(length));
}

/// The loading picture that the intro fades from: his face over the open boot, as the first video showed it.
void picture_the_face(const std::string& path) {
  Studio studio{{640, 480}};
  NightSet set = build_set();
  build_whole([] {});
  park_the_car(set);
  in_the_boot(set, 3);
  studio.picture(1.0F / film_rate).save_png(path, Bitmap::Channels::rgb);
}

void write_down(Cookbook& book) {
  const Fingerprint made_from = filmed_from(book);
  book.add("videos/video_INTRO.mp4", made_from, film_the_taking);
  book.add("ui/intro_still.png", made_from, picture_the_face);
  book.add("videos/intro_house.mp4", made_from, film_the_house);
}

const Chapter videos{write_down, Course::composed};

}  // namespace
}  // namespace encerrado::art
