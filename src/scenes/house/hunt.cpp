#include "scenes/house/hunt.h"

#include "art/furniture/clutter.h"
#include "art/furniture/horrors.h"
#include "art/furniture/scares.h"
#include "art/furniture/seats.h"
#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/effects/scares.h"
#include "game/flow/jugador.h"
#include "game/house/camara_de_vigilancia.h"
#include "game/layers.h"
#include "game/psychopath/cues.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/noise_props.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/psychopath/zones.h"
#include "game/scripted/scene_utilities.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/give_aways.h"
#include "scenes/house/screamers.h"

namespace encerrado::scenes {
namespace {

namespace figure = art::psychopath;

/// His patrol, where he is in the house.
Ref<EstadoPatrulla> his_patrol(const HouseScene& scene) {
  return scene.psicopata ? scene.psicopata->object().get<EstadoPatrulla>() : Ref<EstadoPatrulla>{};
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
