/*
 * Builds the night set, aims its camera and ages the pictures taken of it. build_set fills the
 * current world with the lane, a camera, a car and a figure, and returns references through which
 * a director moves them between pictures. wear changes a finished bitmap in place, while snow
 * makes one from nothing. Both draw from the caller's Random, so the order of calls decides the
 * noise.
 */
#include "art/bake/videos/night_filming.h"

namespace encerrado::art {
namespace {

namespace figure = psychopath;

}  // namespace

Fingerprint filmed_from(const Cookbook& book) {
  const std::uint64_t set = book.sources({"src/scenes/exit/night_lane.cpp", "src/scenes/looks.cpp"}).value();
  return book.baked_in({"textures/", "sounds/"}).add(&set, sizeof set);
}

NightSet build_set() {
  scenes::set_night_air();
  // Set after set_night_air, so that call cannot overwrite these values.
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
    // Multiplying by side mirrors only x, 0.78 to -0.78, and the half turn keeps the hub cap,
    // modelled towards +x, facing outwards.
    for (const Vec3& wheel : {car::front_wheel, car::rear_wheel}) {
      show(car.add_child("Wheel", wheel * Vec3{side, 1, 1}, {0, side > 0 ? 0.0F : 180.0F, 0}),
           model("car wheel", car::wheel));
    }
  }
  // The car's front is at z 2.25, so the lamp hangs at 2.75, clear of the bodywork.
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

void look(const Ref<Object>& eyes, Vec3 from, Vec3 at) {
  eyes->set_pose({from, look_rotation(at - from)});
}

void wear(Bitmap& picture, const Wear& wear, Random& random) {
  const float half = static_cast<float>(picture.height) / 2;
  const int band = picture.height * 4 / 100;
  const int shift = random.whole(3, 14);
  for (int y = 0; y < picture.height; ++y) {
    const float off_middle = std::abs(static_cast<float>(y) + 0.5F - half) / half;
    // With open at 0.5, a row 0.25 from the middle is fully lit, one at 0.4 keeps 0.6 of its
    // light, and from 0.5 outwards all is black. Without the test for 1, wide open eyes would
    // still darken the outermost rows.
    const float lid = wear.open >= 1 ? 1 : clamp01((wear.open - off_middle) * 6);
    const bool torn = y >= picture.height - band;
    std::uint8_t* row = &picture.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) * 4];
    if (torn) {
      // Goes from right to left because each pixel copies one further left in the same row, which
      // must not be overwritten yet.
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
      // Every fourth byte is alpha and stays as it is.
      if (x % 4 != 3) row[x] = static_cast<std::uint8_t>(static_cast<float>(row[x]) * lid);
    }
  }
}

Bitmap snow(PixelSize size, Random& random, float grey) {
  Bitmap picture{size.width, size.height, colors::black};
  for (int y = 0; y < size.height; ++y) {
    const float line = random.range(0.6F, 1.0F) * grey;
    for (int x = 0; x < size.width; ++x) {
      // With grey and the random value at most 1, this reaches 235, and the 20 added to blue still
      // fits a byte.
      const float value = random.value() * 235 * line;
      std::uint8_t* pixel = &picture.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size.width) + x) * 4];
      pixel[0] = pixel[1] = static_cast<std::uint8_t>(value);
      pixel[2] = static_cast<std::uint8_t>(value + 20 * line);
    }
  }
  return picture;
}

}  // namespace encerrado::art
