#include "art/furniture/toys.h"
#include "art/modelling/model.h"
#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/effects/scares.h"
#include "game/house/doors.h"
#include "game/layers.h"
#include "game/player/fp_camera_look.h"
#include "game/psychopath/lip_sync.h"
#include "game/psychopath/psicopata.h"
#include "game/scripted/scene_utilities.h"
#include "game/scripted/scripted_triggers.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;

/// A volume that the player's body sets off, its base on `at`.
Object& add_step(Object& parent, std::string name, Vec3 at, Vec3 size) {
  return add_zone(parent, std::move(name), {at}, size, {0, size.y / 2, 0});
}

/// A figure of him for a moment of its own, which the hunting one knows nothing of.
Object& add_his_figure(Object& parent, std::string name, const Pose& pose) {
  Object& him = parent.add_child(std::move(name)).set_pose(pose);
  figure::add_figure(him);
  return him;
}

/// On all fours, one hand reaching after the other.
AnimationClip crawl() {
  using namespace figure;
  const auto reach = [](float side) {
    return hunched()
        .shifted({0, -0.62F, -0.35F})
        .turned(hips, {62, 0, 0})
        .turned(spine, {18, 4 * side, 0})
        .turned(chest, {6, 6 * side, 0})
        .turned(neck, {-40, 0, 0})
        .turned(head, {-38, -4 * side, 0})
        .with(left_arm, {-78 - 14 * side, 0, -8})
        .with(right_arm, {-78 + 14 * side, 0, 8})
        .stepped(-1, {0, 0.1F, -0.75F - 0.12F * side}, {-70, 0, 0})
        .stepped(1, {0, 0.1F, -0.75F + 0.12F * side}, {-70, 0, 0})
        .mouth(0.4F);
  };
  return record("Crawl", 1.2F, through({{0, reach(-1)}, {0.6F, reach(1)}, {1.2F, reach(-1)}})).looping();
}

// A face at the window ---------------------------------------------------------------------------------------------

/// Out on the landing, the player's eyes are turned to the window: he stands at it with his back to the room, turns
/// his head to the player, and is not there.
void add_face_at_the_window(HouseScene& scene, Object& root) {
  Object& moment = root.add_child("Face at the window");
  const Vec3 at_window =
      scene.house.place("LandingWindow").position * Vec3{1, 0, 1} + Vec3{0.35F, level::upper, -0.45F};
  Object& him = add_his_figure(moment, "Watcher", yawed(at_window, 0));
  him.add<Animator>(AnimatorController{figure::idle()}.start_in(figure::idle().name()));
  Object& face = him.add_child("Face", {0, 1.55F, 0});
  him.set_active(false);

  auto& director =
      moment.add<TimelineDirector>(Timeline{}
                                       .show(him, 0, 4.2F)
                                       .rotation(him, {{0, Vec3{0}}, {2, Vec3{0}}, {3, Vec3{0, 150, 0}, Ease::out}})
                                       .sound(0, load_sound("psychopath_breath"), 0.6F)
                                       .sound(3, load_sound("suspense_1"), 0.8F));

  auto& turn = add_step(moment, "Landing", scene.house.room("Landing").at(-0.8F, -0.6F).position, {1.6F, 1.5F, 3.2F})
                   .add<CameraSequenceTrigger>();
  turn.mainCamera = scene.player.camera->object();
  turn.cameraController = scene.player.look;
  turn.lookTarget = face;
  turn.rotationSpeed = 1.5F;
  turn.returnDelay = 1;
  turn.timelineDirector = director;
}

// The doll that turns ------------------------------------------------------------------------------------------------

