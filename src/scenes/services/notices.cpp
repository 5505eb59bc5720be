#include "scenes/services/notices.h"

#include "engine/core/search.h"
#include "engine/ui/controls.h"
#include "game/services/advert_card.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {

void add_advert_card() {
  if (find<AdvertCard>(Inactive::include)) return;
  Object& root = add_canvas("Advert card", order::notices).object();
  AdvertCard& drawer = root.add<AdvertCard>();
  Object& card = add_curtain(root, "Card", Color::hex(0x0B0908).with_alpha(0.94F)).object();
  // It takes every press, so that nothing behind it is used while it shows.
  Object& plate = add_panel(card, "Plate", Layout::at(anchor::centre, {0, 0}, {980, 560}));
  add_label(plate, {"Advertisement", "Реклама"}, Layout::at(anchor::top, {0, -56}, {900, 60}), 40, palette::brass);
  add_label(plate, {"Encerrado. Six days. One way out.", "Encerrado. Шесть дней. Один выход."},
            Layout::at(anchor::centre, {0, 40}, {900, 90}), 44);
  add_label(plate,
            {"A card of the game's own stands in for an advert here.",
             "Здесь вместо рекламы показывается карточка самой игры."},
            Layout::at(anchor::centre, {0, -40}, {900, 40}), 22, palette::ash);
  drawer.status = add_text(plate, "Status", Layout::at(anchor::bottom, {0, 150}, {900, 40}), 28);
  drawer.closeButton = add_button(plate, {"Close", "Закрыть"}, Layout::at(anchor::bottom, {0, 60}, {300, 64}));
  drawer.card = card;
}

}  // namespace encerrado::scenes
