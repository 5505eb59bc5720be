#include "scenes/house/hunt.h"

#include "art/furniture/clutter.h"
#include "art/furniture/horrors.h"
#include "art/furniture/ornaments.h"
#include "art/furniture/scares.h"
#include "art/furniture/seats.h"
#include "art/furniture/tables.h"
#include "art/modelling/model.h"
#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/effects/camera_motion.h"
#include "game/effects/scares.h"
#include "game/effects/screen_flicker.h"
#include "game/flow/estado_escena.h"
#include "game/flow/jugador.h"
#include "game/house/camara_de_vigilancia.h"
#include "game/house/doors.h"
#include "game/house/openables.h"
#include "game/house/passages.h"
#include "game/layers.h"
#include "game/psychopath/cues.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/noise_props.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/psychopath/zones.h"
#include "game/scripted/scene_utilities.h"
#include "game/services/achievement_tracker.h"
#include "game/tags.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;

/// What carries the player's sense of being watched: the apparitions show to it.
constexpr std::string_view apparition_sense = "ggg";
/// What the face-in-the-dark's ray has to meet.
constexpr std::string_view screamer_tag = "Screamer";
/// What the player pushes along by walking into it.
constexpr std::string_view pushed_tag = "Cardboard";

/// His patrol, where he is in the house.
Ref<EstadoPatrulla> his_patrol(const HouseScene& scene) {
  return scene.psicopata ? scene.psicopata->object().get<EstadoPatrulla>() : Ref<EstadoPatrulla>{};
}

// Creaking boards -----------------------------------------------------------------------------------------------

struct Boards {
  std::string_view room;
  Vec2 at;    ///< x and z
  Vec2 size;  ///< across the boards, and along them
  float yaw;
};

// Where a landing, a corridor or the head of a flight is walked over.
constexpr std::array creaking{
    Boards{"Landing", {3, -7.7F}, {1.6F, 0.9F}, 90},      // the head of the hall's stairs
    Boards{"Landing", {-3.2F, -1.2F}, {0.96F, 1.2F}, 0},  // outside the bedroom
    Boards{"Landing", {-3.1F, -8.5F}, {0.96F, 1.5F}, 0},  // before the west corridor
    Boards{"WestCorridor", {-8, -8.6F}, {0.96F, 1.4F}, 90}, Boards{"EastCorridor", {6.4F, -8.4F}, {0.96F, 1.3F}, 90},
    Boards{"CellarStairs", {5, -6.55F}, {1.28F, 0.8F}, 90},  // the head of the cellar stairs
    Boards{"Corridor", {5.1F, -8.1F}, {0.96F, 1.2F}, 90},
};
// On the hardest difficulty alone.
constexpr std::array creaking_hardest{
    Boards{"Landing", {-0.6F, -8.7F}, {0.96F, 1.4F}, 90},
    Boards{"Corridor", {0.8F, -8.5F}, {0.96F, 1.3F}, 90},
    Boards{"BoxRoom", {-8.8F, -11}, {0.8F, 1}, 0},
};

void lay_boards(Object& parent, House& house, const Boards& boards) {
  const Pose pose = house.room(boards.room).at(boards.at.x, boards.at.y, boards.yaw);
  Object& patch = add_zone(parent, fmt::format("Creaking boards {}", boards.room), pose,
                           {boards.size.x, 0.5F, boards.size.y}, {0, 0.25F, 0});
  const Vec2 size = boards.size;
  art::show(patch, art::model(fmt::format("Loose boards {}x{}", size.x, size.y),
                              [size](art::Modeller m) { art::loose_boards(m, size); }));
  patch.add<PisoCrujiente>();
}

void add_creaking_floors(HouseScene& scene, Object& root) {
  Object& usual = root.add_child("Creaking floors");
  for (const Boards& boards : creaking) lay_boards(usual, scene.house, boards);
  Object& hardest = root.add_child("Creaking floors of the hardest");
  for (const Boards& boards : creaking_hardest) lay_boards(hardest, scene.house, boards);
  scene.setup->PisoCrujiente = usual;
  scene.setup->CreakExtream = hardest;
}

// Things that fall and clatter ----------------------------------------------------------------------------------

