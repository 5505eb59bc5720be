#include "scenes/house/screamers.h"

#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/camera_motion.h"
#include "game/effects/scares.h"
#include "game/effects/screen_flicker.h"
#include "game/house/openables.h"
#include "game/layers.h"
#include "game/psychopath/psicopata.h"
#include "game/scripted/scene_utilities.h"
#include "game/services/achievement_tracker.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;

/// What carries the player's sense of being watched: the apparitions show to it.
constexpr std::string_view apparition_sense = "ggg";
/// What the face-in-the-dark's ray has to meet.
constexpr std::string_view screamer_tag = "Screamer";

// Screamers and apparitions -----------------------------------------------------------------------------------------

std::shared_ptr<Sprite> sprite(std::string_view texture, float height, Vec2 pivot) {
  auto made = std::make_shared<Sprite>(*Sprite::load(fmt::format("textures/{}.png", texture)));
  made->pivot = pivot;
  made->pixels_per_metre = made->size_in_pixels().y / height;
  return made;
}

/// Plays one of the screams where its object is.
AnimationClip::Cue scream_at(float time, float volume) {
  return {time, [scream = load_sounds("screamer"), volume](Object& owner) {
            play_clip_at_point(scream, owner.position(), volume);
          }};
}

/// What the player's eyes go through when something throws itself at them: the view jolts, and the light stutters
/// while it lasts.
struct Jolt {
  Ref<CameraShake> shake;
  Ref<Object> failing_light;
};

/// He is there for an instant, and throws himself at the player with a scream: `state` shows `shown` and moves it
/// `lunge` along its own axes.
AnimationClip lunge_clip(std::string state, std::string shown, Vec3 lunge, float length, const Jolt& jolt) {
  AnimationClip clip{std::move(state)};
  clip.show(shown, 0, length).move(shown, {{0, Vec3{0}}, {length * 0.7F, lunge, Ease::in}});
  const auto [time, call] = scream_at(0, 1);
  return clip.event(time, call)
      .event(length * 0.6F,
             [jolt](Object&) {
               jolt.shake->StartShake();
               set_active(jolt.failing_light, true);
             })
      .event(length + 0.5F, [jolt](Object&) { set_active(jolt.failing_light, false); });
}

/// On the player's camera: the jolt of a screamer, and the glitch that an apparition and the psychopath's own face
/// bring. The glitch is off until one of them wants it.
struct Eyes {
  Jolt jolt;
  Ref<GlitchCamera> glitch;
};

Eyes add_eyes_effects(HouseScene& scene) {
  Object& camera = scene.player.camera->object();
  auto& shake = camera.add<CameraShake>();
  shake.shakeIntensity = 0.07F;
  shake.shakeSpeed = 30;
  shake.shakeDuration = 0.55F;

  auto& glitch = camera.add<GlitchCamera>();
  glitch.lagIntensity = 0.012F;
  glitch.chromaticAberrationIntensity = 0.12F;
  glitch.chromaticAberrationShader = Shader::named("Hidden/ChromaticAberration");
  glitch.set_enabled(false);
  if (scene.psicopata) {
    if (const Ref taps = scene.psicopata->object().get<DorvTapHandler>()) taps->scriptToEnable = glitch;
  }

  // A bulb that is failing: the screen goes dark in stutters.
  Image& dark = add_curtain(scene.hud.canvas->object(), "Failing light", Color::hex(0x020203, 0));
  auto& flicker = dark.object().add<ScreenFlickerAdvanced>();
  flicker.minAlpha = 0.45F;
  flicker.maxAlpha = 0.97F;
  flicker.minWaitTime = 0.02F;
  flicker.maxWaitTime = 0.12F;
  flicker.minFlickerDuration = 0.6F;
  flicker.maxFlickerDuration = 1.1F;
  flicker.flickerSpeed = 18;
  dark.object().set_active(false);
  return {{shake, dark.object()}, glitch};
}

struct Lunge {
  std::string_view room;
  Vec2 zone;  ///< where the player sets it off, x and z
  Vec3 zone_size;
  Vec3 figure;  ///< where he stands, in the world
  float yaw;
  Vec3 lunge;
};

// One of these is there in a run.
const std::array lunges{
    // From the head of the cellar stairs: at their foot, and up them.
    Lunge{"CellarStairs", {5, -6.3F}, {1.8F, 1.2F, 1.2F}, {5, level::cellar, -0.5F}, 180, {0, 2.2F, 3.2F}},
    // In the library, between the window and the reading table.
    Lunge{"Library", {-4.9F, -8.5F}, {1.2F, 1.2F, 1.6F}, {-11.2F, level::ground, -8.6F}, 90, {0, 0, 4.5F}},
    // In the boiler room's far corner.
    Lunge{"BoilerRoom", {7.5F, -13.8F}, {2, 1.2F, 1.4F}, {12.4F, level::cellar, -18.6F}, 320, {0, 0, 4}},
};

