/*
 * Places one hidden object for each creator code, and a hidden lantern by the bed. Everything is
 * built and posed here but left inactive; CodigoEnEscena and SpecialObjectManager receive
 * references to the objects.
 */
#include "art/furniture/clutter.h"
#include "art/furniture/horrors.h"
#include "art/furniture/lamps.h"
#include "art/furniture/ornaments.h"
#include "art/furniture/toys.h"
#include "art/modelling/model.h"
#include "game/menu/administrador_codigo.h"
#include "game/menu/coins.h"
#include "scenes/house/house_scene.h"

namespace encerrado::scenes {
namespace {

/// The thing of each creator code, in the order of the codes, and the room where it waits on the floor.
struct Gift {
  std::string_view room;
  art::Design design;
};

// A row's index is its slot in objetos, so moving a row changes which code it belongs to. Raising
// creator_count without adding a row still compiles, but leaves an empty room name at the end.
const std::array<Gift, CodigoEnEscena::creator_count> gifts{{
    {"Nursery", art::doll},
    {"Bedroom", art::teddy},
    {"Lair", art::skull},
    {"Library", [](art::Modeller m) { art::book_pile(m, 5); }},
    {"Study", art::globe},
    {"MusicRoom", art::gramophone},
    {"LivingRoom", art::telephone},
    {"Landing", art::typewriter},
    {"Kitchen", art::birdcage},
    {"Hall", art::vase},
    {"Bathroom", art::crucifix},
    {"Garage", art::boots},
    {"BoxRoom", art::rocking_horse},
    {"ColdRoom", art::dead_rat},
}};

}  // namespace

void add_menu_gifts(HouseScene& scene) {
  Object& holder = Object::create("Creator codes");
  auto& codes = holder.add<CodigoEnEscena>();
  for (std::size_t i = 0; i < gifts.size(); ++i) {
    const Room& room = scene.house.room(gifts[i].room);
    const Vec3 beside_the_middle = room.floor_point() + Vec3{0.7F, 0, 0.7F};
    Object& thing = holder.add_child(fmt::format("Gift {}", gifts[i].room), beside_the_middle, {0, 35, 0});
    art::show(thing, art::model(fmt::format("gift {}", i), gifts[i].design));
    thing.set_active(false);
    codes.objetos[i] = thing;
  }

  // Beside the bed where the player wakes.
  const Pose bed = scene.house.place("wake");
  // The offset turns with the bed: unrotated it adds 0.9 to x and 0.4 to z, and after a half turn
  // it subtracts them.
  const Vec3 beside = bed.position + bed.rotation * Vec3{0.9F, 0, 0.4F};
  // Only x and z come from the bed; the height is the bedroom's own.
  Object& lantern =
      Object::create("Special object").set_position(scene.house.room("Bedroom").at(beside.x, beside.z).position);
  art::show(lantern, art::model("bedside lantern", art::lantern));
  lantern.set_active(false);
  // The manager has its own object, which stays active while the lantern is off.
  Object::create("Special object manager").add<SpecialObjectManager>().specialObject = lantern;
}

}  // namespace encerrado::scenes