/// Before a wall or a table: where a passing player brushes it.
void add_reach(Object& prop, Vec3 size, Vec3 centre) {
  prop.add_child("Reach").set_layer(layer::Zona).add<BoxCollider>(size, centre).set_trigger(true);
}

struct Picture {
  std::string_view room;
  Side wall;
  float along;
  float height;
  std::string_view texture;
  Vec2 size;
};

constexpr std::array pictures{
    Picture{"Landing", Side::south, -3.1F, 1.55F, "portrait_mother", {0.42F, 0.56F}},
    Picture{"WestCorridor", Side::north, -10.3F, 1.7F, "portrait_child", {0.42F, 0.52F}},
    Picture{"EastCorridor", Side::south, 4.75F, 1.65F, "portrait_father", {0.4F, 0.52F}},
};

void hang_falling_picture(Object& parent, House& house, const Picture& picture) {
  // A hair off the wall, so that it meets nothing until it reaches the floor.
  const Pose nail = house.room(picture.room).on_wall(picture.wall, picture.along, picture.height);
  Object& frame = parent.add_child(fmt::format("Falling picture {}", picture.room))
                      .set_pose(offset(nail, {0, 0, 0.012F}))
                      .set_layer(layer::CuerpoFisico);
  const Vec2 size = picture.size;
  const std::string_view texture = picture.texture;
  art::show(frame, art::model(fmt::format("Loose picture {}", texture), [size, texture](art::Modeller m) {
              art::framed(m.with(art::finish::brass.shaded(0.7F)), texture, size);
            }));
  frame.add<BoxCollider>(Vec3{size + 0.12F, 0.045F}, Vec3{0, 0, 0.045F});
  frame.add<Body>(Motion::kinematic, 0.8F).bounce = 0.05F;
  add_reach(frame, {1.6F, 1.6F, 1.3F}, {0, 0.8F - picture.height, 0.75F});
  // Long enough on the floor that a player who has hidden from its noise can come back past it before it falls again.
  frame.add<PickDrop>()._time = 180;
}

struct Perch {
  std::string_view room;
  Side wall;
  float along;
  float height;
  float out;  ///< from the wall
  art::Design design;
};

void perch_unstable(Object& parent, House& house, const Perch& perch, std::string_view name, Vec3 box) {
  const Pose pose = house.room(perch.room).on_wall(perch.wall, perch.along, perch.height);
  Object& thing =
      parent.add_child(std::string{name}).set_pose(offset(pose, {0, 0.002F, perch.out})).set_layer(layer::CuerpoFisico);
  art::show(thing, art::model(name, perch.design));
  thing.add<BoxCollider>(box, Vec3{0, box.y / 2, 0});
  thing.add<Body>(Motion::kinematic, 0.6F).bounce = 0.2F;
  add_reach(thing, {1.4F, 1.6F, 1}, {0, 0.8F - perch.height, 0.5F});
  thing.add<Inestable>();
}

void push_box_of_tins(Object& parent, House& house, std::string_view room, Vec2 at, float yaw) {
  Object& box = parent.add_child(fmt::format("Box of tins {}", room))
                    .set_pose(house.room(room).at(at.x, at.y, yaw))
                    .set_tag(pushed_tag);
  art::show(box, art::model("Box of tins", art::box_of_tins));
  constexpr Vec3 size = art::box_of_tins_size;
  box.add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
  auto& body = box.add<Body>(Motion::dynamic, 4);
  body.friction = 0.9F;
  body.linear_damping = 0.6F;
  auto& clatter = box.add<ImpactSound>();
  clatter.impactSound = add_speaker(box, 0.85F, 22);
  clatter.impactSound->clip = load_sound("drop_metal_1");
}

void add_falling_things(HouseScene& scene, Object& root) {
  Object& things = root.add_child("Falling things");
  for (const Picture& picture : pictures) hang_falling_picture(things, scene.house, picture);
  perch_unstable(things, scene.house, {"WestCorridor", Side::north, -8.05F, art::table_height, 0.26F, art::jug},
                 "Unstable jug", {0.17F, 0.26F, 0.17F});
  perch_unstable(things, scene.house, {"Landing", Side::south, 3.35F, art::table_height, 0.27F, art::vase},
                 "Unstable vase", {0.2F, 0.4F, 0.2F});
  push_box_of_tins(things, scene.house, "WestCorridor", {-9.6F, -9.35F}, 8);
  push_box_of_tins(things, scene.house, "Tunnel", {0.4F, -9.4F}, -5);
}

