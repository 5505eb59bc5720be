/*
 * Sets out the house's bottles from two fixed tables: one gives each kind its name and sound, the
 * other says where each bottle stands. A place's kind picks its row in the first table and is then
 * stored on the bottle, so both always agree.
 */
#include "scenes/house/loose_things.h"

#include "game/house/pickups.h"
#include "scenes/house/pickups.h"

namespace encerrado::scenes {
namespace {

// Indexed by the numeric value of Botella::Tipo, so the rows must keep the enumerators' order.
const std::array<Pickup, 4> bottles{{
    {"botella_1", {"Wine bottle", "Винная бутылка"}, "drop_glass_1"},
    {"botella_2", {"Vodka bottle", "Бутылка водки"}, "drop_glass_2"},
    {"botella_3", {"Beer bottle", "Пивная бутылка"}, "drop_glass_1"},
    {"botella_4", {"Medicine jar", "Аптечная склянка"}, "drop_glass_2"},
}};

struct BottlePlace {
  std::string_view room;
  // Looked up within the room, so "nightstand" can serve both Bedroom and Nursery.
  std::string_view spot;
  Botella::Tipo kind;
};

// The first is by the bed, for the morning.
constexpr std::array bottle_places{
    BottlePlace{"Bedroom", "nightstand", Botella::Tipo::Tipo_1},
    BottlePlace{"Bedroom", "chest of drawers", Botella::Tipo::Tipo_4},
    BottlePlace{"Landing", "side table", Botella::Tipo::Tipo_2},
    BottlePlace{"Nursery", "nightstand", Botella::Tipo::Tipo_4},
    BottlePlace{"Kitchen", "table", Botella::Tipo::Tipo_2},
    BottlePlace{"LivingRoom", "mantelpiece", Botella::Tipo::Tipo_1},
    BottlePlace{"Library", "table", Botella::Tipo::Tipo_3},
    BottlePlace{"Hall", "chest of drawers", Botella::Tipo::Tipo_3},
    BottlePlace{"Pantry", "barrel", Botella::Tipo::Tipo_1},
    BottlePlace{"Lair", "workbench", Botella::Tipo::Tipo_2},
    BottlePlace{"Workshop", "table", Botella::Tipo::Tipo_3},
    BottlePlace{"BoilerRoom", "drum", Botella::Tipo::Tipo_3},
    BottlePlace{"Loft", "crate", Botella::Tipo::Tipo_1},
    BottlePlace{"Garage", "workbench", Botella::Tipo::Tipo_3},
};

}  // namespace

void lay_loose_things(HouseScene& scene) {
  for (const BottlePlace& place : bottle_places) {
    // A kind with no row here makes at() throw instead of reading past the table.
    const Pickup& bottle = bottles.at(static_cast<std::size_t>(place.kind));
    const Pose on_top = scene.house.room(place.room).spot(place.spot);
    // The lift of 0.005 follows the world's up, even if the spot is tilted.
    lay<Botella>(scene.hud, bottle, {on_top.position + axis::up * 0.005F, on_top.rotation}).tipo = place.kind;
  }
}

}  // namespace encerrado::scenes
