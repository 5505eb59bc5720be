#pragma once

#include <functional>
#include <string>
#include <variant>

#include "art/bake/cookbook.h"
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
#include "engine/video/picture_roll.h"
#include "engine/video/video_writer.h"
#include "game/effects/old_screens.h"
#include "scenes/exit/night_lane.h"
#include "scenes/looks.h"

// The night scene that the videos are filmed in, and what films it.
namespace encerrado::art {

inline constexpr PixelSize film_size{320, 240};
inline constexpr int film_rate = 12;

/// The set: the lane and the house, his car, and him.
struct NightSet {
  Ref<Object> eyes;
  Ref<Object> car;
  Ref<Object> him;
  Ref<Animator> his_animator;
  Ref<Light> headlamps;
  Ref<Light> tail_lamps;
};

/// The night lane and the house, his car with its lamps lit, and him, looking at the eyes.
NightSet build_set();
/// What a film of the set is made from: the baked pictures and sounds, and the code of the scenes that it borrows,
/// which the chapters' own fingerprints do not follow.
Fingerprint filmed_from(const Cookbook& book);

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

/// Turns the eyes at `from` to look at `at`.
void look(const Ref<Object>& eyes, Vec3 from, Vec3 at);

/// What a tape and the eyes of the one on it do to a picture.
struct Wear {
  /// How far the eyes are open, from 1 to 0.
  float open = 1;
};

/// The eyelids, closing from above and below, and the band of the tape's head at the foot of the picture.
void wear(Bitmap& picture, const Wear& wear, Random& random);
/// A picture of nothing but the snow of a tape that has run out, its lines torn sideways.
Bitmap snow(PixelSize size, Random& random, float grey);

/// The JPEG quality of a tape's pictures: they are worn already, and drawn small through the tube.
inline constexpr int tape_quality = 85;

/// Films the set, moving it with a director before each picture, who is told the time into the shot and says how far
/// the eyes are open. A worn film has the tape's wear, and may run out. A path that ends in ".roll" is written as a
/// picture roll, without sound; any other as an MP4 file.
class Filming {
public:
  Filming(const std::string& path, PixelSize size, bool worn) : studio_{size}, size_{size}, worn_{worn} {
    if (path.ends_with(".roll")) {
      writer_.emplace<PictureRollWriter>(
          path, PictureRollWriter::Settings{.size = size, .frames_per_second = film_rate, .quality = tape_quality});
    } else {
      writer_.emplace<VideoWriter>(path, VideoWriter::Settings{.size = size, .frames_per_second = film_rate});
    }
  }

  void shoot(float seconds, const std::function<Wear(float)>& direct) {
    for (int frame = 0; frame < frames(seconds); ++frame) {
      const Wear worn = direct(static_cast<float>(frame) / film_rate);
      Bitmap picture = studio_.picture(1.0F / film_rate);
      if (worn_) wear(picture, worn, random_);
      add(picture);
    }
    elapsed_ += seconds;
  }

  /// The tape running out: snow, fading to the black of its end.
  void run_out(float seconds) {
    for (int frame = 0; frame < frames(seconds); ++frame) {
      const float t = static_cast<float>(frame) / film_rate;
      add(snow(size_, random_, 1 - smooth(inverse_lerp(seconds * 0.6F, seconds, t))));
    }
    elapsed_ += seconds;
  }

  float elapsed() const { return elapsed_; }
  /// An MP4 file, with its sound track.
  void finish(Samples sound) {
    std::get<VideoWriter>(writer_).set_sound(std::move(sound));
    finish();
  }
  /// Without sound: a picture roll's is a file of its own beside it.
  void finish() {
    std::visit(
        [](auto& writer) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(writer)>, std::monostate>) writer.close();
        },
        writer_);
  }

private:
  void add(const Bitmap& picture) {
    std::visit(
        [&](auto& writer) {
          if constexpr (!std::is_same_v<std::decay_t<decltype(writer)>, std::monostate>) writer.add(picture);
        },
        writer_);
  }

  static int frames(float seconds) { return static_cast<int>(std::lround(seconds * film_rate)); }

  Studio studio_;
  std::variant<std::monostate, VideoWriter, PictureRollWriter> writer_;
  PixelSize size_;
  bool worn_;
  Random random_{1994};
  float elapsed_ = 0;
};

}  // namespace encerrado::art
