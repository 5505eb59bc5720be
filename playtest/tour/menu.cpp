#include "commands.h"
#include "controls.h"
#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"

namespace encerrado::playtest {
namespace {

/// Lets the camera settle and the panel fade in.
void settle(Session& session, std::string_view name) {
  session.wait(1.6F);
  session.shot(name);
}

/// Every panel of the menu, from the terms of the first start to the loading screen of Play. All runes are taken, so
/// that the skins are open.
const TourLeg menu{"menu", [](Session& session) {
                     preferences::set_int("RuneCount", 14);
                     session.load("EscenaMenu");
                     Controls hands{session};
                     session.wait(0.5F);
                     session.shot("menu_terms");
                     hands.click("I agree");
                     session.wait(0.3F);
                     session.shot("menu_age");
                     hands.click("13 or older");
                     settle(session, "menu_main");

                     hands.click("Play");
                     settle(session, "menu_folder");
                     hands.click("Difficulty");
                     session.wait(0.3F);
                     session.shot("menu_difficulty_list");
                     const Ref list = find<Dropdown>()->list();
                     hands.click(list ? find<Dropdown>()->options.front() : "Difficulty");
                     settle(session, "menu_folder_extreme");
                     hands.click("Back");

                     hands.click("Options");
                     settle(session, "menu_options");
                     hands.click("Done");
                     hands.click("Privacy");
                     settle(session, "menu_privacy");
                     hands.click("No");
                     hands.click("Code");
                     hands.type("gramofono");
                     settle(session, "menu_code");
                     hands.click("Accept");
                     settle(session, "menu_code_accepted");
                     hands.click("Skins");
                     settle(session, "menu_skins");
                     hands.click("Buy 1");
                     hands.click("Wear 1");
                     settle(session, "menu_skin_worn");
                     hands.click("Done");
                     hands.click("Achievements");
                     settle(session, "menu_achievements");
                     hands.click("Close");
                     hands.click("Play");
                     session.wait(0.5F);
                     hands.click("Start");
                     session.wait(0.1F);
                     session.shot("menu_loading");
                   }};

}  // namespace
}  // namespace encerrado::playtest
