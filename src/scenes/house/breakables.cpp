#include "art/furniture/breakables.h"

#include "art/furniture/joinery.h"
#include "art/furniture/strongboxes.h"
#include "art/psychopath/clips.h"
#include "art/psychopath/figure.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/flow/jugador.h"
#include "game/house/consumers.h"
#include "game/house/doors.h"
#include "game/house/passages.h"
#include "game/layers.h"
#include "game/player/fp_controller.h"
#include "game/player/ui_canvas.h"
#include "game/player/weapons/bambu.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/fixtures.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/pickups.h"
#include "scenes/looks.h"

// What the hammer breaks, and what the player can aim at and never use.
namespace encerrado::scenes {
namespace {

/// The boiler room's water heater: steam scalds from its valve, and the hammer knocks the valve shut.
void add_water_heater(HouseScene& scene) {
  const Pose place = scene.house.place("water_heater");
  Object& heater = Object::create("Water heater").set_pose(place).set_layer(layer::Elemento);
  art::show(heater, art::model("water heater", art::water_heater));
  art::add_colliders(heater, art::model("water heater", art::water_heater));

  // Its first child is the steam, its second the zone that the steam makes deadly.
  Object& steam = heater.add_child("Steam", art::heater_valve);
  auto& jet = steam.add<ParticleSystem>();
  jet.emission_rate = 40;
  jet.lifetime = {0.6F, 1.1F};
  jet.speed = {1.2F, 2};
  jet.size = {0.05F, 0.09F};
  jet.growth = 4;
  jet.spread = 14;
  jet.drag = 1.5F;
  jet.acceleration = {0, 0.8F, 0};
  jet.start_color = Color::hex(0xE8ECF0, 0.5F);
  jet.end_color = Color::hex(0xE8ECF0, 0);
  AudioSource& hiss = add_speaker(steam, 0.35F, 8);
  hiss.clip = load_sound("steam");
  hiss.loop = true;
  hiss.play_on_enable = true;
  add_zone(heater, "Scalding steam", offset(place, art::heater_valve + Vec3{0, 0, 0.4F}), {0.6F, 0.8F, 0.7F})
      .add<ZonaMortal>();
  heater.add<Calefon>();
  scene.hud.name(heater, {"Water heater", "Бойлер"});
}

/// The bathroom's mirror, whose glass the hammer brings down.
void add_mirror(HouseScene& scene) {
  const Pose place = scene.house.place("mirror");
  Object& mirror = Object::create("Mirror").set_pose(offset(place, {0, 0, 0.03F})).set_layer(layer::Elemento);
  art::show(mirror, art::model("mirror frame", art::mirror_frame));
  mirror.add<BoxCollider>(Vec3{0.66F, 0.82F, 0.05F});
  Espejo& espejo = mirror.add<Espejo>();
  for (int piece = 0; piece < art::mirror_shards; ++piece) {
    const auto design = [piece](art::Modeller m) { art::mirror_shard(m, piece); };
    Object& shard = mirror.add_child(fmt::format("Glass {}", piece), art::mirror_shard_at(piece));
    shard.set_layer(layer::Fantasma);
    art::show(shard, art::model(fmt::format("mirror shard {}", piece), design));
    art::add_colliders(shard, art::model(fmt::format("mirror shard {}", piece), design));
    Body& glass = shard.add<Body>(Motion::dynamic, 0.2F);
    glass.hold_still();
    espejo.vidrios.push_back(glass);
  }
  espejo.fuente_de_sonido = add_speaker(mirror, 0.6F, 10);
  espejo.fuente_de_sonido->clip = load_sound("glass_break");
  scene.hud.name(mirror, {"Mirror", "Зеркало"});
}

/// The blowpipe on the gun room's wall and its darts: the player can look at them, and never take them.
void add_blowpipe(HouseScene& scene) {
  const Pose wall = scene.house.room("GunRoom").on_wall(Side::north, 2.6F, 1.2F);
  Object& pipe =
      lay<Bambu>(scene.hud, {"bambu", {"Blowpipe", "Духовая трубка"}, "drop_wood_1"}, offset(wall, {0, 0, 0.05F}))
          .object();
  pipe.get<Body>()->hold_still();
  for (const float x : {0.1F, 0.28F}) {
    Object& dart =
        lay<Dardo>(scene.hud, {"dardo", {"Dart", "Дротик"}, "drop_metal_2"}, offset(wall, {x, 0.3F, 0.04F})).object();
    dart.get<Body>()->hold_still();
  }
}

constexpr Vec2 gate_size{1.2F, 1.9F};

/// A plank gate in the yard's far wall, chained from the lane's side: tried, it rattles on its chain, and that is all.
void add_yard_gate(HouseScene& scene) {
  Room& yard = scene.house.room("Yard");
  const Vec2 size = gate_size;
  const Pose hinge = offset(yard.on_wall(Side::south, 2.4F), {-size.x / 2, 0, 0.03F});
  const HungDoor gate = hang_door(*yard.object, "Yard gate", hinge, size, [size](art::Modeller m) {
    art::plank_door(m.with(art::finish::driftwood.shaded(0.8F)), size);
    // Its iron strap and the hasp of the chain, which hangs on the other side.
    const art::Modeller iron = m.with(art::finish::rust);
    for (const float y : {0.35F, 1.55F}) iron.block({0.05F, y - 0.03F, 0.045F}, {size.x - 0.05F, y + 0.03F, 0.055F});
    iron.at({size.x - 0.18F, 1.05F, 0.06F}, {90, 0, 0}).cylinder(0.04F, 0.02F);
  });
  gate.leaf->add<LockedDoors>();
  scene.hud.name(*gate.leaf, {"Gate", "Калитка"});
}

/// The second leaf of the final door, which only ever goes with the first, and a strongbox in the secret room that
/// is for looking at.
void add_dead_ends(HouseScene& scene) {
  scene.house.door("Final 2").leaf->add<LockedDoor>();
  const Room& secret = scene.house.room("SecretRoom");
  const Pose corner = secret.on_wall(Side::north, 6.1F);
  Object& box = Object::create("Strongbox").set_pose(corner).set_layer(layer::Elemento);
  const auto design = [](art::Modeller m) {
    art::safe_body(m.scaled(0.7F));
    art::safe_door(m.scaled(0.7F).at({-0.25F, 0.06F, 0.58F}), {0.5F, 0.64F});
  };
  art::show(box, art::model("strongbox", design));
  art::add_colliders(box, art::model("strongbox", design));
  box.add<CajaFuerte>();
  add_yard_gate(scene);
}

/// The final door's keyhole: a look through it shows the front garden, where somebody crosses the path in the
/// moonlight, and then gives the player back.
void add_keyhole(HouseScene& scene) {
  const HungDoor& leaf = scene.house.door("Final 2");
  const Pose face = leaf.hasp;
  Object& hole = Object::create("Keyhole").set_layer(layer::Elemento).set_pose(offset(face, {0, -0.2F, 0.05F}));
  art::show(hole, art::model("keyhole plate", [](art::Modeller m) {
              m.with(art::finish::brass.shaded(0.7F)).block({-0.03F, -0.06F, -0.006F}, {0.03F, 0.06F, 0.004F}, 0.004F);
              m.with(art::finish::rubber).at({0, 0.01F, 0.005F}).panel({0.012F, 0.03F});
            }));
  hole.add<BoxCollider>(Vec3{0.08F, 0.14F, 0.03F});
  hole.set_parent(*leaf.leaf, Keep::world_pose);
  scene.hud.name(hole, {"Keyhole", "Замочная скважина"});

  // Outside, at the height of the hole, looking down the garden path.
  const Vec3 outside = face.position - face.rotation * axis::forward * 0.2F - axis::up * 0.2F;
  Object& view = Object::create("Through the keyhole").set_position(outside);
  view.look_at(outside + Vec3{0.3F, -0.25F, 6});
  Camera& camera = view.add<Camera>();
  camera.depth = 5;
  camera.field_of_view = 42;
  add_normal_look(view);
  const float ground = scene.house.room("FrontGarden").plan->floor;
  Object& him = view.add_child("Passer-by").set_pose({{-4, ground, outside.z + 6.5F}, look_rotation(axis::right)});
  art::psychopath::add_figure(him);
  Animator& stride = him.add<Animator>(
      AnimatorController{art::psychopath::walk(), art::psychopath::idle()}.start_in(art::psychopath::walk().name()));

  const Vec3 from = him.position();
  auto& peep = view.add<TimelineDirector>(
      Timeline{}
          .position(him, {{0.4F, view.to_local(from)}, {3.6F, view.to_local(from + axis::right * 7.0F), Ease::linear}})
          .play_state(0, stride, art::psychopath::walk().name())
          .sound(1.4F, load_sound("heavy_step_earth_1"), 0.5F)
          .sound(2.3F, load_sound("heavy_step_earth_2"), 0.5F)
          .signal(4.2F,
                  [done = Ref{view.add<EventosObjetos>()}, hud = scene.hud.parts->punto, walk = scene.player.walk] {
                    set_enabled(walk, true);
                    set_active(hud, true);
                    if (done) done->desactivar_objeto(0);
                  }));
  view.get<EventosObjetos>()->objetos = {view};
  peep.play_on_enable = true;
  view.set_active(false);

  action_f& peek = hole.add<action_f>();
  peek.object_activate = view;
  peek.object_activate1 = scene.hud.parts->punto;
  peek.player = scene.player.walk;
}

}  // namespace

void add_breakables(HouseScene& scene) {
  add_water_heater(scene);
  add_mirror(scene);
  add_blowpipe(scene);
  add_dead_ends(scene);
  add_keyhole(scene);
}

}  // namespace encerrado::scenes
