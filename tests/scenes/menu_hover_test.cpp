/*
 * Moves the pointer and a finger over the shipped main menu and checks that the lamps of each
 * button follow them. The fixture loads the menu and waits until its advert is gone before a test
 * starts. Input is only posted, so frames have to run before its effect can be read.
 */
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "game/services/advert_card.h"
#include "scenes/scenes.h"
#include "support/pointing.h"

namespace encerrado {
namespace {

class MenuHover : public WorldTest {
public:
  MenuHover() {
    preferences::set_int("HasAgreedToTerms", 1);
    preferences::set_flag("ObjectHidden", true);
    stage::set_scenes(scenes::shipped());
    load_scene("EscenaMenu");
    // Gives the advert time to open. Asked too early, the wait below could find the card not yet
    // shown and end at once.
    run_for(1);
    // The advert that the menu opens with goes by itself.
    run_until([] { return !AdvertCard::Instance->card->active(); }, 15);
  }

  static void point_at(Vec2 point) { the<InputDevices>().post(input_event::MouseMove{point, {0, 0}}); }
  static Object& button(std::string_view name) { return *find_named("Main")->descendant(name); }
  // Each button has a child of this same name, so the search has to start from the button.
  static Object& lamps(std::string_view name) { return *button(name).descendant("Hover light"); }
};

TEST_F(MenuHover, TheLampsByAButtonLightWithATickWhileThePointerIsOverItAndGoOutAsItLeavesOrLifts) {
  const AudioSource& tick = *find_named("Main")->get<AudioSource>();
  point_at(middle_of(button("Options")));
  run_frames(2);
  EXPECT_TRUE(lamps("Options").active());
  EXPECT_FALSE(lamps("Play").active());
  EXPECT_TRUE(tick.playing());
  point_at(middle_of(button("Play")));
  run_frames(2);
  EXPECT_FALSE(lamps("Options").active()) << "left";
  EXPECT_TRUE(lamps("Play").active());
  // A click puts them out, as the choice is made; a finger lights them as it goes down.
  set_finger(input_event::Finger::mouse, input_event::Finger::Action::down, middle_of(button("Play")));
  set_finger(input_event::Finger::mouse, input_event::Finger::Action::up, middle_of(button("Play")));
  run_frames(1);
  EXPECT_FALSE(lamps("Play").active()) << "clicked";
  // Takes the pointer off the buttons, so that the lamps lit next can only be owed to the finger.
  point_at({1, 1});
  run_frames(2);
  const Vec2 code = middle_of(button("Code"));
  set_finger(3, input_event::Finger::Action::down, code);
  run_frames(2);
  EXPECT_TRUE(lamps("Code").active());
  set_finger(3, input_event::Finger::Action::up, code);
  run_frames(1);
  EXPECT_FALSE(lamps("Code").active()) << "lifted";
}

}  // namespace
}  // namespace encerrado
