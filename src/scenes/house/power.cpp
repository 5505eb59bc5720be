#include "art/modelling/model.h"
#include "art/pickups/pickups.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/house/electrical_panel.h"
#include "game/house/elevator/custom_movement.h"
#include "game/house/elevator/lift_controls.h"
#include "game/house/openables.h"
#include "game/layers.h"
#include "scenes/audio/sound_kit.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/pickups.h"

// The electrical panel by the tunnel's fuse box, its three tubes about the house, and the lift that it powers.
namespace encerrado::scenes {
namespace {

namespace finish = art::finish;

constexpr Vec3 box_size{0.62F, 0.8F, 0.16F};
/// The sockets' heights on the back plate, from the bottom of the box.
constexpr std::array socket_x{-0.18F, 0.0F, 0.18F};
constexpr float socket_y = 0.5F;

void cabinet(art::Modeller m) {
  const art::Modeller steel = m.with(finish::iron.tinted(0x6A7064));
  const float half = box_size.x / 2;
  steel.block({-half, 0, 0}, {half, 0.03F, box_size.z}, 0.006F);
  steel.block({-half, box_size.y - 0.03F, 0}, {half, box_size.y, box_size.z}, 0.006F);
  for (const float side : {-1.0F, 1.0F})
    steel.block({side * half - 0.015F, 0, 0}, {side * half + 0.015F, box_size.y, box_size.z}, 0.006F);
  m.with(finish::iron.shaded(0.45F)).block({-half, 0, 0}, {half, box_size.y, 0.012F});
  // The sockets: a porcelain base, a brass collar and a bared wire up to the bus bar.
  for (const float x : socket_x) {
    m.with(finish::porcelain.shaded(0.8F))
        .block({x - 0.05F, socket_y - 0.14F, 0.012F}, {x + 0.05F, socket_y - 0.08F, 0.05F}, 0.008F);
    m.with(finish::brass.shaded(0.7F)).at({x, socket_y - 0.08F, 0.032F}, {-90, 0, 0}).ring(0.022F, 0.006F, 10, 4);
  }
  m.with(finish::copper.shaded(0.6F)).block({-0.26F, 0.7F, 0.015F}, {0.26F, 0.73F, 0.03F});
  // A warning plate on the top.
  m.with(finish::paint.tinted(0xD8B020)).at({0, 0.76F, 0.0125F}).panel({0.14F, 0.025F});
  // The feed down to the fuse box's run.
  m.with(finish::rubber).tube({{0.22F, box_size.y, 0.05F}, {0.22F, box_size.y + 0.4F, 0.05F}}, 0.014F);
  m.solid({-half, 0, 0}, {half, box_size.y, 0.02F});
}

/// The door, hinged on the left, with its handle on the right.
void cabinet_door(art::Modeller m) {
  const float width = box_size.x - 0.01F;
  m.with(finish::iron.tinted(0x6A7064)).block({0, 0, 0}, {width, box_size.y - 0.01F, 0.018F}, 0.008F);
  m.with(finish::iron.tinted(0x6A7064).shaded(0.8F))
      .block({0.06F, 0.08F, 0.018F}, {width - 0.06F, box_size.y - 0.1F, 0.024F}, 0.004F);
  m.with(finish::paint.tinted(0xD8B020)).at({width / 2, box_size.y - 0.2F, 0.0245F}).panel({0.16F, 0.12F});
  m.with(finish::steel.shaded(0.7F)).rod({width - 0.05F, 0.32F, 0.03F}, {width - 0.05F, 0.46F, 0.03F}, 0.01F);
}

/// A wire from a socket's tube up into the bus bar, which lights once its tube is in.
void wire(art::Modeller m) {
  m.with(finish::copper).tube({{0, 0, 0}, {0.01F, 0.09F, 0.004F}, {0, 0.19F, 0}}, 0.004F, 4);
}

void lever_body(art::Modeller m) {
  m.with(finish::iron.shaded(0.6F)).block({-0.04F, -0.06F, 0}, {0.04F, 0.06F, 0.03F}, 0.006F);
}

void lever_arm(art::Modeller m) {
  m.with(finish::steel.shaded(0.8F)).rod({0, 0, 0}, {0, 0.16F, 0}, 0.009F);
  m.with(finish::rubber.tinted(0x902010)).ball({0, 0.17F, 0}, 0.022F, 8);
}

const std::array<Pickup, 3> tube_pickups{{
    {"real_tube_1", {"Small tube", "Маленькая колба"}, "drop_glass_1"},
    {"real_tube_2", {"Middle tube", "Средняя колба"}, "drop_glass_2"},
    {"real_tube_3", {"Large tube", "Большая колба"}, "drop_glass_1"},
}};

struct Place {
  std::string_view room;
  std::string_view spot;
};

// None lies in the garage or the cell, which the panel powers the way to.
const std::array<std::array<Place, 3>, 3> tube_places{{
    {{{"Nursery", "table"}, {"Hall", "bench"}, {"WestCorridor", "stool"}}},
    {{{"Workshop", "rack"}, {"Hall", "chest of drawers"}, {"Yard", "barrel"}}},
    {{{"ColdRoom", "block"}, {"LivingRoom", "sofa"}, {"Kitchen", "cupboard"}}},
}};

/// The spawner's group of each tube, the smallest first.
constexpr std::array<SpawnGroup, 3> tube_groups{{
    {&ObjectSpawner::primeraColba, &ObjectSpawner::primeraColbaSpawnPoints},
    {&ObjectSpawner::segundaColba, &ObjectSpawner::segundaColbaSpawnPoints},
    {&ObjectSpawner::terceraColba, &ObjectSpawner::terceraColbaSpawnPoints},
}};

/// Each tube, which the spawner puts in one of its three places for the run.
Ref<Object> lay_tube(HouseScene& scene, int kind) {
  const auto i = static_cast<std::size_t>(kind);
  const Pickup& pickup = tube_pickups.at(i);
  const art::Model& looks = art::model(pickup.hand_model, art::pickup_design(pickup.hand_model)->design);
  std::vector<Pose> places;
  for (const Place& place : tube_places.at(i))
    places.push_back(resting_on(scene.house.room(place.room).spot(place.spot), looks));
  Tubes& tube = lay<Tubes>(scene.hud, pickup, places.front());
  tube.tipo = static_cast<Tubes::Tipo>(kind);
  tube.object().set_name(std::string{pickup.hand_model});
  leave_to_spawner(*scene.spawner, tube_groups.at(i), tube.object(), places);
  return tube.object();
}

}  // namespace

Ref<ElectricalPanel> add_electrical_panel(HouseScene& scene) {
  const Pose where = scene.house.room("Tunnel").on_wall(Side::north, 4.2F, 1.1F);
  Object& box = Object::create("Electrical panel").set_pose(where);
  const art::Model& looks = art::model("electrical panel", cabinet);
  art::show(box, looks);
  art::add_colliders(box, looks);

  // The panel itself takes the tubes, behind its door.
  Object& sockets = box.add_child("Sockets", {0, socket_y, 0.06F}).set_layer(layer::Elemento);
  sockets.add<BoxCollider>(Vec3{0.56F, 0.5F, 0.08F}).set_trigger(true);
  ElectricalPanel& panel = sockets.add<ElectricalPanel>();
  panel.uiManager = scene.hud.messages;
  panel.insertSound = load_sound("lock_turn");
  add_speaker(sockets, 0.6F, 12);
  scene.hud.name(sockets, {"Electrical panel", "Электрический щит"});
  const std::array fakes{&panel.fakeTube1, &panel.fakeTube2, &panel.fakeTube3};
  const std::array wires{&panel.wire1, &panel.wire2, &panel.wire3};
  const std::array reals{&panel.realTube1, &panel.realTube2, &panel.realTube3};
  for (int kind = 0; kind < 3; ++kind) {
    const auto i = static_cast<std::size_t>(kind);
    const Pickup& pickup = tube_pickups.at(i);
    const Vec3 socket{socket_x.at(i), socket_y - 0.08F, 0.035F};
    Object& fake = box.add_child(fmt::format("Socket tube {}", kind + 1), socket);
    art::show(fake, art::model(pickup.hand_model, art::pickup_design(pickup.hand_model)->design));
    fake.set_active(false);
    *fakes.at(i) = fake;
    Object& lead = box.add_child(fmt::format("Wire {}", kind + 1), socket + Vec3{0, 0.1F, -0.01F});
    art::show(lead, art::model("panel wire", wire));
    *wires.at(i) = lead;
    *reals.at(i) = lay_tube(scene, kind);
  }

  // Its door, which opens once by its handle.
  Object& door = box.add_child("Door");
  door.add<Animator>(
      AnimatorController{AnimationClip{"Abrir"}.turn("Swing", {{0, {}}, {0.7F, {0, -115, 0}, Ease::out}})});
  art::show(door.add_child("Swing", {-box_size.x / 2 + 0.005F, 0.005F, box_size.z}),
            art::model("electrical panel door", cabinet_door));
  Object& handle = door.add_child("Handle", {0, box_size.y / 2, box_size.z + 0.02F}).set_layer(layer::Elemento);
  handle.add<BoxCollider>(Vec3{box_size.x, box_size.y, 0.04F}).set_trigger(true);
  handle.add<Tirador>().tipo = Tirador::Tipo::Puerta;
  scene.hud.name(handle, {"Electrical panel", "Электрический щит"});

  // The lever on its right, for show once the tubes are in.
  Object& base = box.add_child("Lever", {box_size.x / 2 + 0.1F, 0.45F, 0});
  art::show(base, art::model("panel lever body", lever_body));
  Object& arm = base.add_child("Arm", {0, 0, 0.03F}).set_layer(layer::Elemento);
  art::show(arm, art::model("panel lever arm", lever_arm));
  arm.add<BoxCollider>(Vec3{0.08F, 0.22F, 0.08F}, Vec3{0, 0.08F, 0}).set_trigger(true);
  SwitchInteraction& lever = arm.add<SwitchInteraction>();
  lever.fakeTube1 = panel.fakeTube1;
  lever.fakeTube2 = panel.fakeTube2;
  lever.fakeTube3 = panel.fakeTube3;
  lever.switchObject = arm;
  // Thrown down and out from the wall, where it is seen.
  lever.switchRotationAngle = 120;
  lever.switchFlipSound = load_sound("lever");
  add_speaker(arm, 0.6F, 12);
  scene.hud.name(arm, {"Lever", "Рычаг"});

  // What it powers: the lift from the garage to the cell.
  for (const Ref<CustomMovement>& cabin : find_all<CustomMovement>()) cabin->electricalPanel = panel;
  for (const Ref<CallButton>& button : find_all<CallButton>()) button->electricalPanel = panel;
  for (const Ref<elevator_button>& button : find_all<elevator_button>()) button->electricalPanel = panel;
  for (const Ref<ObjectTeleporter>& carrier : find_all<ObjectTeleporter>()) carrier->electricalPanel = panel;
  return panel;
}

}  // namespace encerrado::scenes
