/*
 * Builds a short closing scene that plays by itself: a foggy clearing with a grave, a camera that
 * walks up to it, two captions and a curtain. The static models and lights are set up first, then
 * a single timeline on the camera's object moves the view, fades the words and the curtain, plays
 * the bells and signals the change of scene. The times come mostly from one set of beats, so that
 * picture, text and sound stay in step.
 */
#include "scenes/bonus/bonus_scene.h"

#include "art/furniture/garden.h"
#include "art/furniture/lamps.h"
#include "art/modelling/model.h"
#include "art/psychopath/weapons.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/looks.h"
#include "scenes/managers.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {
namespace {

using art::Modeller;
namespace finish = art::finish;

constexpr Color dawn_haze = Color::hex(0x5E6A80);
constexpr float eye = 1.6F;

/// When things happen, in seconds.
struct Beats {
  // The beats must keep their order. The captions are gone 1 s after `fades`, at 20.5, and the
  // curtain is black 1.5 s after it, at 21, so `to_the_credits` must stay more than 1.5 s behind
  // `fades` or the cut is seen.
  float first_words = 6.5F;
  float second_words = 12.5F;
  float fades = 19.5F;
  float to_the_credits = 21.5F;
};
constexpr Beats beat;

/// A clearing of trodden earth in dry grass, with the wood standing round it.
void clearing(Modeller m) {
  m.with(finish::grass.shaded(0.55F)).block({-30, -0.2F, -30}, {30, 0, 30});
  // For u and v from 0 to 1 this covers 9 by 9 metres round the origin, with a ripple that keeps
  // the height between -0.005 and 0.025.
  m.with(finish::earth.shaded(0.7F)).sheet(12, 12, [](float u, float v) {
    const Vec2 at{(u - 0.5F) * 9, (v - 0.5F) * 9};
    return Vec3{at.x, 0.01F + 0.015F * std::sin(at.x * 2.1F) * std::cos(at.y * 1.7F), -at.y};
  });
  for (int i = 0; i < 40; ++i) {
    // Each tree stands 27 degrees on from the last (11, 38, 65...), so 40 trees go round three
    // times without sharing an angle.
    const float angle = static_cast<float>(i) * 360 / 40 * 3 + 11;
    // From 8 metres out to 24 (i = 14 gives 8 + 14 + 2): inside the 30 metres of grass, and clear
    // of the camera, which starts about 6.5 metres from the middle.
    const float reach = 8 + static_cast<float>(i % 5) * 3.5F + static_cast<float>(i % 3);
    art::dead_tree(m.at({reach * std::sin(radians(angle)), 0, reach * std::cos(radians(angle))}, {0, angle * 3, 0}),
                   5.5F + static_cast<float>(i % 3));
  }
  art::weeds(m.at({-2.5F, 0, 1}), 10, 1.6F);
  art::weeds(m.at({2.8F, 0, -0.5F}), 8, 1.4F);
}

/// Her grave: a long mound, a cross of two boards with her ring hung on it, his knife driven into the earth before
/// it, and candles.
void her_grave(Modeller m) {
  // The ball is squashed into a mound 0.9 wide and 1.9 long, and its lower half lies under the
  // ground.
  m.with(finish::earth.shaded(0.6F)).at({0, 0, 1}).scaled({0.45F, 0.16F, 0.95F}).ball({0, 0, 0}, 1, 10);
  const Modeller board = m.with(finish::rough_boards.shaded(0.6F));
  board.at({0, 0, -0.05F}, {0, 0, -3}).block({-0.05F, 0, -0.03F}, {0.05F, 1.3F, 0.03F}, 0.006F);
  board.at({0, 1.0F, -0.02F}, {0, 0, 4}).block({-0.34F, -0.045F, -0.03F}, {0.34F, 0.045F, 0.03F}, 0.006F);
  const Modeller ring = m.at({0.05F, 0.9F, 0.035F}, {90, 0, 0});
  ring.with(finish::brass).ring(0.03F, 0.006F, 16, 6);
  ring.with(finish::glass.tinted(0x9C1828)).ball({0, -0.034F, 0}, 0.007F, 6);
  // The thread starts at the top of the ring, 0.9 + 0.03 = 0.93, and ends at the height of the
  // cross board.
  m.with(finish::cloth.tinted(0xB8B0A0)).rod({0.05F, 0.93F, 0.03F}, {0.05F, 1.0F, 0.02F}, 0.002F);
  art::psychopath::knife(m.at({0.12F, 0.42F, 0.75F}, {78, 20, 8}));
  art::candles(m.at({-0.45F, 0, 0.1F}), 3);
  art::candles(m.at({0.5F, 0, 1.9F}), 2);
}

/// The slow walk up to the grave, and the look down at it.
Timeline approach(const Ref<Object>& view, Vec3 grave) {
  const Vec3 from = grave + Vec3{0.6F, eye, 6.5F};
  const Vec3 to = grave + Vec3{0.15F, eye - 0.2F, 2.3F};
  const auto looking_at = [](Vec3 eye_at, Vec3 target) { return to_euler(look_rotation(target - eye_at)); };
  // The view turns between three fixed directions; it does not track a target. The middle one is
  // reckoned from three quarters of the way, an estimate of where the eased walk has got to at
  // 12.5 s of 19.5, so it needs another look if the beats or the easing change.
  return Timeline{}
      .position(view, {{0, from}, {beat.fades, to, Ease::out}})
      .rotation(view,
                {{0, looking_at(from, grave + Vec3{0, 1, 0})},
                 {beat.second_words, looking_at(lerp(from, to, 0.75F), grave + Vec3{0, 0.7F, 0.2F}), Ease::smooth},
                 {beat.fades, looking_at(to, grave + Vec3{0, 0.5F, 0.6F}), Ease::smooth}});
}

Text& add_words(Object& canvas, const Words& words, float height) {
  Text& text = add_label(canvas, words, Layout::at(anchor::bottom, {0, height}, {1400, 60}), 36);
  text.set_alpha(0);
  return text;
}

}  // namespace

