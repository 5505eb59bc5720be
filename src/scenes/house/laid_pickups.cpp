#include "art/furniture/clutter.h"
#include "art/modelling/model.h"
#include "art/pickups/pickups.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "game/flow/knife.h"
#include "game/house/pickups.h"
#include "game/house/vent_hatch.h"
#include "game/layers.h"
#include "game/player/weapons/escopeta.h"
#include "scenes/house/loose_things.h"
#include "scenes/house/pickups.h"

namespace encerrado::scenes {
namespace {

using LayFn = Objeto& (*)(const Hud&, const Pickup&, const Pose&);

template <class T>
Objeto& lay_as(const Hud& hud, const Pickup& pickup, const Pose& where) {
  return lay<T>(hud, pickup, where);
}

struct Place {
  std::string_view room;
  std::string_view spot;
};

/// Laid in each of its places; the level set-up leaves one of them in the run.
struct Drawn {
  LayFn lay;
  Pickup pickup;
  Refs<Object> EstadoEscena::* copies;
  /// The set-up only turns one on: the others have to start off.
  bool starts_off;
  std::vector<Place> places;
};

// Where what takes one in destroys its copies, there are as many as it destroys. None lies behind what it opens, nor
// behind anything that needs it on the way; the rooms behind locks that hold one are opened by what lies in the open.
const std::vector<Drawn>& drawn() {
  static const std::vector<Drawn> table{
      {lay_as<Pinza>,
       {"pinza", {"Pliers", "Плоскогубцы"}, "drop_metal_2"},
       &EstadoEscena::pinzas,
       false,
       {{"Tunnel", "crate"}, {"BoilerRoom", "table"}, {"Garage", "rack"}}},
      {lay_as<Martillo>,
       {"martillo", {"Hammer", "Молоток"}, "drop_metal_1"},
       &EstadoEscena::martillos,
       false,
       {{"Workshop", "workbench"}, {"Lair", "barrel"}, {"Garage", "chest of drawers"}}},
      {lay_as<Tenaza>,
       {"tenaza", {"Pincers", "Клещи"}, "drop_metal_1"},
       &EstadoEscena::tenazas,
       false,
       {{"ColdRoom", "rack"}, {"Landing", "chest of drawers"}, {"Tunnel", "drum"}, {"Corridor", "bench"}}},
      {lay_as<LlaveOxidada>,
       {"llaveOxidada", {"Rusty key", "Ржавый ключ"}, "drop_key_1"},
       &EstadoEscena::llavesOxidadas,
       false,
       {{"Bedroom", "side table"}, {"Library", "nightstand"}, {"BackPassage", "bench"}, {"Study", "stool"}}},
      {lay_as<Book>,
       {"book", {"Old book", "Старая книга"}, "drop_wood_1"},
       &EstadoEscena::books,
       true,
       {{"LivingRoom", "bookcase"}, {"Study", "desk"}, {"Nursery", "chest of drawers"}}},
      {lay_as<KeyKitchern>,
       {"keyKitchern", {"Kitchen key", "Ключ от кухни"}, "drop_key_2"},
       &EstadoEscena::kitcher_key,
       true,
       {{"Corridor", "chest of drawers"}, {"WestCorridor", "table"}, {"GunRoom", "side table"}}},
      {lay_as<ClassKey>,
       {"class_key", {"Music room key", "Ключ от музыкального класса"}, "drop_key_1"},
       &EstadoEscena::class_key,
       true,
       {{"Study", "chest of drawers"},
        {"GunRoom", "chest of drawers"},
        {"Bathroom", "cupboard"},
        {"LivingRoom", "table"}}},
      {lay_as<car_key>,
       {"car_key", {"Car key", "Ключ от машины"}, "drop_plastic_1"},
       &EstadoEscena::car_key,
       true,
       {{"Kitchen", "chest of drawers"}, {"Lair", "mattress"}, {"EastCorridor", "chest of drawers"}}},
      {lay_as<Battery>,
       {"battery", {"Car battery", "Аккумулятор"}, "drop_plastic_2"},
       &EstadoEscena::battery,
       true,
       {{"Workshop", "barrel"}, {"Tunnel", "barrel"}, {"Garage", "drum"}}},
      {lay_as<Gasoline>,
       {"gasoline", {"Can of petrol", "Канистра бензина"}, "drop_plastic_1"},
       &EstadoEscena::gasoline,
       true,
       {{"ColdRoom", "slab"}, {"Yard", "woodpile"}, {"BackPassage", "barrel"}}},
      {lay_as<Screwdriver>,
       {"screwdriver", {"Screwdriver", "Отвёртка"}, "drop_metal_2"},
       &EstadoEscena::screwdrivers,
       true,
       {{"Garage", "rack"}, {"Bedroom", "side table"}, {"Kitchen", "chest of drawers"}}},
  };
  return table;
}

/// One of a kind, where it always is: what the locks, the chests and the puzzles hold is theirs to lay.
struct Laid {
  LayFn lay;
  Pickup pickup;
  Place place;
};

/// The secret room's key, in one of these, which the spawner draws for the run: the set-up has no list for it.
const Pickup secret_key{"secret_key", {"Ornate key", "Узорный ключ"}, "drop_key_1"};
constexpr std::array<Place, 3> secret_key_places{
    {{"EastCorridor", "crate"}, {"WestCorridor", "nightstand"}, {"LivingRoom", "chest of drawers"}}};

const std::array laid{
    Laid{lay_as<keyCherd>, {"keyCherd", {"Old attic key", "Старый ключ от чердака"}, "drop_key_1"}, {"Loft", "table"}},
    Laid{lay_as<Knife>, {"Knife", {"His knife", "Его нож"}, "drop_metal_2"}, {"Kitchen", "block"}},
    Laid{lay_as<Soplete>, {"soplete", {"Blowtorch", "Паяльная лампа"}, "drop_metal_1"}, {"Pantry", "rack"}},
};

const Pickup cartridge{"cartucho", {"Cartridge", "Патрон"}, "drop_metal_2"};

Pose resting_at(HouseScene& scene, const Pickup& pickup, const Place& place) {
  const art::PickupDesign& design = *art::pickup_design(pickup.hand_model);
  return resting_on(scene.house.room(place.room).spot(place.spot), art::model(pickup.hand_model, design.design));
}

Objeto& lay_on(HouseScene& scene, LayFn lay, const Pickup& pickup, const Place& place) {
  return lay(scene.hud, pickup, resting_at(scene, pickup, place));
}

void lay_secret_key(HouseScene& scene) {
  std::vector<Pose> places;
  for (const Place& place : secret_key_places) places.push_back(resting_at(scene, secret_key, place));
  Object& key = lay<SecretKey>(scene.hud, secret_key, places.front()).object();
  leave_to_spawner(*scene.spawner, {&ObjectSpawner::secretKey, &ObjectSpawner::secretKeysPoints}, key, places);
}

/// The shotgun's cartridges are kept in drawers: in these rooms' first.
void lay_cartridges(HouseScene& scene) {
  for (const std::string_view room : {"GunRoom", "Study", "Hall"}) {
    const Store& drawer = scene.house.drawer(room);
    Object& shell = lay<Cartucho>(scene.hud, cartridge, drawer.inside).object();
    shell.set_parent(*drawer.holder, Keep::world_pose);
    shell.get<Body>()->set_kinematic(true);
  }
}

/// The easiest run's own pliers on the corridor's table, and the red key, which the player wakes holding, in place of
/// the drawn pliers and the red key's chain.
void lay_easy_kit(HouseScene& scene) {
  Object& kit = Object::create("Easy kit");
  const Pose table = scene.house.room("Corridor").spot("table");
  Ref<LlaveRoja> red;
  for (const auto& [lay, pickup, beside] :
       {std::tuple{LayFn{lay_as<Pinza>}, Pickup{"pinza", {"Pliers", "Плоскогубцы"}, "drop_metal_2"}, -0.15F},
        std::tuple{LayFn{lay_as<LlaveRoja>}, Pickup{"llaveRoja", {"Red key", "Красный ключ"}, "drop_key_2"}, 0.15F}}) {
    const Pose spot{table.position + table.rotation * Vec3{beside, 0, 0}, table.rotation};
    const art::PickupDesign& design = *art::pickup_design(pickup.hand_model);
    Objeto& thing = lay(scene.hud, pickup, resting_on(spot, art::model(pickup.hand_model, design.design)));
    thing.object().set_parent(kit, Keep::world_pose);
    if (const Ref key = Ref<Objeto>{thing}.as<LlaveRoja>()) red = key;
  }
  // Shown with the kit, it hands the key over as the run starts.
  red->object().add<LlaveRojaControl>().llaveRoja = red;
  kit.set_active(false);
  scene.setup->nojnizi = kit;
}

/// On the easiest run what the way out needs glows faintly, so that it is seen across a dark room: the copies of the
/// kinds that the set-up draws there, and the run's own pliers and red key.
void light_the_finds(HouseScene& scene) {
  EstadoEscena& setup = *scene.setup;
  auto glowing = std::make_shared<Material>(*art::finish::porcelain.material());
  glowing->set_emission(Color::hex(0x9A7434));
  setup.nuevoMaterial = std::move(glowing);
  for (const Refs<Object>* copies : {&setup.tenazas, &setup.books, &setup.car_key, &setup.class_key, &setup.gasoline}) {
    setup.objetosParaCambiarМатериал.insert(setup.objetosParaCambiarМатериал.end(), copies->begin(), copies->end());
  }
  for (Object* thing : setup.nojnizi->children()) setup.objetosParaCambiarМатериал.emplace_back(*thing);
}

/// A coat of his on the back passage's third peg, beside the two that hang there for good: it can be taken down, and is
/// gone.
void hang_a_coat(HouseScene& scene) {
  const Pose peg = scene.house.room("BackPassage").on_wall(Side::east, -12.8F, 1.85F);
  Object& coat = art::stand(*scene.house.root, "Coat", art::coat, peg).set_layer(layer::Elemento);
  coat.add<BoxCollider>(Vec3{0.5F, 1.1F, 0.22F}, Vec3{0, -0.58F, 0.07F});
  coat.add<Vestimenta>();
  scene.hud.name(coat, {"Coat", "Пальто"});
}

}  // namespace

void lay_pickups(HouseScene& scene) {
  for (const Drawn& kind : drawn()) {
    Refs<Object> copies;
    for (const Place& place : kind.places) copies.emplace_back(lay_on(scene, kind.lay, kind.pickup, place).object());
    if (kind.starts_off) EstadoEscena::desactivar_objetos(copies);
    (*scene.setup).*kind.copies = std::move(copies);
  }
  lay_secret_key(scene);
  for (const Laid& thing : laid) lay_on(scene, thing.lay, thing.pickup, thing.place);
  lay_cartridges(scene);
  lay_easy_kit(scene);
  light_the_finds(scene);
  hang_a_coat(scene);
}

}  // namespace encerrado::scenes