// The harder runs' traps -------------------------------------------------------------------------------------------

struct Leaning {
  std::string_view room;
  Side wall;
  float along;
};

// Where a crowbar of his may stand by the wall, on the harder runs: brushed past, it falls with a clang.
constexpr std::array crowbars{
    Leaning{"Corridor", Side::north, 3.55F},
    Leaning{"WestCorridor", Side::north, -5},
    Leaning{"Tunnel", Side::south, 3.9F},
};

void lean_crowbar(Object& parent, House& house, const Leaning& place, Refs<Object>& copies) {
  const Pose wall = house.room(place.room).on_wall(place.wall, place.along);
  // Stood on its claw by the wall and tipping a little out from it: it stays until it is brushed, and then goes over.
  constexpr float tip = 12;
  Object& bar = parent.add_child(fmt::format("Crowbar {}", place.room))
                    .set_pose(offset(wall, {0, 0.002F, 0.06F}, {tip, 0, 0}))
                    .set_layer(layer::CuerpoFisico);
  art::show(bar, art::model("Crowbar", art::crowbar));
  bar.add<BoxCollider>(Vec3{0.05F, art::crowbar_length, 0.05F}, Vec3{0, art::crowbar_length / 2, 0.02F});
  bar.add<Body>(Motion::kinematic, 1.6F).bounce = 0.1F;
  add_reach(bar, {1.4F, 1.6F, 1}, {0, 0.8F, 0.5F});
  bar.add<Inestable>();
  copies.emplace_back(bar);
}

/// Tied across the corridor between the hall and the way down to the cellar, on the harder runs: whoever walks into it
/// rings its bells, and he comes to see.
void tie_belled_rope(HouseScene& scene, Object& root) {
  const Room& corridor = scene.house.room("Corridor");
  const Bounds inside = corridor.bounds();
  constexpr float x = 3.2F;
  const float span = inside.max.z - inside.min.z;
  const Vec3 middle{x, corridor.plan->floor, (inside.min.z + inside.max.z) / 2};
  Object& rope = root.add_child("Belled rope").set_position(middle);
  art::show(rope, art::model("Belled rope", [span](art::Modeller m) { art::belled_rope(m, span); }));
  Object& string = add_zone(rope, "Belled rope's string", {middle + Vec3{0, 0.8F, 0}, {}}, {0.4F, 1.6F, span});
  string.add<Bells>().psicopata = scene.psicopata;
  rope.set_active(false);
  scene.setup->soga = rope;
}

void add_harder_traps(HouseScene& scene, Object& root) {
  Object& bars = root.add_child("Crowbars");
  for (const Leaning& place : crowbars) lean_crowbar(bars, scene.house, place, scene.setup->crowbar);
  tie_belled_rope(scene, root);
}

// What he has left in the house, one of them in each run ------------------------------------------------------------

