// The two videos of the intro, filmed in a small night scene of their own: how he was brought to the house, and the
// house as it waits for him. Low, soft pictures at a low rate, as the videos of old consoles were.

#include <functional>

#include "art/bake/cookbook.h"
#include "art/bake/videos/soundtrack.h"
#include "art/car/car.h"
#include "art/modelling/model.h"
#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/posing.h"
#include "engine/core/core.h"
#include "engine/core/world.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/video/video_writer.h"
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

/// Films the set, moving it with a director before each picture, who is told the time into the shot.
class Filming {
public:
  explicit Filming(const std::string& path) : writer_{path, {.size = film_size, .frames_per_second = film_rate}} {}

  void shoot(float seconds, const std::function<void(float)>& direct) {
    for (int frame = 0; frame < static_cast<int>(seconds * film_rate); ++frame) {
      direct(static_cast<float>(frame) / film_rate);
      writer_.add(studio_.picture(1.0F / film_rate));
    }
    elapsed_ += seconds;
  }

  float elapsed() const { return elapsed_; }
  void finish(Samples sound) {
    writer_.set_sound(std::move(sound));
    writer_.close();
  }

private:
  Studio studio_{film_size};
  VideoWriter writer_;
  float elapsed_ = 0;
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

/// How he came: his car comes down the lane to the house at night; he opens the boot, where the one who will wake in
/// the house lies, and looks in; then he carries him through the gate towards the open, lit door.
void film_the_taking(const std::string& path) {
  Filming filming{path};
  NightSet set = build_set();
  build_whole([] {});
  Soundtrack sound;
  sound.bed("wind", 0, 10.5, 0.5).bed("intro_music", 0, 10.5, 0.45);

  // The car comes down the lane, seen from the bank above it.
  const Vec3 watcher{6, 3.2F, 12};
  sound.add("car_engine", 0, 0.7F).add("dog_bark", 2.6F, 0.25F, -0.6F);
  set.him->set_active(false);
  filming.shoot(car_stops, [&](float t) {
    const Vec3 at = car_position(t);
    set.car->set_pose({at, look_rotation(Vec3{lane_x(at.z - 1) - at.x, 0, -1})});
    look(set.eyes, watcher, at + Vec3{0, 0.5F, -4});
  });
  park_the_car(set);

  // The boot opens on him: low, from inside, his face against the moon.
  const float at_boot = filming.elapsed();
  sound.add("car_key", at_boot - 0.3F, 0.6F).add("chest_open", at_boot + 0.1F, 0.6F);
  sound.add("psychopath_breath", at_boot + 0.6F, 0.9F).add("heartbeat", at_boot, 0.7F);
  filming.shoot(3.5F, [&](float t) { in_the_boot(set, t); });

  // Carried up the path to the door, which grows out of the dark, swaying with his steps.
  const float carried = filming.elapsed();
  set.him->set_active(false);
  sound.add("body_drag", carried, 0.5F);
  for (float step = 0.2F; step < 3; step += 0.55F) sound.add("heavy_step_earth", carried + step, 0.8F);
  sound.add("door_creak_long", carried + 2.2F, 0.5F);
  filming.shoot(3, [&](float t) {
    const float z = -2 - 5.2F * t;
    const float sway = std::sin(t * pi / 0.55F);
    look(set.eyes, {0.4F + 0.1F * sway, 1.15F + 0.06F * std::abs(sway), z}, {0, 1.4F + 0.1F * sway, house_front});
  });
  filming.finish(sound.mixed(filming.elapsed()));
}

/// The house as it waits: the open door with its light, and him standing in it, seen from the gate through the fog.
/// It loops.
void film_the_house(const std::string& path) {
  Filming filming{path};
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
  // Filmed from the baked pictures, and laid with the baked sounds.
  const Fingerprint filmed_from = book.baked_in({"textures/", "sounds/"});
  book.add("videos/video_INTRO.mp4", filmed_from, film_the_taking);
  book.add("ui/intro_still.png", filmed_from, picture_the_face);
  book.add("videos/intro_house.mp4", filmed_from, film_the_house);
}

const Chapter videos{write_down, Course::composed};

}  // namespace
}  // namespace encerrado::art
