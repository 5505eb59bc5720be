#include "bot.h"
#include "commands.h"
#include "engine/ui/text.h"
#include "game/flow/credits.h"
#include "game/flow/exterior.h"

namespace encerrado::playtest {
namespace {

/// Waits until `at` seconds into the scene, then takes the picture.
void shot_at(Session& session, float start, float at, const std::string& name) {
  session.wait(start + at - clock::now());
  session.shot(name);
}

/// The first video from its start to its end, the skip, the fades over the house, the prompt and the loading, on a
/// first launch.
const TourLeg intro{"intro", [](Session& session) {
                      session.load("EscenaPatio");
                      float start = clock::now();
                      for (const auto& [at, name] : {std::pair{4.0F, "intro_film_start_the_night"},
                                                     {17.0F, "intro_film_the_car_on_the_lane"},
                                                     {36.0F, "intro_film_behind_the_car"},
                                                     {49.0F, "intro_film_at_the_gate"},
                                                     {58.0F, "intro_film_in_the_boot"},
                                                     {75.0F, "intro_film_middle_carried"},
                                                     {88.0F, "intro_film_carried_eyes_closing"},
                                                     {104.0F, "intro_film_the_door"},
                                                     {124.0F, "intro_film_the_house_from_the_bank"},
                                                     {131.0F, "intro_film_end_the_tape_runs_out"}}) {
                        shot_at(session, start, at, name);
                      }
                      Bot bot{session};
                      bot.controls.click("Skip");
                      start = clock::now();
                      const float fade = find<Exterior>()->fadeDuration;
                      for (const auto& [at, name] : {std::pair{fade * 0.6F, "intro_loading_picture"},
                                                     {fade * 1.7F, "intro_house_waiting"},
                                                     {fade * 2 + 5 + fade * 0.8F, "intro_prompt"}}) {
                        shot_at(session, start, at, name);
                      }
                      bot.controls.click_at(screen().size().vec() / 2.0F);
                      session.wait(1);
                      session.shot("intro_loading_the_house");
                      session.expect_scene("EscenaJuego", 10);
                    }};

/// The roll as it starts, in the middle, and at its end, where the hidden story's code stands; then the title.
const TourLeg credits{
    "credits", [](Session& session) {
      session.load("Creditos");
      session.expect("the roll to start", [] { return find<Credits>()->play; }, 10);
      session.wait(4);
      session.shot("credits_starting");
      const Ref roll = find<Credits>();
      session.expect("half the rows", [&] { return roll->linesDisplayed * 2 >= std::ssize(roll->creditLines); }, 60);
      session.shot("credits_middle");
      session.expect("the last row", [&] { return !roll->play; }, 60);
      session.shot("credits_last_row_with_the_code");
      session.wait(2.5F);
      session.shot("credits_title");
      session.expect_scene("EscenaMenu", 10);
    }};

}  // namespace
}  // namespace encerrado::playtest
