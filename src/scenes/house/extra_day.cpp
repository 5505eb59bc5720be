/*
 * Builds the interface for buying one more day and hands it to an ExtraDayManager. One canvas
 * holds three panels, each made hidden by offer_panel: the offer itself, the notice about the
 * connection and the notice about the advert. Nothing here shows a panel or answers a button; the
 * manager gets the pieces through its fields, so a new panel or button must be wired to it here as
 * well.
 */
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/flow/extra_day_manager.h"
#include "scenes/house/house_scene.h"
#include "scenes/widgets/widgets.h"

// The offer of one more day, after a death on the last one, and its two ways to fail.
namespace encerrado::scenes {
namespace {

/// A panel over a darkened screen with a title and a line under it, hidden.
Object& offer_panel(Object& root, std::string name, const Words& title, const Words& line) {
  Object& plate = add_veiled_panel(root, std::move(name), {1000, 460}, Color::hex(0x050303).with_alpha(0.82F));
  add_label(plate, title, Layout::at(anchor::top, {0, -60}, {920, 70}), 50, palette::blood);
  add_label(plate, line, Layout::at(anchor::top, {0, -140}, {920, 80}), 26, palette::ash);
  // The veil is the plate's parent, so switching it off hides the darkness and the words together;
  // hiding the plate alone would leave the screen dark.
  plate.parent()->set_active(false);
  return plate;
}

}  // namespace

void add_extra_day() {
  Object& root = add_canvas("Extra day", order::panels).object();
  // The manager stands outside the canvas, so hiding a panel cannot switch it off too.
  Object& holder = Object::create("Extra day manager");
  ExtraDayManager& manager = holder.add<ExtraDayManager>();

  Object& offer = offer_panel(root, "Offer", {"One more day?", "Ещё один день?"},
                              {"Watch an advert, and wake again for one last day.",
                               "Посмотрите рекламу и проснитесь ещё на один, последний день."});
  manager.extraDayPanel = offer.parent();
  manager.messageText = add_text(offer, "Status", Layout::at(anchor::centre, {0, -10}, {920, 40}), 28);
  // Two buttons 300 wide, placed 340 apart, leave a gap of 40 between them.
  manager.watchAdButton = add_button(offer, {"Watch", "Смотреть"}, Layout::at(anchor::bottom, {-170, 70}, {300, 70}));
  manager.declineButton = add_button(offer, {"No, let it end", "Нет, пусть всё кончится"},
                                     Layout::at(anchor::bottom, {170, 70}, {300, 70}));

  Object& offline = offer_panel(root, "No connection", {"No connection", "Нет соединения"},
                                {"The day cannot be bought without a connection.", "Без соединения день не получить."});
  manager.noInternetPanel = offline.parent();
  manager.okNoInternetButton = add_button(offline, {"OK", "OK"}, Layout::at(anchor::bottom, {0, 70}, {260, 70}));

  Object& failed = offer_panel(root, "Advert failed", {"The advert could not be shown", "Рекламу не удалось показать"},
                               {"There is no extra day this time.", "На этот раз дополнительного дня не будет."});
  manager.adFailedPanel = failed.parent();
  manager.okAdFailedButton = add_button(failed, {"OK", "OK"}, Layout::at(anchor::bottom, {0, 70}, {260, 70}));
}

}  // namespace encerrado::scenes
