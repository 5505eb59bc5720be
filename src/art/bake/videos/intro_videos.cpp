// The two videos of the intro, filmed in a small night scene of their own: how he was brought to the house, on a worn
// tape, and the house as it waits for him; and his own short tapes, which the house's television plays. Low, soft
// pictures at a low rate, as the videos of old consoles were.

#include <functional>

#include "art/bake/cookbook.h"
#include "art/bake/videos/soundtrack.h"
#include "art/car/car.h"
#include "art/modelling/model.h"
#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/posing.h"
#include "engine/core/chance.h"
#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/video/video_writer.h"
#include "game/effects/old_screens.h"
#include "scenes/exit/night_lane.h"
#include "scenes/looks.h"

namespace encerrado::art {
namespace {

namespace figure = psychopath;
using scenes::house_front;
using scenes::lane_x;

constexpr PixelSize film_size{320, 240};
constexpr int film_rate = 12;

/// The set: the lane and the house, his car, and him.
struct NightSet {
  Ref<Object> eyes;
  Ref<Object> car;
  Ref<Object> him;
  Ref<Animator> his_animator;
  Ref<Light> headlamps;
  Ref<Light> tail_lamps;
};

NightSet build_set() {
  scenes::set_night_air();
  environment().fog.end = 55;
  environment().stray_light = Color::hex(0x56648A);
  scenes::build_night_lane();

  NightSet set;
  Object& eyes = Object::create("Eyes");
  eyes.add<Camera>().field_of_view = 58;
  scenes::add_normal_look(eyes);
  scenes::add_night_sky(eyes, 1.6F);
  set.eyes = eyes;

  Object& car = Object::create("Car");
  show(car.add_child("Body"), model("car body", car::body));
  show(car.add_child("Lamps"), model("car lights on", car::lights_on));
  for (const float side : {1.0F, -1.0F}) {
    for (const Vec3& wheel : {car::front_wheel, car::rear_wheel}) {
      show(car.add_child("Wheel", wheel * Vec3{side, 1, 1}, {0, side > 0 ? 0.0F : 180.0F, 0}),
           model("car wheel", car::wheel));
    }
  }
  Light& ahead = car.add_child("Headlamps", {0, 0.8F, car::length / 2 + 0.5F}).add<Light>(Color::hex(0xFFF0C8), 3, 22);
  ahead.kind = Light::Kind::spot;
  ahead.spot_angle = 70;
  ahead.dynamic = true;
  set.headlamps = ahead;
  Light& behind =
      car.add_child("Tail lamps", {0, 0.8F, -car::length / 2 - 0.3F}).add<Light>(Color::hex(0xFF4030), 0.6F, 5);
  behind.dynamic = true;
  set.tail_lamps = behind;
  set.car = car;

  Object& him = Object::create("Psychopath");
  const figure::Figure looks = figure::add_figure(him);
  set.his_animator = him.add<Animator>(AnimatorController{figure::idle(), figure::walk()}.start_in("Idle"));
  figure::add_look_at(him, looks, eyes).set_enabled(true);
  set.him = him;
  return set;
}

/// A world with a hidden window of the film's size to draw it in.
class Studio {
public:
  explicit Studio(PixelSize size) {
    install<DataFolder>();
    screen().headless_size = size;
    install<Window>(Window::Options{.size = size, .hidden = true});
    install<Graphics>().draws_every_frame = false;
  }

