#include "intro.h"

#include "bot.h"
#include "engine/platform/screen.h"
#include "engine/ui/text.h"
#include "game/flow/exterior.h"

namespace encerrado::playtest {
namespace {

/// The longest the fades take before the prompt is half in: those of a first launch, the video's and the loading
/// picture's away, the fade to black and the prompt's own, and a little more.
constexpr float longest_wait = 3 * Exterior::first_fade + 10;

bool prompt_shown() {
  const Ref intro = find<Exterior>();
  return intro && intro->skipText && intro->skipText->object().active() && intro->skipText->color.a > 0.5F;
}

}  // namespace

void go_through_intro(Bot& bot) {
  Session& session = bot.session;
  session.expect_scene("EscenaPatio", 5);
  bot.controls.click("Skip");
  session.expect("the prompt to wake up", prompt_shown, longest_wait);
  bot.controls.click_at(screen().size().vec() / 2.0F);
  session.expect_scene("EscenaJuego", 10);
}

}  // namespace encerrado::playtest
