/*
 * Builds the bad ending, in which the player only watches. The passage, the bulb, the man and the
 * hidden captions are set up first, and one timeline then runs them all: it switches the light,
 * moves him, starts his attack, plays the sounds and shows what was hidden. He is moved at the
 * very moments the light returns, so he is never seen to walk. The last step activates the object
 * that leads back to the menu.
 */
#include "scenes/game_over.h"

#include "art/furniture/lamps.h"
#include "art/modelling/model.h"
#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/posing.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "game/menu/scene_helpers.h"
#include "game/text/translated_assets.h"
#include "scenes/looks.h"
#include "scenes/managers.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;

constexpr float width = 2.6F;
constexpr float length = 9;
constexpr float height = 2.5F;
constexpr float eye = 1.62F;

// Where he stands each time the bulb comes back on, metres down the passage.
constexpr float far = 7.2F;
constexpr float nearer = 3.9F;
// Nearer than the bulb, which hangs at 2.6, so at the last look the light is behind him.
constexpr float upon = 0.95F;
// When it comes back on.
constexpr float second_look = 2.1F;
// He is seen here for 0.8 s, until `blackout`.
constexpr float last_look = 3.7F;
constexpr float blackout = 4.5F;
// The caption appears at 5.1 s and takes 1.5 s to fade in, which leaves about 1.9 s to read it.
constexpr float back_to_the_menu = 8.5F;

void passage(art::Modeller m) {
  const float half = width / 2;
  m.with(art::finish::flagstones).block({-half, -0.1F, -0.5F}, {half, 0, length});
  m.with(art::finish::rough_boards.shaded(0.6F)).block({-half, height, -0.5F}, {half, height + 0.1F, length});
  for (const float side : {-1.0F, 1.0F}) {
    m.with(art::finish::brick).block({side * half, 0, -0.5F}, {side * (half + 0.2F), height, length});
  }
  m.with(art::finish::stone).block({-half, 0, length}, {half, height, length + 0.2F});
  m.with(art::finish::brick).block({-half, 0, -0.7F}, {half, height, -0.5F});
}

/// On at first, out for a moment before each of his steps, and out for good after the last.
Curve<float> stuttering(float full) {
  // With `step` a value holds until the next key and then jumps, as a failing bulb does. It is
  // dark from 1.5 to 2.1 s and from 3.2 to 3.7 s. The dim values 0.2 and 0.3 are absolute, not
  // shares of `full`. The keys at 2.6 and 2.7 are fixed, so `second_look` must stay below them and
  // `last_look` above 3.2.
  return {{0, 0, Ease::step},
          {0.35F, full, Ease::step},
          {0.55F, 0.2F, Ease::step},
          {0.7F, full, Ease::step},
          {second_look - 0.6F, 0, Ease::step},
          {second_look, full, Ease::step},
          {2.6F, 0.3F, Ease::step},
          {2.7F, full, Ease::step},
          {last_look - 0.5F, 0, Ease::step},
          {last_look, full * 1.4F, Ease::step},
          {blackout, 0, Ease::step}};
}

}  // namespace

void build_game_over_scene() {
  add_managers();
  set_night_air();
  environment().fog.end = 16;
  environment().stray_light = Color::grey(0.1F);

  art::show(Object::create("Passage"), art::model("game over passage", passage));

  Object& view = Object::create("View").set_position({0, eye, 0});
  // A direction, not a point: from the eyes to a height of 1.45 where he first stands, a little
  // over one degree downwards.
  view.set_rotation(look_rotation(Vec3{0, 1.45F - eye, far}));
  view.add<Camera>().field_of_view = 58;
  view.add<AudioListener>();
  add_normal_look(view);

  Object& bulb = Object::create("Bulb").set_position({0, height, 2.6F});
  art::show(bulb, art::model("game over bulb", [](art::Modeller m) {
              art::bare_bulb(m, {.color = Color::hex(0xFFC890), .intensity = 1.4F, .range = 9});
            }));
  // The light comes with the bulb's model, so it can be found only after the model is shown.
  const Ref light = bulb.get_in_children<Light>();
  light->dynamic = true;

  Object& him = Object::create("Psychopath").set_pose({{0, 0, far}, look_rotation(axis::back)});
  const figure::Figure looks = figure::add_figure(him);
  Animator& animator = him.add<Animator>(AnimatorController{figure::idle(), figure::attack()}.start_in("Idle"));
  figure::add_look_at(him, looks, view).set_enabled(true);
  // One of his lines as the light stutters, in the player's language.
  AudioSource& mouth = him.add_child("Mouth", {0, 1.6F, 0}).add<AudioSource>();
  // The voice comes from him and moves with him: 7.2 metres off at first, and at the end within
  // the 2 metres where it is at its loudest.
  mouth.positional = true;
  mouth.min_distance = 2;
  mouth.max_distance = 20;
  auto& line = mouth.object().add<_random_sound>();
  line.soundsEnglish = load_sounds("voice_en_seen");
  // `soundsSpanish` holds the Russian lines here, whatever its name says.
  line.soundsSpanish = load_sounds("voice_ru_seen");

  Object& canvas = add_canvas("Game over", order::captions).object();
  // Added before the caption on the same canvas, as the caption has to be read over the black.
  Object& curtain = add_curtain(canvas, "Black").object().set_active(false);
  Object& caption = add_label(canvas, {"Game Over", "Конец игры"}, Layout::at(anchor::centre, {0, 0}, {1100, 130}), 84,
                              palette::blood)
                        .object()
                        .set_active(false);
  caption.get<Text>()->style = FontStyle::bold;
  fade_in_when_shown(caption, 1.5F);
  // Shown at the end, it takes the player back to the menu.
  Object& way_back = Object::create("Way back to the menu").set_active(false);
  // The object is switched off before it gets this component, so that it is not active while the
  // scene is being built.
  way_back.add<MenuShange>();

  const Sound step = load_sound("heavy_step_stone_1");
  // The brightness is read once, while the timeline is being made, so the curve is built on the
  // bulb's own 1.4 and the last flash reaches 1.96. Both footsteps, at 1.7 and 3.4 s, fall in the
  // dark, just before he is seen nearer. The key 0.01 s before `second_look` holds him at the far
  // end until the light returns.
  view.add<TimelineDirector>(
          Timeline{}
              .drive(bulb, stuttering(light->intensity), [light](float intensity) { light->intensity = intensity; })
              .position(him, {{second_look - 0.01F, {0, 0, far}, Ease::step},
                              {second_look, {0, 0, nearer}, Ease::step},
                              {last_look, {0, 0, upon}, Ease::step}})
              .play_state(last_look, animator, figure::attack().name())
              .show(curtain, blackout)
              .show(caption, blackout + 0.6F)
              .sound(0.1F, load_sound("suspense_1"), 0.7F)
              .sound(second_look - 0.4F, step, 0.8F)
              .sound(last_look - 0.3F, step, 1)
              .sound(last_look, load_sound("psychopath_scream"), 1)
              .sound(last_look, load_sound("screamer_1"), 0.9F)
              .sound(blackout, load_sound("knife_stab"), 1)
              .sound(blackout + 0.6F, load_sound("sting_bad_ending"), 0.8F)
              .show(way_back, back_to_the_menu))
      .play_on_enable = true;
}

}  // namespace encerrado::scenes
