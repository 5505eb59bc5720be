/*
 * Walks a fixed table of papers and lays each one in the house as a `Pages` pickup. The room and
 * spot are looked up by name, the pickup's model decides how it rests there, and the kind and the
 * message display are set once the object exists. The rooms and the HUD must therefore be in the
 * scene first.
 */
#include "art/pickups/pickups.h"
#include "game/house/pickups.h"
#include "scenes/house/house_scene.h"
#include "scenes/house/pickups.h"

namespace encerrado::scenes {
namespace {

struct LaidPage {
  // The four diary pages share a title and a sound, so this kind is what tells the laid objects
  // apart.
  Pages::Tipo tipo;
  Pickup pickup;
  std::string_view room;
  std::string_view spot;
};

// The diary's pages lie where he has read them; the notes where those locked up before left them.
const std::array pages{
    LaidPage{Pages::Tipo::Tipo_1, {"page1", {"Diary page", "Страница дневника"}, "drop_soft_1"}, "SecretRoom", "table"},
    LaidPage{Pages::Tipo::Tipo_2, {"page2", {"Diary page", "Страница дневника"}, "drop_soft_1"}, "Lair", "slab"},
    LaidPage{Pages::Tipo::Tipo_3, {"page3", {"Diary page", "Страница дневника"}, "drop_soft_1"}, "Cell", "mattress"},
    LaidPage{Pages::Tipo::Tipo_4,
             {"page4", {"Diary page", "Страница дневника"}, "drop_soft_1"},
             "MusicRoom",
             "chest of drawers"},
    LaidPage{Pages::Tipo::note_1, {"note1", {"Note", "Записка"}, "drop_soft_1"}, "BoxRoom", "suitcases"},
    LaidPage{Pages::Tipo::note_2, {"note2", {"Note", "Записка"}, "drop_soft_1"}, "InnerAttic", "table"},
    LaidPage{Pages::Tipo::note_3, {"note3", {"Note", "Записка"}, "drop_soft_1"}, "Workshop", "chest of drawers"},
};

}  // namespace

void lay_pages(HouseScene& scene) {
  for (const auto& [tipo, pickup, room, spot] : pages) {
    // Dereferenced unchecked: a paper added to the table needs a pickup design too.
    const art::PickupDesign& design = *art::pickup_design(pickup.hand_model);
    const Pose where = resting_on(scene.house.room(room).spot(spot), art::model(pickup.hand_model, design.design));
    Pages& page = lay<Pages>(scene.hud, pickup, where);
    page.tipo = tipo;
    page.uiManager = scene.hud.messages;
  }
}

}  // namespace encerrado::scenes