  /// Lets `seconds` pass, and draws the set as it then is.
  Bitmap picture(float seconds) {
    world_.advance(seconds);
    return the<Graphics>().screenshot();
  }

private:
  World world_{{}};
};

void look(const Ref<Object>& eyes, Vec3 from, Vec3 at) {
  eyes->set_pose({from, look_rotation(at - from)});
}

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

/// What a tape and the eyes of the one on it do to a picture.
struct Wear {
  /// How far the eyes are open, from 1 to 0.
  float open = 1;
};

/// The eyelids, closing from above and below, and the band of the tape's head at the foot of the picture.
void wear(Bitmap& picture, const Wear& wear, Random& random) {
  const float half = static_cast<float>(picture.height) / 2;
  const int band = picture.height * 4 / 100;
  const int shift = random.whole(3, 14);
  for (int y = 0; y < picture.height; ++y) {
    const float off_middle = std::abs(static_cast<float>(y) + 0.5F - half) / half;
    const float lid = wear.open >= 1 ? 1 : clamp01((wear.open - off_middle) * 6);
    const bool torn = y >= picture.height - band;
    std::uint8_t* row = &picture.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) * 4];
    if (torn) {
      for (int x = picture.width - 1; x >= 0; --x) {
        const int from = std::max(x - shift, 0);
        for (int c = 0; c < 3; ++c) {
          const float hiss = random.range(-50, 50);
          row[x * 4 + c] = static_cast<std::uint8_t>(std::clamp(row[from * 4 + c] * 0.7F + hiss, 0.0F, 255.0F));
        }
      }
    }
    if (lid >= 1) continue;
    for (int x = 0; x < picture.width * 4; ++x) {
      if (x % 4 != 3) row[x] = static_cast<std::uint8_t>(static_cast<float>(row[x]) * lid);
    }
  }
}

/// A picture of nothing but the snow of a tape that has run out, its lines torn sideways.
Bitmap snow(PixelSize size, Random& random, float grey) {
  Bitmap picture{size.width, size.height, colors::black};
  for (int y = 0; y < size.height; ++y) {
    const float line = random.range(0.6F, 1.0F) * grey;
    for (int x = 0; x < size.width; ++x) {
      const float value = random.value() * 235 * line;
      std::uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + x) * 4];
      pixel[0] = pixel[1] = static_cast<std::uint8_t>(value);
      pixel[2] = static_cast<std::uint8_t>(value + 20 * line);
    }
  }
  return picture;
}

/// Films the set, moving it with a director before each picture, who is told the time into the shot and says how far
/// the eyes are open. A worn film has the tape's wear, and may run out.
class Filming {
public:
  Filming(const std::string& path, PixelSize size, bool worn)
      : studio_{size}, writer_{path, {.size = size, .frames_per_second = film_rate}}, size_{size}, worn_{worn} {}

  void shoot(float seconds, const std::function<Wear(float)>& direct) {
    for (int frame = 0; frame < frames(seconds); ++frame) {
      const Wear worn = direct(static_cast<float>(frame) / film_rate);
      Bitmap picture = studio_.picture(1.0F / film_rate);
      if (worn_) wear(picture, worn, random_);
      writer_.add(picture);
    }
    elapsed_ += seconds;
  }

  /// The tape running out: snow, fading to the black of its end.
  void run_out(float seconds) {
    for (int frame = 0; frame < frames(seconds); ++frame) {
      const float t = static_cast<float>(frame) / film_rate;
      writer_.add(snow(size_, random_, 1 - smooth(inverse_lerp(seconds * 0.6F, seconds, t))));
    }
    elapsed_ += seconds;
  }

  float elapsed() const { return elapsed_; }
  void finish(Samples sound) {
    writer_.set_sound(std::move(sound));
    writer_.close();
  }

private:
  static int frames(float seconds) { return static_cast<int>(std::lround(seconds * film_rate)); }

  Studio studio_;
  VideoWriter writer_;
  PixelSize size_;
  bool worn_;
  Random random_{1994};
  float elapsed_ = 0;
};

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
  // Filmed from the baked pictures, and laid with the baked sounds.
  const Fingerprint filmed_from = book.baked_in({"textures/", "sounds/"});
  book.add("videos/video_INTRO.mp4", filmed_from, film_the_taking);
  book.add("ui/intro_still.png", filmed_from, picture_the_face);
  book.add("videos/intro_house.mp4", filmed_from, film_the_house);
  book.add("videos/tape_lane.mp4", filmed_from, film_the_lane_on_tape);
  book.add("videos/tape_car.mp4", filmed_from, film_a_car_on_tape);
  book.add("videos/tape_him.mp4", filmed_from, film_him_on_tape);
}

const Chapter videos{write_down, Course::composed};

}  // namespace
}  // namespace encerrado::art