/// At the west corridor's end a doll sits with its back to the player. Once he has looked at it, it turns its head
/// round, whether he goes on looking or not.
void add_turning_doll(HouseScene& scene, Object& root) {
  Object& moment = root.add_child("Turning doll");
  // In the rocking chair, facing as it does.
  const Pose seat = scene.house.room("WestCorridor").at(-10.1F, -8.2F, 250, 0.42F);
  Object& doll = moment.add_child("Doll").set_pose(seat).set_layer(layer::EstaticoLigeroAlSonido);
  Object& turning = doll.add_child("Turning");
  art::show(turning, art::model("Moment doll", art::doll));
  turning.set_local_scale(Vec3{1.6F});
  doll.add<SphereCollider>(0.3F, Vec3{0, 0.3F, 0});
  doll.add<TimelineDirector>(Timeline{}
                                 .rotation(turning, {{0, Vec3{0}}, {0.6F, Vec3{0, 8, 0}}, {4, Vec3{0, 175, 0}}})
                                 .sound(0, load_sound("floor_creak_1"), 0.35F)
                                 .sound(3.8F, load_sound("whispers"), 0.45F));

  auto& gaze = moment.add<RaycastTimelineActivator>();
  gaze.rayDistance = 9;
  gaze.raycastLayerMask = layer::EstaticoLigeroAlSonido;
  gaze.blockLayerMask = {layer::Estatico, layer::Techo, layer::PisoAgente};
  gaze.maxAngle = 20;
  gaze.objectsWithTimelineList = {doll};
}

// In the vent ----------------------------------------------------------------------------------------------------

/// A player who crawls into the duct meets him crawling towards them out of the dark at its far end. He stops, stares,
/// turns and goes back the way he came, and drops down the chute with a clang.
void add_crawler_in_the_vent(HouseScene& scene, Object& root) {
  Object& moment = root.add_child("Crawler in the vent");
  const float duct = level::upper;
  const float z = scene.house.room("Vent").floor_point().z;
  Object& him = add_his_figure(moment, "Crawler", yawed({13, duct, z}, 270));
  const AnimationClip still = figure::idle();
  auto& animator = him.add<Animator>(AnimatorController{}
                                         .state("Still", still)
                                         .state("Crawl", crawl())
                                         .start_in("Still")
                                         .transition("Still", "Crawl", {when::trigger("DorvInVentilation")}, 0.2F));

  // Out of the far end, towards the player, and back; z is the duct's.
  Refs<Object> path;
  for (const float x : {11.2F, 12.9F}) path.emplace_back(moment.add_child("Path point", {x, duct, z}));
  // Once he is back at the far end he drops down the chute.
  him.add<ClipPlayer>(std::vector{AnimationClip{"Down the chute"}.event(4, [](Object& crawler) {
    play_clip_at_point(load_sound("drop_metal_1"), crawler.position(), 0.7F);
    crawler.set_active(false);
  })});

  Object& step = add_step(moment, "Into the duct", {9.3F, duct, z}, {0.8F, 1.3F, 1.6F});
  auto& moves = step.add<TriggeredMovement>();
  moves.objectToMove = him;
  moves.points = std::move(path);
  moves.speed = 1.1F;
  moves.animator = animator;
  moves.smoothTurn = {false, true};
  auto& noise = step.add<TriggerAnimation>();
  noise.AnimationObject = him;
  noise.AnimationSound = load_sound("vent_crawl");
  noise.Volume = 0.8F;
}

// Someone on the corridor -------------------------------------------------------------------------------------------

/// From the hall's arch the player sees somebody step out of the cellar stairs and into the service lift.
void add_passer_by(HouseScene& scene, Object& root) {
  Object& moment = root.add_child("Passer-by");
  const Vec3 out_of = scene.house.place("CellarStairs").position + Vec3{0, 0, -0.3F};
  const Vec3 into = scene.house.place("ServiceLiftLower").position + Vec3{0, 0, -0.1F};
  Object& him = add_his_figure(moment, "Passer-by figure", yawed(out_of, 90));
  Animator& animator = him.add<Animator>(AnimatorController{}.state("Walk", figure::walk(), 3));
  him.set_active(false);
  auto& director = moment.add<TimelineDirector>(
      Timeline{}
          .show(him, 0, 2.6F)
          .position(him,
                    {{0, out_of}, {1.2F, lerp(out_of, into, 0.5F) + Vec3{0, 0, -0.8F}}, {2.6F, into, Ease::linear}})
          .rotation(him, {{0, Vec3{0, 150, 0}}, {1.2F, Vec3{0, 60, 0}}})
          .play_state(0, animator, "Walk")
          .sound(0.3F, load_sound("floor_creak_2"), 0.6F));
  auto& clear_up = moment.add<RemoveOnFinishWithPublicObjectReference>();
  clear_up.playableDirector = director;
  clear_up.objectToDelete = him;

  // The volume goes once it is entered, and the activator, which follows the pause, stays: the volume is its body's.
  Object& watch = moment.add_child("Hall arch watch");
  watch.add<Body>(Motion::kinematic);
  Object& step = add_step(watch, "Hall arch", {-0.5F, level::ground, -7.6F}, {2.2F, 1.5F, 1});
  auto& plays = watch.add<TimelineActivator>();
  plays.timeline = director;
  plays.Trigger = step;
}

