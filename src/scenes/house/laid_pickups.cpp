#include "art/pickups/pickups.h"
#include "game/flow/knife.h"
#include "game/house/pickups.h"
#include "game/player/weapons/escopeta.h"
#include "scenes/house/loose_things.h"
#include "scenes/house/pickups.h"

namespace encerrado::scenes {
namespace {

struct Laid {
  Objeto& (*lay)(const Hud&, const Pickup&, const Pose&);
  Pickup pickup;
  std::string_view room;
  std::string_view spot;
};

template <class T>
Objeto& lay_as(const Hud& hud, const Pickup& pickup, const Pose& where) {
  return lay<T>(hud, pickup, where);
}

const std::array laid{
    Laid{lay_as<LlaveOxidada>, {"llaveOxidada", {"Rusty key", "Ржавый ключ"}, "drop_key_1"}, "Bedroom", "side table"},
    Laid{lay_as<LlaveRoja>, {"llaveRoja", {"Red key", "Красный ключ"}, "drop_key_2"}, "Landing", "table"},
    Laid{lay_as<LlaveAzul>, {"llaveAzul", {"Blue key", "Синий ключ"}, "drop_key_1"}, "GunRoom", "side table"},
    Laid{lay_as<CellarKey>,
         {"cellar_key", {"Cellar key", "Ключ от подвала"}, "drop_key_2"},
         "Corridor",
         "chest of drawers"},
    Laid{lay_as<CherdakKey>, {"cherdak_key", {"Attic key", "Ключ от чердака"}, "drop_key_1"}, "WestCorridor", "table"},
    Laid{lay_as<CherdakKey2>,
         {"cherdak_key2", {"Inner attic key", "Ключ от дальнего чердака"}, "drop_key_2"},
         "BoxRoom",
         "shelf"},
    Laid{lay_as<keyCherd>, {"keyCherd", {"Old attic key", "Старый ключ от чердака"}, "drop_key_1"}, "Loft", "table"},
    Laid{lay_as<KeyKitchern>, {"keyKitchern", {"Kitchen key", "Ключ от кухни"}, "drop_key_2"}, "Hall", "table"},
    Laid{lay_as<ClassKey>,
         {"class_key", {"Music room key", "Ключ от музыкального класса"}, "drop_key_1"},
         "Study",
         "desk"},
    Laid{lay_as<SafeKey>, {"safe_key", {"Safe key", "Ключ от сейфа"}, "drop_key_2"}, "Library", "nightstand"},
    Laid{lay_as<SecretKey>, {"secret_key", {"Ornate key", "Узорный ключ"}, "drop_key_1"}, "Alcove", "table"},
    Laid{lay_as<KeyHamok>,
         {"key_hamok", {"Padlock key", "Ключ от замка"}, "drop_key_2"},
         "Workshop",
         "chest of drawers"},
    Laid{lay_as<B_Key>, {"b_key", {"Copper key", "Медный ключ"}, "drop_key_1"}, "Study", "chest of drawers"},
    Laid{lay_as<KeyCabinet>,
         {"key_cabinet", {"Cabinet key", "Ключ от шкафчика"}, "drop_key_2"},
         "GunRoom",
         "chest of drawers"},
    Laid{lay_as<car_key>, {"car_key", {"Car key", "Ключ от машины"}, "drop_plastic_1"}, "Garage", "rack"},
    Laid{lay_as<Martillo>, {"martillo", {"Hammer", "Молоток"}, "drop_metal_1"}, "Workshop", "workbench"},
    Laid{lay_as<Pinza>, {"pinza", {"Pliers", "Плоскогубцы"}, "drop_metal_2"}, "Garage", "workbench"},
    Laid{lay_as<Tenaza>, {"tenaza", {"Pincers", "Клещи"}, "drop_metal_1"}, "Tunnel", "crate"},
    Laid{lay_as<Knife>, {"Knife", {"Knife", "Нож"}, "drop_metal_2"}, "Kitchen", "block"},
    Laid{lay_as<ZippoLighter>, {"zippo_light", {"Lighter", "Зажигалка"}, "drop_metal_2"}, "LivingRoom", "table"},
    Laid{lay_as<Battery>, {"battery", {"Car battery", "Аккумулятор"}, "drop_plastic_2"}, "Garage", "drum"},
    Laid{
        lay_as<Gasoline>, {"gasoline", {"Can of petrol", "Канистра бензина"}, "drop_plastic_1"}, "BoilerRoom", "table"},
    Laid{lay_as<Soplete>, {"soplete", {"Blowtorch", "Паяльная лампа"}, "drop_metal_1"}, "Pantry", "rack"},
    Laid{lay_as<Escopeta>, {"escopeta", {"Shotgun", "Ружьё"}, "drop_wood_1"}, "GunRoom", "cupboard"},
    Laid{lay_as<Bucket>, {"bucket", {"Bucket of water", "Ведро с водой"}, "drop_bucket_1"}, "Yard", "well"},
    Laid{lay_as<bucket_without_water>,
         {"bucket_without_water", {"Empty bucket", "Пустое ведро"}, "drop_bucket_2"},
         "BackPassage",
         "barrel"},
};

}  // namespace

void lay_pickups(HouseScene& scene) {
  for (const Laid& thing : laid) {
    const art::PickupDesign& design = *art::pickup_design(thing.pickup.hand_model);
    const Pose spot = scene.house.room(thing.room).spot(thing.spot);
    thing.lay(scene.hud, thing.pickup, resting_on(spot, art::model(thing.pickup.hand_model, design.design)));
  }
}

}  // namespace encerrado::scenes