void build_bonus_scene() {
  add_managers();
  environment().fog = {.enabled = true, .color = dawn_haze, .start = 3, .end = 26};
  environment().stray_light = Color::hex(0x8894AC);

  Object& place = Object::create("Clearing");
  art::show(place, art::model("bonus clearing", clearing));
  const Vec3 grave{0, 0, 0};
  art::show(place.add_child("Her grave", grave), art::model("bonus grave", her_grave));
  // The sun not yet up behind the wood, and the cold of the sky.
  Light& sun = place.add_child("Dawn", {0, 0, 0}, {12, -150, 0}).add<Light>(Color::hex(0xFFB080), 1.2F, 100.0F);
  sun.kind = Light::Kind::directional;
  place.add_child("Sky", {-3, 6, 4}).add<Light>(Color::hex(0x8CA0C8), 0.8F, 20.0F);
  // This reaches just the lights already under `place`, so it has to follow the last of them.
  for (const Ref<Light>& light : place.get_all_in_children<Light>()) light->dynamic = true;

  Object& view = Object::create("View");
  Camera& camera = view.add<Camera>();
  camera.field_of_view = 55;
  view.add<AudioListener>();
  add_normal_look(view).colorGrading = {.enabled = true, .exposure = 0.2F, .saturation = 0.8F};
  camera.background = dawn_haze;  // the sky, which the haze of the wood beat.fades into
  Object& music = view.add_child("Music");
  add_music(music, "music_box", 0.35F);
  add_music(view.add_child("Wind"), "wind", 0.4F);

  Object& canvas = add_canvas("Bonus", order::captions).object();
  Text& first = add_words(canvas,
                          {"You brought her ring home, and laid his knife beside her.",
                           "Ты вернул ей кольцо и положил его нож рядом с ней."},
                          150);
  // The boxes are 60 high and sit at 150 and 90, so the two lines stack without touching while
  // both are shown.
  Text& second =
      add_words(canvas, {"The house behind you is quiet at last.", "Дом за твоей спиной наконец затих."}, 90);
  Image& curtain = add_curtain(add_canvas("Fade", order::fade).object(), "Black");

  Timeline timeline = approach(view, grave);
  view.add<TimelineDirector>(
          std::move(timeline)
              .fade(curtain, {{0, 1}, {2.5F, 0}, {beat.fades, 0}, {beat.fades + 1.5F, 1}})
              .fade(first, {{beat.first_words, 0}, {beat.first_words + 1.5F, 1}, {beat.fades, 1}, {beat.fades + 1, 0}})
              .fade(second,
                    {{beat.second_words, 0}, {beat.second_words + 1.5F, 1}, {beat.fades, 1}, {beat.fades + 1, 0}})
              .sound(0.5F, load_sound("bells"), 0.35F)
              .sound(beat.second_words + 1, load_sound("day_bell"), 0.3F)
              .signal(beat.to_the_credits, way_to(view, credits_scene)))
      .play_on_enable = true;
}

}  // namespace encerrado::scenes