// In the loft's corner ---------------------------------------------------------------------------------------------

/// In the loft's darkest corner, behind the shrouded furniture, he stands breathing. A player who goes up to him is
/// killed; one who keeps away hears him and is let be.
void add_sleeper_in_the_loft(HouseScene& scene, Object& root) {
  Object& moment = root.add_child("Standing in the loft");
  const Room& loft = scene.house.room("Loft");
  const Pose corner = loft.at(-11.55F, -16.45F, 30);
  Object& him = add_his_figure(moment, "Loft figure", corner);
  Animator& animator =
      him.add<Animator>(AnimatorController{figure::idle(), figure::attack()}.start_in(figure::idle().name()));
  AudioSource& breath = add_speaker(him.add_child("Breath", {0, 1.6F, 0}), 0.6F, 7);
  breath.clip = load_sound("psychopath_breath");
  breath.loop = breath.play_on_enable = true;
  // His jaw works, slack and slow, with every breath.
  auto& mouth = him.add<AnimacionPorAudio>();
  mouth.audioSource = breath;
  mouth.renderersToAnimate = {him.get_in_children<SkinnedMeshRenderer>()};
  mouth.configuraciones = {{.nombre = "Jaw", .valorMinimo = 10, .valorMaximo = 55}};
  mouth.velocidadAnimacion = 80;
  mouth.intervaloCambioMin = 0.35F;
  mouth.intervaloCambioMax = 0.8F;

  auto& waiting = moment.add<TimelineDirector>(Timeline{}.play_state(0, animator, figure::idle().name()).lasts(1));
  waiting.play_on_enable = true;

  auto& strike = add_step(moment, "Too close", corner.position, {1.3F, 1.5F, 1.1F}).add<TimelineTrigger>();
  strike.timeline = waiting;
  strike.enemy = scene.psicopata;
  strike.otherAnimator = animator;
  strike.otherAnimationName = figure::attack().name();
  strike.objectToDestroy = him;
}

// The nursery's door ------------------------------------------------------------------------------------------------

/// Halfway into the nursery the door slams behind the player, and the doll on the chest of drawers has turned to face
/// them.
void add_slamming_door(HouseScene& scene, Object& root) {
  Object& moment = root.add_child("Slamming door");
  const Room& nursery = scene.house.room("Nursery");
  Object& doll = moment.add_child("Watching doll").set_pose(nursery.spot("chest of drawers"));
  art::show(doll, art::model("Moment doll", art::doll));

  const HungDoor& door = scene.house.door("Nursery");
  auto& slam = add_step(moment, "Into the nursery", nursery.at(-4.4F, -12.6F).position, {2.2F, 1.5F, 1.4F})
                   .add<TriggerAnimationScript>();
  slam.targetObject = doll;
  slam.targetPoint = scene.player.body;
  slam.onTriggerEvent.add([puerta = door.leaf->get<Puerta>(), at = door.hinge]() {
    if (puerta && puerta->esta_abierta) puerta->accion_general();
    if (at) play_clip_at_point(load_sound("door_slam"), at->position(), 1);
  });
}

// The blood that moves you ------------------------------------------------------------------------------------------

