#include "scenes/house/lifts.h"

#include "art/lift/lift.h"
#include "art/modelling/model.h"
#include "engine/animation/clip_player.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/house/elevator/custom_movement.h"
#include "game/house/elevator/elevator_controller.h"
#include "game/house/elevator/lift_controls.h"
#include "game/layers.h"
#include "game/player/fp_controller.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"

namespace encerrado::scenes {
namespace {

constexpr float cage_height = 2.4F;
/// Slow enough that its doors, which close two seconds after it sets off, shut on the way.
constexpr float cabin_speed = 1;

/// Something on a wall that is pressed: its looks, and a box for the aim.
Object& pressable(Object& parent, std::string name, const Pose& where, std::string_view model,
                  const art::Design& design, const Hud& hud, const Words& words) {
  Object& made = parent.add_child(std::move(name)).set_layer(layer::Elemento);
  made.set_pose(where);
  art::show(made, art::model(model, design));
  made.add<BoxCollider>(Vec3{0.3F, 0.36F, 0.22F}, Vec3{0, 0, 0.08F}).set_trigger(true);
  hud.name(made, words);
  return made;
}

/// A pose given in a cabin's own axes, in the world's.
Pose in_cabin(const Object& cabin, const Pose& local) {
  return {cabin.position() + cabin.rotation() * local.position, cabin.rotation() * local.rotation};
}

/// On the wall that faces +z at `wall_z`, `height` over `floor`.
Pose on_wall(float x, float floor, float height, float wall_z) {
  return {{x, floor + height, wall_z + 0.01F}, no_rotation};
}

Room& shaft(HouseScene& scene, std::string_view name) {
  Room& room = scene.house.room(name);
  // The cabin's floor or roof is always under the openings, so nobody falls down the shaft any more; the cabin
  // carries its riders through where the fall was.
  set_active(room.object->descendant(fmt::format("{} fall", name)), false);
  return room;
}

/// How narrow a folded leaf of a cage's gate is, against its width when drawn across.
constexpr float folded = 0.1F;

/// A cage whose lattice gate folds open in two leaves against its sides; "open" and "close" name its clips. It is
/// built open, or shut.
Object& cabin(Object& parent, std::string name, Vec3 size, const std::string& open, const std::string& close,
              bool built_open) {
  Object& made = parent.add_child(std::move(name));
  const art::Model& looks =
      art::model(fmt::format("lift cage {}", size.x), [size](art::Modeller m) { art::lift::cage(m, size); });
  art::show(made, looks);
  art::add_colliders(made, looks);
  made.add<Body>(Motion::kinematic);

  const float leaf = size.x / 2 - 0.03F;
  for (const float side : {-1.0F, 1.0F}) {
    Object& gate =
        made.add_child(side < 0 ? "Gate left" : "Gate right", {side * (size.x / 2 - 0.02F), 0, size.z / 2 + 0.03F});
    art::show(gate, art::model(fmt::format("lift gate {}", leaf), [=](art::Modeller m) {
                art::lift::gate_leaf(side < 0 ? m : m.scaled({-1, 1, 1}), leaf, size.y - 0.05F);
              }));
    gate.add<BoxCollider>(Vec3{leaf, size.y, 0.05F}, Vec3{-side * leaf / 2, size.y / 2, 0});
    gate.set_local_scale({built_open ? folded : 1, 1, 1});
  }
  const auto folding = [&](std::string clip, bool opening) {
    AnimationClip fold{std::move(clip)};
    for (const std::string_view leaf_name : {"Gate left", "Gate right"}) {
      fold.drive(std::string{leaf_name}, {{0, opening ? 1 : folded}, {1.1F, opening ? folded : 1, Ease::smooth}},
                 [](Object& gate, float width) { gate.set_local_scale({width, 1, 1}); });
    }
    return fold;
  };
  made.add<ClipPlayer>(std::vector{folding(open, true), folding(close, false)});
  return made;
}

/// A shaft's lift: its object, its two stops at the floors of two rooms, in the middle of the shaft, and a cabin that
/// fills the shaft but for `clearance` on each side.
struct ShaftLift {
  Bounds inside;
  Vec3 middle;
  Object* lift;
  Object* first;
  Object* second;
  float first_floor;
  float second_floor;
  Vec3 cabin_size;
};

ShaftLift shaft_lift(HouseScene& scene, std::string_view shaft_name, std::string lift_name,
                     std::pair<std::string_view, std::string> first, std::pair<std::string_view, std::string> second,
                     float clearance) {
  Room& room = shaft(scene, shaft_name);
  ShaftLift made{.inside = room.bounds()};
  made.middle = made.inside.centre();
  made.first_floor = scene.house.room(first.first).plan->floor;
  made.second_floor = scene.house.room(second.first).plan->floor;
  made.cabin_size = {made.inside.size().x - 2 * clearance, cage_height, made.inside.size().z - 2 * clearance};
  made.lift = &room.object->add_child(std::move(lift_name));
  made.first =
      &made.lift->add_child(std::move(first.second)).set_position({made.middle.x, made.first_floor, made.middle.z});
  made.second =
      &made.lift->add_child(std::move(second.second)).set_position({made.middle.x, made.second_floor, made.middle.z});
  return made;
}

/// Inside: the button that sends the empty cabin back up, the carrier of loose things, and the volume that takes
/// whoever carries the woman up without a hand free.
void add_inside_the_cabin(HouseScene& scene, Object& car, Vec3 size, CustomMovement& ride, button_elevator& up,
                          Object& cell_stop) {
  Object& inner =
      pressable(car, "Cabin button", in_cabin(car, {{size.x / 2 - 0.06F, 1.3F, -0.5F}, look_rotation(-axis::right)}),
                "lift call button", art::lift::call_button, scene.hud, {"Lift button", "Кнопка лифта"});
  auto& back = inner.add<elevator_button>();
  back.customMovement = ride;
  back.uiManager = scene.hud.messages;
  back.buttonSound = load_sound("button");

  Object& carrier = car.add_child("Carrier", {0, 0.6F, 0}).set_layer(layer::Zona);
  carrier.add<BoxCollider>(Vec3{size.x - 0.3F, 1.1F, size.z - 0.3F}).set_trigger(true);
  auto& loose = carrier.add<ObjectTeleporter>();
  loose.teleportPoint = car.add_child("Carried things", {0.5F, 0.3F, -0.6F});
  loose.anchorObject = car;

  Object& carrying = car.add_child("Carrying her", {0, 1, 0}).set_layer(layer::Zona);
  carrying.add<BoxCollider>(Vec3{size.x - 0.4F, 2, size.z - 0.6F}).set_trigger(true);
  auto& her_ride = carrying.add<CarriedRide>();
  her_ride.button = up;
  her_ride.stop = cell_stop;
}

void add_cabin(HouseScene& scene) {
  // The first stop is the garage, where the cabin waits, and the second is the cell.
  const ShaftLift at = shaft_lift(scene, "LiftShaft", "Lift", {"Garage", "Garage stop"}, {"Cell", "Cell stop"}, 0.1F);
  const Bounds& inside = at.inside;
  const Vec3 middle = at.middle;
  const float garage_floor = at.first_floor;
  const float cell_floor = at.second_floor;
  Object& lift = *at.lift;
  Object& garage_stop = *at.first;
  Object& cell_stop = *at.second;
  const Vec3 size = at.cabin_size;
  Object& car = cabin(lift, "Cabin", size, "doors_elevator", "doors_elevator_close", true);
  car.set_position(garage_stop.position());

  auto& ride = car.add<CustomMovement>();
  ride.target1 = garage_stop;
  ride.target2 = cell_stop;
  ride.movementSpeed = cabin_speed;
  ride.player = scene.player.walk;
  ride.playerObject = scene.player.body;
  ride.attachmentPoint = car.add_child("Rider");
  ride.nav_stop = car.add<NavObstacle>(Vec3{size.x, 2.2F, size.z}, Vec3{0, 1.1F, 0});
  ride.nav_stop->set_enabled(false);
  if (scene.psicopata) {
    ride.Dorv_Vision = scene.psicopata->object().get_in_children<VistaPsicopata>();
    scene.psicopata->c_m = ride;
  }
  ride.doorOpenSound = load_sound("lift_doors");
  ride.doorCloseSound = load_sound("lift_doors");
  ride.movementSound = load_sound("lift_motor");
  ride.arrivalSound = load_sound("lift_arrive");
  // Where the body of a standing player is, which is a metre over its feet.
  Object& entry = car.add_child("Entry", {0, 1.005F, -0.3F});
  entry.set_rotation(look_rotation(axis::forward));

  const Ref agitacion = find<Agitacion>(Inactive::include);
  const Sound click = load_sound("button");
  const auto entering = [&](LiftEntry& into) {
    into.Dorv_Vision = ride.Dorv_Vision;
    into.sound_agitacion = agitacion;
    into.PlayerToMove = scene.player.body;
    into.elevator_point = entry;
  };

  // At each stop, beside the opening: a call button, and a panel with its own rules.
  const float opening_z = inside.max.z + 0.25F;
  const auto button = [&](CallButton& made) {
    made.customMovement = ride;
    made.buttonSound = click;
    made.uiManager = scene.hud.messages;
    entering(made);
  };
  const auto plate = [&](float floor, std::string name) -> Object& {
    return pressable(lift, std::move(name), on_wall(middle.x - 1.55F, floor, 1.3F, opening_z), "lift call button",
                     art::lift::call_button, scene.hud, {"Lift button", "Кнопка лифта"});
  };
  button(plate(garage_floor, "Call button down").add<button_elevator2>());
  auto& up = plate(cell_floor, "Call button up").add<button_elevator>();
  button(up);

  Refs<Collider> panels;
  const auto panel = [&](panel_lift::PlatformType type, float floor, std::string name) -> panel_lift& {
    Object& box = pressable(lift, std::move(name), on_wall(middle.x - 2.1F, floor, 1.3F, opening_z), "lift panel",
                            art::lift::panel, scene.hud, {"Lift panel", "Панель лифта"});
    auto& made = box.add<panel_lift>();
    made.customMovement = ride;
    made.platformType = type;
    made.buttonSound = click;
    entering(made);
    panels.push_back(box.get<Collider>());
    return made;
  };
  panel_lift& to_cell = panel(panel_lift::PlatformType::Panel2, garage_floor, "Panel down");
  panel_lift& to_garage = panel(panel_lift::PlatformType::Panel1, cell_floor, "Panel up");
  for (panel_lift* each : {&to_cell, &to_garage}) each->disableColliders = panels;

  add_inside_the_cabin(scene, car, size, ride, up, cell_stop);
}

void add_service_lift(HouseScene& scene) {
  const ShaftLift at = shaft_lift(scene, "ServiceShaft", "Service lift", {"Corridor", "Ground floor"},
                                  {"EastCorridor", "Upper floor"}, 0.08F);
  const Bounds& inside = at.inside;
  const Vec3 middle = at.middle;
  const float lower = at.first_floor;
  const float upper = at.second_floor;
  Object& lift = *at.lift;
  Object& first = *at.first;
  Object& second = *at.second;
  // Its open side faces the corridors, to the south.
  const Vec3 size = at.cabin_size;
  Object& car = cabin(lift, "Service cabin", size, "DoorOpen", "DoorClose", false);
  car.set_pose({first.position(), look_rotation(-axis::forward)});
  auto& controller = car.add<ElevatorController>();
  controller.firstFloorPosition = first;
  controller.secondFloorPosition = second;
  controller.elevatorDoorsAnimation = car.get<ClipPlayer>();
  controller.elevatorAudioSource = add_speaker(car, 0.8F, 18);
  controller.doorOpenSound = load_sound("lift_doors");
  controller.doorCloseSound = load_sound("lift_doors");
  controller.elevatorMoveSound = load_sound("lift_motor");
  const float wall_z = inside.min.z - 0.25F;
  const auto button = [&](Object& parent, const Pose& where, bool first_floor) {
    Object& plate = pressable(parent, first_floor ? "Button ground floor" : "Button upper floor", where,
                              "lift call button", art::lift::call_button, scene.hud, {"Lift button", "Кнопка лифта"});
    auto& made = plate.add<ElevatorButton>();
    made.elevatorController = controller;
    made.isFirstFloorButton = first_floor;
  };
  const Quat facing_south = look_rotation(-axis::forward);
  button(lift, {{middle.x + 0.75F, lower + 1.3F, wall_z}, facing_south}, true);
  button(lift, {{middle.x + 0.75F, upper + 1.3F, wall_z}, facing_south}, false);
  // On the cabin's own left wall, facing in, behind where the gate's leaf folds.
  const Quat facing_in = look_rotation(axis::right);
  button(car, in_cabin(car, {{-size.x / 2 + 0.06F, 1.1F, -0.5F}, facing_in}), true);
  button(car, in_cabin(car, {{-size.x / 2 + 0.06F, 1.5F, -0.5F}, facing_in}), false);
}

}  // namespace

void add_lifts(HouseScene& scene) {
  add_cabin(scene);
  add_service_lift(scene);
}

}  // namespace encerrado::scenes
