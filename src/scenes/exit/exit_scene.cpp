/*
 * Builds the escape up the night lane, which runs by itself on two clocks started with the scene.
 * An animation clip on the runner carries the position, the turns of the head and the footsteps,
 * while a timeline on another object fades the curtain and plays the other sounds. Both use the
 * same time for the look back, so that the music answers the glance. The end sign is only prepared
 * here, hidden, and the state component is given the runner and the scene that follows.
 */
#include "scenes/exit/exit_scene.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "game/audio/eventos_audio.h"
#include "game/flow/estado_escena_salida.h"
#include "game/player/ui_canvas.h"
#include "scenes/exit/night_lane.h"
#include "scenes/looks.h"
#include "scenes/managers.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {
namespace {

constexpr float eye = 1.6F;

// The flight, in seconds.
constexpr float looks_back = 2.6F;
// The keys of `flight` lie a little before and after these times, so they must stay in order, more
// than 0.7 s apart, and `slows` must stay below the 9 s at which the run ends.
constexpr float looks_ahead = 4.3F;
constexpr float slows = 6.2F;

/// Up the lane, away from the house: a glance back over the shoulder at its lit windows, then on, slowing at the top.
AnimationClip flight(int takes) {
  const Curve<float> distance{{0, 0},
                              {looks_back, 9, Ease::linear},
                              {looks_ahead, 14.5F, Ease::linear},
                              {slows, 21, Ease::linear},
                              {9, 25, Ease::out}};
  // The curve keeps its own copy of `distance`, since it is used after this function has returned.
  // The bob lowers the eyes by up to 0.08 every 0.37 s, and `effort` takes it away: 1 until 6 s,
  // 0.5 at 7.5 s, 0 from 9 s.
  const Curve<Vec3> running{[distance](float t) {
    const float z = distance(t);
    const float effort = std::clamp((9 - t) / 3, 0.0F, 1.0F);
    const float stride = std::abs(std::sin(t * pi / 0.37F));
    return Vec3{lane_x(z) - 0.3F, eye - 0.08F * stride * effort, z};
  }};
  const Curve<Vec3> looking{{0, {6, 0, 0}},
                            {looks_back - 0.4F, {5, 8, -2}},
                            {looks_back + 0.3F, {2, 160, 3}, Ease::out},
                            {looks_ahead - 0.4F, {1, 166, 2}},
                            {looks_ahead + 0.2F, {3, 6, -2}, Ease::smooth},
                            {slows, {-2, 2, 0}},
                            {9.5F, {-9, -4, 0}, Ease::smooth}};
  AnimationClip clip{"CamaraEscapar"};
  clip.position("", running).rotation("Eyes", looking);
  // Each footfall is the next of the takes, played by the runner's `EventosAudio`.
  int count = 0;
  // The first step, at 0.15 s, falls near the lowest point of the bob at 0.185 s, and both repeat
  // every 0.37 s during the run. The last steps come at 6.44, 7.04 and 7.64 s. With four takes the
  // numbers go 0, 1, 2, 3, 0; `takes` must be at least 1.
  for (float at = 0.15F; at < slows + 1.5F; at += at < slows ? 0.37F : 0.6F, ++count)
    clip.event(at, &EventosAudio::reproducir_audio, count % takes);
  for (float at = 2; at < slows + 3; at += 2) clip.event(at, &EventosAudio::limpiar_fuentes);
  return clip;
}

}  // namespace

void build_exit_scene() {
  add_managers();
  // The fog and stray light below are this scene's own, and are set after the common night air so
  // that it cannot overwrite them.
  set_night_air();
  environment().fog.end = 60;
  environment().stray_light = Color::hex(0x62708E);

  build_night_lane();

  Object& runner = Object::create("Runner").set_position({lane_x(0), eye, 0});
  Object& eyes = runner.add_child("Eyes");
  Camera& camera = eyes.add<Camera>();
  camera.field_of_view = 62;
  eyes.add<AudioListener>();
  // The steps on the lane: a step that falls while the last still sounds gets a source of its own.
  auto& steps = eyes.add<EventosAudio>();
  steps.fuente = eyes.add<AudioSource>();
  steps.audios = load_sounds("step_earth");
  // One volume for each take, as a footstep is asked for by its index.
  steps.volumenes.assign(steps.audios.size(), 0.7F);
  add_normal_look(eyes);
  // The sky hangs from the runner and not from the eyes, or the stars would turn with the head.
  add_night_sky(runner, eye);
  // The clip numbers its steps by how many takes there are, so the sounds must be loaded before it
  // is made.
  runner.add<Animator>(AnimatorController{flight(static_cast<int>(steps.audios.size()))});

  Object& canvas = add_canvas("Exit", order::captions).object();
  UI_Canvas& hud = canvas.add<UI_Canvas>();
  Image& curtain = add_curtain(add_canvas("Fade", order::fade).object(), "Black");
  Text& sign = add_label(canvas, {"You escaped", "Ты сбежал"}, Layout::at(anchor::centre, {0, 30}, {1100, 130}), 84);
  sign.style = FontStyle::bold;
  hud.cartel_fin = sign.object().set_active(false);
  fade_in_when_shown(sign.object(), 2);

  Object& exit = Object::create("Salida");
  AudioSource& wind = exit.add<AudioSource>();
  wind.clip = load_sound("wind");
  wind.loop = true;
  wind.volume = 0.55F;
  wind.play_on_enable = true;
  auto& state = exit.add<EstadoEscenaSalida>();
  state.camara = runner;
  state.next_scene = credits_scene;
  exit.add<TimelineDirector>(Timeline{}
                                 .fade(curtain, {{0, 1}, {1.2F, 0}, {11.2F, 0}, {11.9F, 1}})
                                 .sound(0, load_sound("breathing"), 0.8F)
                                 .sound(looks_back + 0.3F, load_sound("suspense_2"), 0.5F)
                                 .sound(3.6F, load_sound("psychopath_scream"), 0.25F)
                                 .sound(5.2F, load_sound("dog_bark"), 0.3F)
                                 .sound(EstadoEscenaSalida::end_sign_at, load_sound("sting_escape"), 0.8F))
      .play_on_enable = true;
}

}  // namespace encerrado::scenes