/// Whoever steps in the blood by the bathtub stands in the middle of the library, downstairs. It takes them one way
/// alone: the arrival sends nobody back.
void add_blood_that_moves_you(HouseScene& scene, Object& root) {
  Object& moment = root.add_child("Blood that moves you");
  constexpr Vec3 body_above_feet{0, 1, 0};
  Teleporter& pool = add_step(moment, "Blood by the bathtub", scene.house.room("Bathroom").at(-9.5F, -5.1F).position,
                              {0.7F, 0.4F, 0.7F})
                         .add<Teleporter>();
  const Vec3 library = scene.house.room("Library").floor_point();
  pool.destination =
      add_zone(moment, "In the library", {library + body_above_feet}, {0.6F, 1.8F, 0.6F}).add<Teleporter>();
}

// The music box --------------------------------------------------------------------------------------------------

/// Whoever comes into the nursery, the player or he, sets the dolls' house's music box going; it winds down halfway
/// through its tune. Heard from the corridor, it tells where he is.
void add_music_box(HouseScene& scene, Object& root) {
  constexpr float plays_for = 12;
  const Room& nursery = scene.house.room("Nursery");
  Object& tune = root.add_child("Music box", nursery.on_wall(Side::south, -2.5F, 0.9F).position);
  AudioSource& box = add_speaker(tune, 0.8F, 16);
  box.clip = load_sound("music_box");
  box.play_on_enable = true;
  tune.set_active(false);

  const Bounds room = nursery.bounds();
  Object& doorway = add_zone(root, "Nursery's music box", {room.centre()}, room.size() - Vec3{0.6F, 0, 0.6F});
  doorway.add<TimedObjectActivator>();
  doorway.add<TriggerObjectActivator>().triggerActions = {{tune, TimedObjectActivator::Action::Activate, 0},
                                                          {tune, TimedObjectActivator::Action::Deactivate, plays_for}};
}

// Behind the tomb -----------------------------------------------------------------------------------------------

/// The first time the player squeezes through the fissure into the ossuary, somebody breathes behind the tomb, rises
/// from behind it with a scream and is gone before the candles have stopped shaking.
void add_riser_behind_the_tomb(HouseScene& scene, Object& root) {
  Object& moment = root.add_child("Behind the tomb");
  const Room& ossuary = scene.house.room("Ossuary");
  const Vec3 behind = ossuary.at(1.25F, -18).position;
  Object& him = add_his_figure(moment, "Riser", yawed(behind, 90));
  Animator& animator = him.add<Animator>(AnimatorController{figure::idle()});
  him.set_active(false);
  AudioSource& voice = add_speaker(moment.add_child("Voice", behind + Vec3{0, 1.4F, 0}), 1, 14);
  const Sounds screams = load_sounds("screamer");
  moment.add<TimelineDirector>(Timeline{}
                                   .sound(0, load_sound("psychopath_breath"), 0.7F, voice)
                                   .show(him, 1.1F, 2.5F)
                                   .position(him, {{1.1F, behind + Vec3{0, -1.3F, 0}}, {1.45F, behind, Ease::out}})
                                   .play_state(1.1F, animator, figure::idle().name())
                                   .sound(1.15F, screams.front(), 1, voice)
                                   .lasts(3));
  auto& scream = moment.add<RayScream>();

  // Just past the fissure, where the squeeze ends.
  const Vec3 inside = ossuary.at(5.3F, -18).position;
  add_step(moment, "Out of the fissure", inside, {0.9F, 1.6F, 1.4F})
      .add<TriggerEvent>()
      .triggerEvent.add([scream = Ref{scream}] {
        if (scream) scream->ActivateTimeline();
      });
}

}  // namespace

void add_moments(HouseScene& scene) {
  Object& root = Object::create("Moments");
  add_face_at_the_window(scene, root);
  add_turning_doll(scene, root);
  add_crawler_in_the_vent(scene, root);
  add_passer_by(scene, root);
  add_sleeper_in_the_loft(scene, root);
  add_slamming_door(scene, root);
  add_blood_that_moves_you(scene, root);
  add_music_box(scene, root);
  add_riser_behind_the_tomb(scene, root);
}

}  // namespace encerrado::scenes
