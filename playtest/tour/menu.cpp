/*
 * Walks the menu panel by panel with one `Controls`, taking a picture at each stop, then starts
 * the game and pictures what the menu's choices brought into the house. The choices made on the
 * way matter at the end: the code typed and the skin worn are what the last pictures look for. A
 * `Bot` takes over after Start to get through the intro. Clicks follow the panels' nesting, so
 * each panel has to be closed before the next one is opened from its parent.
 */
#include "bot.h"
#include "commands.h"
#include "controls.h"
#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"
#include "game/menu/estado_menu.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "intro.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// Every panel of the menu, from the terms of the first start to the loading screen of Play. All runes are taken, so
/// that the skins are open.
const TourLeg menu{"menu", [](Session& session) {
                     // Stored before the scene is loaded, so that the menu finds both numbers when
                     // it starts.
                     preferences::set_int("RuneCount", 14);
                     preferences::set_int("Coins", 200);
                     session.load("EscenaMenu");
                     Controls hands{session};
                     session.wait(0.5F);
                     session.shot("menu_terms");
                     // The switch in its corner, pressed once: the other language, and back.
                     hands.click("Language");
                     session.wait(0.3F);
                     session.shot("menu_terms_switched");
                     // Back to the first language, so that the rest of the menu is pictured in it.
                     hands.click("Language");
                     hands.click("I agree");
                     session.wait(0.3F);
                     session.shot("menu_age");
                     hands.click("13 or older");
                     // The menu's advert goes by itself.
                     session.wait_until([] { return World::current().suspended(); }, 3);
                     // The wait above gives the advert up to 3 seconds to suspend the world, and
                     // this one gives it up to 5 to let go. Without the first, a world not yet
                     // suspended would pass here at once, and the advert could come up over the
                     // next picture.
                     session.expect("the advert to go", [] { return !World::current().suspended(); }, 5);
                     shoot_when_shown(session, "menu_main");
                     // The lamps by the button under the pointer.
                     const Ref<Object> options = find_named("Main")->descendant("Options");
                     // A move without a press: the pointer rests on the middle of the button and
                     // the main panel stays open.
                     hands.point(input_event::Finger::Action::move,
                                 options->get<Widget>()->placement().on_screen().centre());
                     session.wait(0.2F);
                     session.shot("menu_hover");

                     hands.click("Play");
                     shoot_when_shown(session, "menu_folder");
                     hands.click("Difficulty");
                     session.wait(0.3F);
                     session.shot("menu_difficulty_list");
                     // An open list gives the text of its first option to click. With no list,
                     // "Difficulty" is pressed a second time instead.
                     const Ref list = find<Dropdown>()->list();
                     hands.click(list ? find<Dropdown>()->options.front() : "Difficulty");
                     shoot_when_shown(session, "menu_folder_extreme");
                     hands.click("Back");

                     hands.click("Options");
                     shoot_when_shown(session, "menu_options");
                     hands.click("Settings");
                     shoot_when_shown(session, "menu_settings");
                     // Two panels deep: Back leaves the settings for the options, and Done leaves
                     // the options.
                     hands.click("Back");
                     hands.click("Done");
                     hands.click("Privacy");
                     shoot_when_shown(session, "menu_privacy");
                     hands.click("No");
                     hands.click("Code");
                     // Accepted below, this code is what puts "Gift MusicRoom" in the house for
                     // the last pictures.
                     hands.type("gramofono");
                     shoot_when_shown(session, "menu_code");
                     hands.click("Accept");
                     shoot_when_shown(session, "menu_code_accepted");
                     hands.click("Skins");
                     shoot_when_shown(session, "menu_skins");
                     hands.click("Light: 100");
                     // Bought before it is worn; the skin put on here is the one he is pictured in
                     // at the end.
                     hands.click("Buy 1");
                     hands.click("Wear 1");
                     shoot_when_shown(session, "menu_skin_worn");
                     hands.click("Done");
                     hands.click("Achievements");
                     shoot_when_shown(session, "menu_achievements");
                     hands.click("Close");
                     hands.click("Play");
                     session.wait(0.5F);
                     // What shows in the frame in which Play is pressed, while the house is built.
                     const Ref<Object> loading = find<EstadoMenu>()->cargando;
                     loading->set_active(true);
                     session.wait(0.3F);
                     session.shot("menu_loading");
                     // Off again before Start is clicked, since it was switched on by hand only
                     // for the picture.
                     loading->set_active(false);
                     hands.click("Start");
                     Bot bot{session};
                     go_through_intro(bot);

                     // What the menu brought into the house: the gramophone of its code, the lantern, the skin.
                     session.expect("to wake", Bot::has_control, 15);
                     find<VistaPsicopata>()->object().set_active(false);
                     const Ref<Object> lantern = find_named("Special object");
                     // The offset is in world axes and doesn't turn with the lantern: the eye is
                     // 1.1 above it and 1.2 back along z.
                     view_from(session, lantern->position() + Vec3{0.4F, 1.1F, -1.2F}, lantern->position());
                     session.shot("menu_gift_lantern");
                     const Ref<Object> gramophone = find_named("Gift MusicRoom");
                     view_from(session, gramophone->position() + Vec3{-1.2F, 1.4F, -1.2F}, gramophone->position());
                     session.shot("menu_gift_code");
                     // Called for the reference it returns too; his object is made active again
                     // next, as this picture is of him.
                     const Psicopata& him = out_of_the_pictures();
                     him.object().set_active(true);
                     // From 2 in front of him, wherever he faces. If he stands at the origin
                     // facing +z, the eye is at (0, 1.6, 2) and looks at (0, 1.3, 0).
                     view_from(session, him.position() + him.object().forward() * 2.0F + Vec3{0, 1.6F, 0},
                               him.position() + Vec3{0, 1.3F, 0});
                     session.shot("menu_gift_skin");
                   }};

}  // namespace
}  // namespace encerrado::playtest