Object& add_lunging_figure(Object& parent, House& house, const Lunge& lunge, const Jolt& jolt) {
  Object& scare = parent.add_child(fmt::format("Screamer {}", lunge.room));
  Object& stand = scare.add_child("Stand").set_pose(yawed(lunge.figure, lunge.yaw));
  Object& him = stand.add_child("Figure");
  figure::add_figure(him);
  him.add<Animator>(AnimatorController{figure::idle()}.start_in(figure::idle().name()));
  him.set_active(false);
  auto& animator = stand.add<Animator>(
      AnimatorController{}.state("screamer", lunge_clip("screamer", "Figure", lunge.lunge, 1.1F, jolt)));

  const Pose zone = house.room(lunge.room).at(lunge.zone.x, lunge.zone.y);
  Object& trigger = add_zone(scare, "Step", zone, lunge.zone_size, {0, lunge.zone_size.y / 2, 0});
  trigger.add<screamer>().animator = animator;
  return scare;
}

/// His face, out of the dark at the end of a duct: `state` shows it and throws it at the player.
Object& add_face(Object& parent, const Pose& pose, std::string state, const Jolt& jolt,
                 std::function<void(Object&)> seen = {}) {
  Object& holder = parent.add_child("Face").set_pose(pose);
  Object& face = holder.add_child("Look");
  face.add<SpriteRenderer>(sprite("apparition_face", 0.5F, {0.5F, 0.5F})).flip_x = true;
  face.set_active(false);
  AnimationClip lunge = lunge_clip(state, "Look", {0, 0, 1.1F}, 0.9F, jolt);
  if (seen) lunge.event(0, std::move(seen));
  holder.add<Animator>(AnimatorController{}.state(state, lunge));
  return holder;
}

// One of these is armed in some runs, a few seconds in: where the player crawls.
struct InTheDuct {
  Vec3 face;
  float yaw;
  Vec3 zone;
};

constexpr std::array in_the_ducts{
    InTheDuct{{12.4F, level::upper + 0.62F, -5.45F}, 180, {12.4F, level::upper, -7.3F}},
    InTheDuct{{12.4F, level::upper + 0.62F, -15.4F}, 0, {12.4F, level::upper, -10.4F}},
};

void add_vent_screamers(HouseScene& scene, Object& root, const Jolt& jolt) {
  for (const InTheDuct& duct : in_the_ducts) {
    Object& scare = root.add_child("Vent screamer");
    Object& face = add_face(scare, yawed(duct.face, duct.yaw), "screamer", jolt);
    add_zone(scare, "Crawl", yawed(duct.zone, 0), {1.3F, 1, 1}, {0, 0.5F, 0}).add<screamer>().animator =
        face.get<Animator>();
    scene.setup->dorv_vent.emplace_back(scare);
  }
}

/// At the vent's mouth, at the end of the east corridor: a player who walks into the corridor wakes it, and if they
/// are looking down it then, the face flies at them: an achievement of its own.
void add_face_at_the_vent(HouseScene& scene, Object& root, const Jolt& jolt) {
  Object& scare = root.add_child("Face at the vent");
  scare.add<ClipPlayer>(std::vector{AnimationClip{"Wake"}.show("Watch", 0)});

  Object& watch = scare.add_child("Watch");
  const Vec3 mouth = scene.house.place("VentMouth").position;
  // Whoever looked down the corridor has seen what they should not have.
  auto& seen = watch.add<DontLookAchievementTrigger>();
  Object& face =
      add_face(watch, yawed(mouth + Vec3{0.7F, 0.72F, 0}, 270), "Screamer", jolt, [seen = Ref{seen}](Object&) {
        if (seen) seen->Unlock();
      });
  Object& eyes = face.add_child("Eyes").set_tag(screamer_tag).set_layer(layer::Fantasma);
  eyes.add<BoxCollider>(Vec3{0.6F, 0.6F, 0.05F});
  auto& ray = watch.add<RayScreamer>();
  ray.CameraTransform = scene.player.camera->object();
  ray.Screamer = eyes;
  ray.animator = face.get<Animator>();
  ray.speredi = true;
  watch.set_active(false);

  const Pose entry = scene.house.room("EastCorridor").at(4.6F, -8.5F);
  auto& wake =
      add_zone(scare, "Entry", entry, {0.8F, 1.2F, 2.6F}, {0, 0.6F, 0}).add<TaggedAnimationTrigger>(tag::Jugador);
  wake.AnimationObject = scare;
  wake.AnimationSound = load_sound("vent_air");
  wake.Volume = 0.25F;
}