/// One is shown in each run: what became of somebody kept here before.
void add_bad_scenes(HouseScene& scene, Object& root) {
  Object& scenes = root.add_child("What he left");
  House& house = scene.house;
  const auto tableau = [&](std::string name, const Pose& pose, art::Design design) {
    // Nothing in it is in the way: it lies along walls and hangs above heads.
    Object& shown = scenes.add_child(name).set_local_pose(pose);
    art::show(shown, art::model(name, design));
    set_static(shown);
    shown.set_active(false);
    scene.setup->BadScenes.emplace_back(shown);
  };
  // Sewn into sacking and left along the tunnel's wall, where it was dragged.
  tableau("Body in the tunnel", house.room("Tunnel").on_wall(Side::north, 5.6F), [](art::Modeller m) {
    art::wrapped_body(m.at({0.85F, 0, 0.32F}, {0, -90, 0}));
    art::spill(m.at({0, 0.004F, 0.4F}, {0, 90, 0}), "blood_pool", {1.6F, 0.9F});
    art::spill(m.at({1.9F, 0.004F, 0.45F}, {0, 90, 0}), "drag_marks", {0.8F, 1.6F});
  });
  // Chained to the boiler room's wall until nothing was left but bones.
  tableau("Bones in chains", house.room("BoilerRoom").on_wall(Side::south, 11.6F), [](art::Modeller m) {
    art::shackles(m.at({-0.4F, 1.55F, 0.02F}));
    art::bones(m.at({0, 0.01F, 0.35F}), 0.45F);
    art::skull(m.at({0.2F, 0.01F, 0.3F}, {0, 30, 0}));
    art::mark(m.at({0, 1.2F, 0.004F}), "claw_marks", {1, 1});
  });
  // Hanged in the cold room, over the chair that was kicked away.
  tableau("Hanged in the cold room", house.room("ColdRoom").on_wall(Side::west, -13.4F), [](art::Modeller m) {
    art::noose(m.at({0, ceiling_height, 0.6F}), 1.2F);
    art::fallen_chair(m.at({0.1F, 0, 0.75F}, {0, 70, 0}));
    art::spill(m.at({0, 0.004F, 0.6F}), "blood_splash", {0.7F, 0.7F});
  });
}

// Zones that steer him --------------------------------------------------------------------------------------------

/// The rooms of his patrol on a floor, and a zone over that floor, at the height of the feet, that gives them to him
/// while the player is there. A player on a flight of stairs is in none, and the upper floor, where the player wakes,
/// has none: from there he roams the whole house.
void add_route_zones(HouseScene& scene, Object& root, const Ref<EstadoPatrulla>& patrol) {
  if (!patrol) return;
  Object& zones = root.add_child("Route zones");
  for (const float floor : {level::ground, level::cellar}) {
    Refs<Object> route;
    Bounds area;
    for (const Room& room : scene.house.rooms) {
      if (room.plan->floor != floor || room.plan->player_only || room.plan->height < 2) continue;
      if (!patrol->puntos_de_camino.empty() &&
          std::ranges::none_of(patrol->puntos_de_camino, [&](const Ref<Object>& point) {
            return point && distance(point->position(), room.floor_point()) < 0.01F;
          })) {
        continue;  // not one of his waypoints: out of his way
      }
      route.emplace_back(zones.add_child(fmt::format("Route point {}", room.name()), room.floor_point()));
      area.include(room.bounds());
    }
    if (route.empty()) continue;
    const Vec3 middle = area.centre();
    Object& zone = add_zone(zones, fmt::format("Route zone {}", floor), yawed({middle.x, floor + 0.3F, middle.z}, 0),
                            {area.size().x, 0.4F, area.size().z});
    auto& change = zone.add<TriggerCambioDeRuta>();
    change.estadoPatrulla = patrol;
    change.nuevaRuta = std::move(route);
  }
}

/// Round each wardrobe: a player who stays in it long enough brings him to look through the slats.
void add_hiding_zones(HouseScene& scene, Object& root, const Ref<EstadoPatrulla>& patrol) {
  Object& zones = root.add_child("Hiding zones");
  Image& hint = add_image(scene.hud.canvas->object(), "eye", Layout::at(anchor::top_right, {-64, -64}, {56, 56}),
                          palette::ash.with_alpha(0.55F));
  hint.object().set_name("Hiding");
  for (const Wardrobe& wardrobe : scene.house.wardrobes) {
    Object& zone = add_zone(zones, fmt::format("Hiding zone {}", wardrobe.room), wardrobe.inside,
                            wardrobe.size * Vec3{0.8F, 0.9F, 0.8F}, {0, wardrobe.size.y * 0.45F, 0});
    auto& gap = zone.add<CheckGapTrigger>();
    gap.puerta = wardrobe.door;
    Object& looking_in = zones.add_child(fmt::format("Looking in {}", wardrobe.room)).set_pose(wardrobe.outside);
    gap.individualTargetPoint = looking_in;
    gap.enemyPatrol = patrol;
    gap.imageUI = hint.object();
  }
}

// The corridor's camera -------------------------------------------------------------------------------------------

