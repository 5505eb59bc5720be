/*
 * Raises the whole house level in one pass, and gives other builders two small helpers for trigger
 * zones and modelled things. A HouseScene on the stack carries the state: house and HUD come
 * first, the player is made from them, and the later steps take the handles they need from the
 * struct or leave new ones in it. The struct ends with the build, so what stays is the objects and
 * the references wired between them. Order therefore matters, since a step that runs too early
 * finds an empty handle.
 */
#include "scenes/house/house_scene.h"

#include "art/furniture/scares.h"
#include "art/modelling/model.h"
#include "engine/animation/timeline.h"
#include "engine/physics/collider.h"
#include "engine/render/baked_lighting.h"
#include "game/collision_rules.h"
#include "game/flow/days.h"
#include "game/flow/jugador.h"
#include "game/flow/knife_manager.h"
#include "game/house/doors.h"
#include "game/house/pickups.h"
#include "game/layers.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/ambience.h"
#include "scenes/house/arena.h"
#include "scenes/house/bad_ending.h"
#include "scenes/house/climbing.h"
#include "scenes/house/garage_car.h"
#include "scenes/house/hunt.h"
#include "scenes/house/lifts.h"
#include "scenes/house/loose_things.h"
#include "scenes/house/psychopath.h"
#include "scenes/house/writing.h"
#include "scenes/looks.h"
#include "scenes/managers.h"
#include "scenes/settings/pause.h"

namespace encerrado::scenes {
namespace {

/// A stroke scratched by the bedroom's door for each morning that the player wakes here, as the day's caption shows.
void count_the_days(HouseScene& scene) {
  UI_Hora& caption = *scene.hud.parts->hora->get<UI_Hora>();
  const Pose wall = scene.house.room("Bedroom").on_wall(Side::east, -2.4F, 0.95F);
  // Lifted 3 mm along the wall pose's own z axis, so that the strokes do not share a plane with
  // the wall and flicker.
  Object& tally = Object::create("Days scratched on the wall")
                      .set_pose({wall.position + wall.rotation * Vec3{0, 0, 0.003F}, wall.rotation});
  // The caption's list sets how many strokes there are: entry 0 gets "Day 1 stroke" and the design
  // for index 0.
  for (std::size_t day = 0; day < caption.dayObjects.size(); ++day) {
    const int index = static_cast<int>(day);
    Object& stroke = tally.add_child(fmt::format("Day {} stroke", day + 1));
    art::show(stroke, art::model(stroke.name(), [index](art::Modeller m) { art::tally_stroke(m, index); }));
    stroke.set_active(false);
    caption.dayObjects[day].activateObjects.emplace_back(stroke);
  }
}

/// The days, and the first morning.
void add_days(HouseScene& scene) {
  const PlayerRig& player = scene.player;
  scene.setup = player.body->add<EstadoEscena>();
  scene.setup->camera_p = player.camera;
  scene.setup->TextGhost = scene.hud.blind_notice;
  scene.setup->NoGhostWIP = scene.hud.practice_notice;
  player.jugador->estadoEscena2 = scene.setup;
  count_the_days(scene);

  Object& days = Object::create("Days");
  days.add<DayManager>();
  scene.rage = days.add<KnifeManager>();
  auto& doors = days.add<DoorManager>();
  for (const HungDoor& door : scene.house.doors) {
    // A leaf without a Puerta gives an empty Ref and is left out, so the manager's list gets no
    // empty entries.
    if (const Ref puerta = door.leaf->get<Puerta>()) doors.puertas.push_back(puerta);
  }

  days.add<TimelineDirector>(Timeline{}
                                 .play_state(0, player.neck->get<Animator>(), "Despertar")
                                 .sound(0.6F, load_sound("day_bell"), 0.5F)
                                 .sound(2, load_sound("wake_gasp"), 0.5F)
                                 .show(scene.hud.parts->hora, 0.4F, 4.4F))
      .play_on_enable = true;
}

}  // namespace

// The box is measured in the zone's own frame. To stand it on the floor, pass a centre at half its
// height: 1.2 high with a centre at 0.6 spans 0 to 1.2.
Object& add_zone(Object& parent, std::string name, const Pose& pose, Vec3 size, Vec3 centre) {
  Object& zone = parent.add_child(std::move(name)).set_pose(pose).set_layer(layer::Zona);
  zone.add<BoxCollider>(size, centre).set_trigger(true);
  return zone;
}

Object& add_thing(Object& parent, std::string name, const Pose& pose, const art::Design& design, bool solid) {
  // The name is copied, not moved, because the model is asked for by the same name below.
  Object& object = parent.add_child(name).set_pose(pose);
  const art::Model& looks = art::model(name, design);
  art::show(object, looks);
  if (solid) art::add_colliders(object, looks);
  return object;
}

void prepare_house_scene() {
  BakedLighting::preload(house_light);
  BakedLighting::preload(arena_light);
}

void build_house_scene() {
  add_managers();
  set_collision_rules();
  set_night_air();
  add_house_sound();

  HouseScene scene{.house = build_house(), .hud = build_hud()};
  scene.player = build_player(scene.hud, scene.house.place("wake"));
  // Sets scene.setup, which lay_pickups and add_hunt rely on to file their objects.
  add_days(scene);
  add_final_door(scene);
  add_exit_locks(scene);
  add_psychopath(scene);
  add_escape(scene);
  add_arena(scene);
  add_ambience(scene.house);
  add_writing(scene.house);
  lay_loose_things(scene);
  // Has to exist before lay_pickups, which hands the secret key and its possible places to it.
  scene.spawner = Object::create("Spawner").add<ObjectSpawner>();
  lay_pickups(scene);
  lay_pages(scene);
  add_room_locks(scene);
  add_graves(scene);
  add_vent_hatch(scene);
  add_breakables(scene);
  // Reads scene.psicopata: while that is empty the hunt is still built, but without route zones or
  // his breath.
  add_hunt(scene);
  add_bad_ending(scene);
  add_rage(scene);
  add_climbing(scene);
  add_moments(scene);
  add_workings(scene);
  add_car(scene);
  add_lifts(scene);
  // The panel is the inner call, so it is complete before the door receives its power handle.
  add_garage_door(scene, add_electrical_panel(scene));
  add_extra_day();
  add_passages(scene);
  add_traps_and_noise_makers(scene);
  add_hook_casket_and_ring(scene);
  add_gasoline(scene);
  add_runes(scene);
  add_inspections(scene);
  add_messages(scene);
  add_television(scene);
  add_pause(scene);
  add_menu_gifts(scene);
}

}  // namespace encerrado::scenes