/// In the inner attic's far corner, past the chalk circle, something keeps its eyes on the plank door. Whoever comes
/// through it into its sight has it thrown at them with a scream, once: a wall or a prop between hides them from it.
void add_watcher_in_the_attic(Object& root, House& house, const Jolt& jolt) {
  constexpr float eyes = 1.45F;
  constexpr float sees_for = 6;
  constexpr float cone = 70;
  Object& scare = root.add_child("Watcher in the attic");
  const Room& attic = house.room("InnerAttic");
  const Vec3 corner = attic.at(4.3F, -15.7F).position;
  const Vec3 door = attic.at(0.2F, -13.5F).position;
  const Vec3 towards = horizontal(door - corner);
  const Pose facing{corner, look_rotation(towards)};
  Object& stand = scare.add_child("Stand").set_pose(facing);
  Object& him = stand.add_child("Figure");
  figure::add_figure(him);
  him.add<Animator>(AnimatorController{figure::idle()}.start_in(figure::idle().name()));
  him.set_active(false);

  auto& sight = stand.add_child("Sight", {0, eyes, 0}).add<FieldOfView>();
  sight.radius = sees_for;
  sight.angle = cone;
  sight.targetMask = layer::Jugador;
  sight.obstructionMask = {layer::Estatico, layer::Techo, layer::PisoAgente, layer::ElementoConColision};
  // It throws itself once; then it has nothing more to look for.
  AnimationClip lunge = lunge_clip("Screamer", "Figure", {0, 0, length(towards) - 0.6F}, 1.1F, jolt);
  lunge.event(0, [eyes = Ref{sight.object()}](Object&) { set_active(eyes, false); });
  sight.animator = stand.add<Animator>(AnimatorController{}.state("Screamer", lunge));
}

/// The height of the eyes of whoever stands there: the apparition turns the player's eyes to meet them.
constexpr float eye_height = 1.7F;
constexpr float figure_height = 1.95F;

struct Doorway {
  Vec3 at;  ///< on the floor, just beyond the opening
  float reach;
};

// Where somebody stands in an opening for a moment, and is gone.
constexpr std::array doorways{
    Doorway{{-2.5F, level::ground, -10.5F}, 2.2F},  // the back passage's arch, from the corridor
    Doorway{{-7.5F, level::ground, -5.5F}, 2.4F},   // the arch between the living room and the library
};

/// While an apparition holds the player's eyes, the view comes apart, and settles back where it was.
void glitch_at_apparition(Object& spot, const Ref<GlitchCamera>& glitch, float lasts) {
  Object& glitching = spot.add_child("Glitch");
  const auto rest = std::make_shared<Vec3>();
  glitching.add<ClipPlayer>(std::vector{AnimationClip{"Glitch"}
                                            .event(0,
                                                   [glitch, rest](Object&) {
                                                     *rest = glitch->object().local_position();
                                                     glitch->set_enabled(true);
                                                   })
                                            .event(lasts, [glitch, rest](Object&) {
                                              glitch->set_enabled(false);
                                              glitch->object().set_local_position(*rest);
                                            })});
  auto& trigger = spot.add<TaggedAnimationTrigger>(apparition_sense);
  trigger.AnimationObject = glitching;
}

void add_apparitions(HouseScene& scene, Object& root, const Ref<GlitchCamera>& glitch) {
  Object& sense = scene.player.body->add_child("Sense of being watched").set_tag(apparition_sense);
  sense.set_layer(layer::Jugador).add<SphereCollider>(0.3F).set_trigger(true);

  for (const Doorway& doorway : doorways) {
    Object& spot =
        root.add_child("Apparition").set_position(doorway.at + Vec3{0, eye_height, 0}).set_layer(layer::Zona);
    spot.add<SphereCollider>(doorway.reach).set_trigger(true);
    spot.add<Body>(Motion::kinematic);
    auto& apparition = spot.add<efs>();
    for (const std::string_view who : {"apparition_figure", "apparition_woman"}) {
      Object& look = spot.add_child(std::string{who});
      auto& drawn = look.add<SpriteRenderer>(sprite(who, figure_height, {0.5F, eye_height / figure_height}),
                                             SpriteRenderer::Lighting::lit);
      drawn.flip_x = true;
      apparition.spr.push_back(drawn);
    }
    apparition.target = scene.player.camera->object();
    apparition.lifeTime = 0.4F;
    glitch_at_apparition(spot, glitch, 1 + apparition.lifeTime);
  }
}

}  // namespace

void add_screamers(HouseScene& scene, Object& root) {
  const Eyes eyes = add_eyes_effects(scene);
  Object& scares = root.add_child("Scares");
  for (const Lunge& lunge : lunges)
    scene.setup->random_screamer.emplace_back(add_lunging_figure(scares, scene.house, lunge, eyes.jolt));
  add_vent_screamers(scene, scares, eyes.jolt);
  add_face_at_the_vent(scene, scares, eyes.jolt);
  add_watcher_in_the_attic(scares, scene.house, eyes.jolt);
  add_apparitions(scene, scares, eyes.glitch);
}

}  // namespace encerrado::scenes
