#include "scenes/house/bad_ending.h"

#include "art/furniture/lamps.h"
#include "art/furniture/seats.h"
#include "art/modelling/model.h"
#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/posing.h"
#include "engine/animation/timeline.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "game/flow/jugador.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/looks.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;

/// In the lair, between the mattress and the stairs. He stands to the west of the chair, with his bed behind him.
constexpr Vec2 chair_spot{1.25F, 0.55F};
constexpr Vec2 his_spot{0.05F, 0.6F};
constexpr float seated_eye = 1.12F;

// When things happen, from the moment the eyelids begin to part.
constexpr float laugh = 3.4F;
constexpr float knife_drawn = 8.2F;
constexpr float stoops = 9.1F;
constexpr float strikes = 10.6F;
constexpr float blow = strikes + 0.75F;

/// A swing that dies away a little, in degrees about its pivot.
Curve<Vec3> swinging(float amplitude, float period) {
  return Curve<Vec3>{[=](float seconds) {
    const float angle = amplitude * std::exp(-seconds / 40) * std::sin(2 * pi * seconds / period + 0.6F);
    return Vec3{angle * 0.35F, 0, angle};
  }};
}

/// The view from the chair: a drugged sway, then the blow.
Curve<Vec3> dazed_view(Vec3 level) {
  return Curve<Vec3>{[=](float seconds) {
    if (seconds >= blow) {
      const float after = std::min(1.0F, (seconds - blow) / 0.35F);
      return level + Vec3{-6 + 38 * after, 10 * after, 24 * after};
    }
    const float drowsy = std::max(0.0F, 1 - seconds / 6);
    return level + Vec3{4 * drowsy + 1.6F * std::sin(seconds * 0.9F), 2.5F * std::sin(seconds * 0.55F),
                        3 * drowsy * std::sin(seconds * 1.7F) + 1.2F * std::sin(seconds * 0.7F)};
  }};
}

}  // namespace

void add_bad_ending(HouseScene& scene) {
  const RoomPlan& lair = *scene.house.room("Lair").plan;
  const float floor = lair.floor;
  const Vec3 seat{chair_spot.x, floor, chair_spot.y};
  const Vec3 feet{his_spot.x, floor, his_spot.y};
  const Quat towards_him = look_rotation(horizontal(feet - seat));

  Object& ending = Object::create("Bad ending").set_active(false);
  art::show(ending.add_child("Chair").set_pose({seat, towards_him}), art::model("chair", art::chair));

  Object& view = ending.add_child("View", seat + axis::up * seated_eye);
  const Vec3 face = feet + axis::up * 1.55F;
  const Vec3 looking = to_euler(look_rotation(face - view.position()));
  Camera& camera = view.add<Camera>();
  camera.depth = 10;  // over the player's own
  camera.field_of_view = 62;
  add_normal_look(view);

  // It hangs from the ceiling just before him, and swings over his head.
  Object& pivot = ending.add_child("Bulb", lerp(seat, feet, 0.7F) + axis::up * lair.height);
  art::show(pivot, art::model("bad ending bulb", [](art::Modeller m) {
              art::bare_bulb(m, {.color = Color::hex(0xFFD09A), .intensity = 1.5F, .range = 6.5F});
            }));

  Object& him = ending.add_child("Psychopath").set_pose({feet, look_rotation(horizontal(seat - feet))});
  const figure::Figure looks = figure::add_figure(him);
  const AnimationClip& fit = figure::variations().front();
  Animator& animator = him.add<Animator>(AnimatorController{figure::idle(), fit, figure::attack()}.start_in("Idle"));
  figure::add_look_at(him, looks, view).set_enabled(true);

  const Vec3 closer = lerp(feet, seat, 0.3F);
  ending
      .add<TimelineDirector>(Timeline{}
                                 .rotation(view, dazed_view(looking))
                                 .rotation(pivot, swinging(24, 2.3F))
                                 .position(him, {{stoops, feet}, {strikes, closer, Ease::out}})
                                 .play_state(laugh, animator, fit.name(), 0.4F)
                                 .play_state(knife_drawn, animator, "Idle", 0.5F)
                                 .play_state(strikes, animator, figure::attack().name(), 0.1F)
                                 .show(view, 0)  // each death hides the death camera
                                 .hide(pivot, blow + 0.05F)
                                 .hide(scene.hud.black_screen, 0, blow + 0.4F)  // the last death left it on
                                 // The title is shown with the ending, and read after the blow.
                                 .fade(*scene.hud.parts->game_over->get<Text>(), {{0, 0}, {blow, 0}, {blow + 2, 1}})
                                 .hide(scene.hud.parts->mano, 0)
                                 .hide(scene.hud.parts->dejar_caer, 0)
                                 .hide(scene.hud.parts->punto, 0)
                                 .sound(0, load_sound("psychopath_breath"), 0.6F)
                                 .sound(0.8F, load_sound("sting_bad_ending"), 0.8F)
                                 .sound(laugh, load_sound("psychopath_laugh"), 0.9F)
                                 .sound(knife_drawn, load_sound("knife_draw"), 0.8F)
                                 .sound(strikes, load_sound("psychopath_scream"), 1)
                                 .sound(strikes + 0.3F, load_sound("knife_swing"), 0.9F)
                                 .sound(blow, load_sound("knife_stab"), 1)
                                 .sound(blow + 0.05F, load_sound("glass_break"), 0.7F)
                                 .sound(blow + 0.6F, load_sound("death"), 0.8F))
      .play_on_enable = true;

  Jugador& player = *scene.player.jugador;
  player.paquete_animacion_final = ending;
  player.camera_die = view;
}

}  // namespace encerrado::scenes
