/*
 * Makes the notices for adverts, a lost connection and a failed save. Each function looks for its
 * component first and returns if there is one, so several scenes can call it without making a
 * second. Otherwise it makes a canvas, puts the component on the root and gives it the widgets
 * that it fills or switches.
 */
#include "scenes/services/notices.h"

#include "engine/core/search.h"
#include "engine/ui/controls.h"
#include "game/services/advert_card.h"
#include "game/services/internet_checker.h"
#include "game/services/save_failure_notice.h"
#include "scenes/widgets/widgets.h"

namespace encerrado::scenes {

void add_advert_card() {
  // The search includes inactive objects, because a notice that is switched off would otherwise be
  // missed and made again.
  if (find<AdvertCard>(Inactive::include)) return;
  Object& root = add_canvas("Advert card", order::notices).object();
  AdvertCard& drawer = root.add<AdvertCard>();
  // It takes every press, so that nothing behind it is used while it shows.
  Object& plate = add_veiled_panel(root, "Card", {980, 560}, Color::hex(0x0B0908).with_alpha(0.94F));
  add_label(plate, {"Advertisement", "Реклама"}, Layout::at(anchor::top, {0, -56}, {900, 60}), 40, palette::brass);
  add_label(plate, {"Encerrado. Six days. One way out.", "Encerrado. Шесть дней. Один выход."},
            Layout::at(anchor::centre, {0, 40}, {900, 90}), 44);
  add_label(plate,
            {"A card of the game's own stands in for an advert here.",
             "Здесь вместо рекламы показывается карточка самой игры."},
            Layout::at(anchor::centre, {0, -40}, {900, 40}), 22, palette::ash);
  drawer.status = add_text(plate, "Status", Layout::at(anchor::bottom, {0, 150}, {900, 40}), 28);
  drawer.closeButton = add_button(plate, {"Close", "Закрыть"}, Layout::at(anchor::bottom, {0, 60}, {300, 64}));
  // The plate's parent is taken so that the veil goes with the plate. The component is on the
  // root, outside what it switches.
  drawer.card = plate.parent();
}

void add_connection_check() {
  if (find<Internet_Checker>(Inactive::include)) return;
  Object& root = add_canvas("Connection check", order::notices).object();
  Internet_Checker& checker = root.add<Internet_Checker>();
  Object& plate = add_veiled_panel(root, "No connection", {900, 440}, Color::hex(0x050303).with_alpha(0.8F));
  add_label(plate, {"No internet connection", "Нет подключения к интернету"},
            Layout::at(anchor::top, {0, -60}, {820, 60}), 42, palette::blood);
  add_label(plate, {"Check the connection. This closes by itself in:", "Проверьте подключение. Окно закроется через:"},
            Layout::at(anchor::top, {0, -140}, {820, 40}), 24, palette::ash);
  checker.statusReportText = add_text(plate, "Countdown", Layout::at(anchor::centre, {0, -20}, {300, 80}), 64);
  checker.okButton = add_button(plate, {"OK", "OK"}, Layout::at(anchor::bottom, {0, 60}, {260, 70}));
  // As with the advert card, the parent brings the veil along.
  checker.noInternetPanel = plate.parent();
}

void add_save_failure_notice() {
  if (find<SaveFailureNotice>(Inactive::include)) return;
  Object& root = add_canvas("Save failure notice", order::notices).object();
  SaveFailureNotice& notice = root.add<SaveFailureNotice>();
  // Low in the middle, below the panels' buttons and between the controls, taking no press but its own.
  Object& plate = add_panel(root, "Not saved", Layout::at(anchor::bottom, {0, 8}, {720, 120}));
  add_label(plate, {"Not saved", "Не сохранено"}, Layout::at(anchor::top, {0, -10}, {680, 36}), 28, palette::blood);
  // The plate's 120 is nearly used up: from the bottom, the folder takes 10 to 34, the cause 42 to
  // 74 and the title 74 to 110. A larger text needs a taller plate.
  notice.causeText = add_text(plate, "Cause", Layout::at(anchor::centre, {0, -2}, {680, 32}), 22);
  notice.folderText = add_text(plate, "Folder", Layout::at(anchor::bottom, {0, 10}, {680, 24}), 17, palette::ash);
  // Here it is the plate itself, since add_panel is used without a veil.
  notice.panel = plate;
}

}  // namespace encerrado::scenes