void add_surveillance(HouseScene& scene, Object& root) {
  const Pose mount = scene.house.place("camera");
  Object& camera = root.add_child("Surveillance camera").set_pose(mount).set_layer(layer::Elemento);
  Object& whole = camera.add_child("Camera");
  art::show(whole, art::model("Surveillance camera", art::surveillance_camera));
  // Its head turns on its bracket after the player, wherever he goes.
  art::Model pivot;
  Object& head = whole.add_child("Head")
                     .set_local_pose(art::surveillance_camera_pivot(art::Modeller{pivot}).pose())
                     .set_local_euler({28, 0, 0});
  art::show(head, art::model("Surveillance camera's head", art::surveillance_camera_head));
  head.add<LookAtTarget>().target = scene.player.camera->object();
  art::show(camera.add_child("Broken camera"), art::model("Broken camera", art::broken_camera));
  // What it watches: the corridor's west end, from the hall's arch to the library's door.
  const Room& corridor = scene.house.room("Corridor");
  const Vec3 watched = corridor.at(-2.4F, -8.5F).position;
  Object& zone = add_zone(camera, "Watched", yawed(watched, 0), {3.2F, 0.6F, 2.8F}, {0, 0.3F, 0});
  zone.set_position(watched);

  Object& sparks = camera.add_child("Sparks", {0, -0.08F, 0.22F});
  auto& particles = sparks.add<ParticleSystem>(Blend::additive);
  particles.play_on_enable = false;
  particles.emission_rate = 60;
  particles.lifetime = {0.2F, 0.5F};
  particles.speed = {0.8F, 2.2F};
  particles.size = {0.015F, 0.03F};
  particles.spread = 70;
  particles.acceleration = {0, -6, 0};
  particles.start_color = Color::hex(0xFFD070);
  sparks.set_active(false);

  camera.add<BoxCollider>(Vec3{0.2F, 0.22F, 0.4F}, Vec3{0, -0.05F, 0.2F});
  auto& watcher = camera.add<CamaraDeVigilancia>();
  watcher.particulas = particles;
  watcher.accion = Elemento::Accion::SinAccion;
  zone.add<ZonaPeligrosa>().camara = watcher;
  scene.hud.name(camera, {"Camera", "Камера"});
}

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

// Ways to shake him off ---------------------------------------------------------------------------------------------

struct BlindSpot {
  std::string_view room;
  Vec2 at;  ///< x and z
  Vec2 size;
  std::string_view where;
};

// Round a corner of each loop, where a running player turns out of his sight: a chased player who leaves one unseen
// has lost him, and he stops to look around.
constexpr std::array blind_spots{
    BlindSpot{"Hall", {1.3F, -4.6F}, {1.8F, 2.6F}, "beside the stairs, under their upper end"},
    BlindSpot{"LivingRoom", {-4.3F, -2.4F}, {2.2F, 2.2F}, "at the living room's door"},
    BlindSpot{"GunRoom", {-0.9F, -15.6F}, {1.8F, 2}, "at the door between the nursery and the gun room"},
    BlindSpot{"WestCorridor", {-5.5F, -10}, {1.8F, 2.2F}, "at the nursery's door"},
    BlindSpot{"BoilerRoom", {6, -14.6F}, {2.2F, 1.8F}, "at the door from the cold room"},
};

void add_blind_spots(HouseScene& scene, Object& root) {
  Object& spots = root.add_child("Blind spots");
  for (const BlindSpot& spot : blind_spots) {
    add_zone(spots, fmt::format("Blind spot {}", spot.where), scene.house.room(spot.room).at(spot.at.x, spot.at.y),
             {spot.size.x, 1.2F, spot.size.y}, {0, 0.6F, 0})
        .add<PuntoCiego>();
  }
}

/// The workshop's plank door, at the tunnel's end: he tries it whenever he comes for the room behind it, and the
/// player hears it rattle in its frame.
void add_rattling_door(HouseScene& scene, Object& root) {
  const HungDoor& door = scene.house.door("Workshop");
  constexpr std::string_view state = "Locked_Door";
  door.rattle_as_tried(std::string{state}, load_sounds("door_locked"));
  const Pose before = scene.house.room("Tunnel").at(-2.1F, -8.5F);
  constexpr Vec3 reach{1.6F, 2, 2.6F};
  add_zone(root, "Rattling door", before, reach, {0, reach.y / 2, 0}).add<TriggerEnemy>().animator =
      door.hinge->get<Animator>();
}

