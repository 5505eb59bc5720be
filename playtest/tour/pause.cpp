/*
 * Pictures the pause panels, then the same view of the study under each quality and two brightness
 * values. Every change goes through `in_the_settings`, which opens the pause, runs the change it
 * is given and returns to the game, so the pictures show the room and not a panel. The view is set
 * anew before each of them, which keeps them comparable.
 */
#include "commands.h"
#include "controls.h"
#include "engine/input/input.h"
#include "engine/ui/controls.h"
#include "game/settings/brightness.h"
#include "scenes/house/plan.h"
#include "scenes/house/room.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

/// The study's lamp against the moonlit window: where quality and brightness show.
void look_at_the_study(Session& session) {
  // The first plan of that name gives the view; if none matches, the eye stays where it was.
  for (const scenes::RoomPlan& plan : scenes::room_plans()) {
    if (plan.name != "Study") continue;
    const Pose view = scenes::Room{&plan}.viewpoint();
    // A point one unit ahead of the viewpoint serves as the target, as `view_from` takes a place
    // to look at and not a rotation.
    view_from(session, view.position, view.position + view.rotation * axis::forward);
    return;
  }
}

/// With the HUD's button on a phone, with the back key on a keyboard.
void open_pause(Controls& hands) {
  if (input::touch_mode())
    hands.click("pause");
  else
    hands.tap(Key::escape);
}

/// Through the pause to the settings, as a player goes there, does `there`, and back to the game.
void in_the_settings(Session& session, Controls& hands, const std::function<void()>& there) {
  // Has to start in the running game, and `there` must leave the settings open, because Back and
  // Resume are clicked straight after it.
  open_pause(hands);
  hands.click("Settings");
  there();
  hands.click("Back");
  hands.click("Resume");
  session.wait(0.3F);
}

const TourLeg pause{"pause", [](Session& session) {
                      enter_house(session);
                      out_of_the_pictures();
                      no_scares();
                      Controls hands{session};
                      look_at_the_study(session);
                      session.shot("quality_medium");

                      open_pause(hands);
                      session.wait(0.3F);
                      session.shot("pause");
                      hands.click("Settings");
                      session.wait(0.2F);
                      session.shot("pause_settings");
                      hands.click("Back");
                      hands.click("Look sensitivity");
                      session.wait(0.2F);
                      session.shot("pause_sensitivity");
                      hands.click("Back");
                      hands.click("Resume");

                      // The same click each time moves the quality on: medium to high, then high
                      // to low, as the pictures are named. The third press has no picture and
                      // moves it on from low before the brightness is tried.
                      const auto step_quality = [&] { hands.click("Low"); };
                      in_the_settings(session, hands, step_quality);
                      look_at_the_study(session);
                      session.shot("quality_high");
                      in_the_settings(session, hands, step_quality);
                      look_at_the_study(session);
                      session.shot("quality_low");
                      in_the_settings(session, hands, step_quality);

                      // The slider is set directly, with no drag, while the settings are open:
                      // first 0.5, then 1.5.
                      for (const auto& [value, name] : {std::pair{0.5F, "brightness_low"}, {1.5F, "brightness_high"}}) {
                        in_the_settings(session, hands,
                                        [&, value] { find<BrightnessControl>()->brightnessSlider->set_value(value); });
                        look_at_the_study(session);
                        session.shot(name);
                      }
                    }};

}  // namespace
}  // namespace encerrado::playtest