/// A trap for a big animal, set in the middle of the tunnel: it holds him by the leg for a while, and is set again
/// long after.
void add_leg_trap(HouseScene& scene, Object& root) {
  const Pose pose = scene.house.room("Tunnel").at(3, -8.3F, 15);
  Object& trap = root.add_child("Leg trap").set_pose(pose);
  art::show(trap, art::model("Leg trap", art::leg_trap));
  Object& jaws = add_zone(trap, "Jaws", pose, {0.6F, 1, 0.8F}, {0, 0.5F, 0});
  jaws.set_local_pose({});
  auto& holds = jaws.add<TrapScript>();
  holds.TimeEvent = 6;
  holds.TimeRest = 45;
  holds.NameAnimationTrap = figure::trapped().name();
  holds.NameAnimationIdle = figure::look_around().name();
}

/// Someone runs down the cellar's tunnel past a player who stands at the lair's way out to it, and on through the
/// walls, round and back again, for as long as the player stays there.
void add_running_figure(HouseScene& scene, Object& root) {
  Object& run = root.add_child("Running figure");
  const auto at = [&](float x, float z) { return Vec3{x, level::cellar, z}; };
  // Through the cold room, out of the coal passage, west along the tunnel, in through the workshop's door, and back
  // unseen into the earth behind it, where he waits out of everyone's sight.
  const std::array path{at(3, -13), at(7.5F, -12), at(7.5F, -9.2F), at(-2.4F, -9.2F), at(-6, -8.6F), at(-4, -13)};
  Refs<Object> points;
  for (const Vec3& point : path) points.emplace_back(run.add_child("Path point", point));

  Object& runner = run.add_child("Runner").set_pose(yawed(path.back(), 0));
  figure::add_figure(runner);
  constexpr float stride = 4;  // his walk, hurried
  runner.add<Animator>(AnimatorController{}.state("Run", figure::walk(), stride));

  auto& chase =
      add_zone(run, "Watching", scene.house.room("Lair").at(0, -7), {3, 1.2F, 1.4F}, {0, 0.6F, 0}).add<ChaseTrigger>();
  chase.enemy = runner;
  chase.player = scene.player.body;
  chase.pathPoints = std::move(points);
  chase.moveSpeed = figure::walking_pace * stride;
  chase.rotationSpeed = 8;
}

/// What the knife's bad ending shows, when it does not go on in the house: the short ending of its own.
void add_knife_ending(HouseScene& scene, Object& root) {
  Object& ending = root.add_child("Knife bad ending");
  ending.add<RandomBadScene>();
  ending.set_active(false);
  scene.player.jugador->knife_badend = ending;
}

// Cues of where he is ---------------------------------------------------------------------------------------------

void add_cues(HouseScene& scene, Object& root) {
  Text& notice = add_text(scene.hud.canvas->object(), "Stun notice", Layout::at(anchor::centre, {0, 150}, {1000, 60}),
                          30, colors::clear);
  notice.object().set_active(false);
  root.add<AvisoPsicopataDespierte>().texto = notice;

  if (!scene.psicopata) return;
  // His breath, which the player hears only close by.
  Object& breath = root.add_child("His breath");
  add_emitter(breath, "psychopath_breath", 0.55F, 6);
  breath.add<ForPlayerObject>().dorv = scene.psicopata->object();
}

}  // namespace

void add_hunt(HouseScene& scene) {
  Object& root = Object::create("Hunt");
  const Ref<EstadoPatrulla> patrol = his_patrol(scene);
  add_creaking_floors(scene, root);
  add_falling_things(scene, root);
  add_route_zones(scene, root, patrol);
  add_hiding_zones(scene, root, patrol);
  add_surveillance(scene, root);
  add_screamers(scene, root);
  add_cues(scene, root);
  add_blind_spots(scene, root);
  add_rattling_door(scene, root);
  add_leg_trap(scene, root);
  add_running_figure(scene, root);
  add_knife_ending(scene, root);
  add_harder_traps(scene, root);
  add_bad_scenes(scene, root);
}

}  // namespace encerrado::scenes
