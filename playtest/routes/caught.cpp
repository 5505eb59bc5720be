/*
 * Plays the ways of losing to the psychopath. get_caught() is one death, lose_every_day() repeats
 * it until no day is left, and the two routes part at the offer that follows: one refuses it, the
 * other takes the extra day and dies once more. Both finish in watch_bad_ending().
 */
#include "bot.h"
#include "commands.h"
#include "game/flow/estado_escena.h"
#include "game/flow/extra_day_manager.h"
#include "game/flow/jugador.h"
#include "game/player/ui_canvas.h"
#include "game/psychopath/psicopata.h"
#include "game/services/advert_card.h"
#include "routes/dying.h"

namespace encerrado::playtest {

// Being killed is the success here: Died, thrown out of the bot's moves, ends the hunt, while
// running out of time throws Stuck.
void get_caught(Bot& bot) {
  const Ref psychopath = find<Psicopata>();
  try {
    for (const float deadline = clock::now() + 600; clock::now() < deadline;) {
      // He moves while the bot walks, so each walk is cut short after 3 seconds, or within 2 units
      // of him, and aimed afresh at where he is now.
      const float look_again = clock::now() + 3;
      const auto near_enough = [&] {
        return clock::now() > look_again || distance(Bot::feet(), psychopath->position()) < 2;
      };
      if (bot.can_walk_to(psychopath->position())) bot.walk_to(psychopath->position(), near_enough);
      bot.look_at(psychopath->position() + axis::up * 1.6F);
    }
  } catch (const Died&) {
    return;
  }
  throw Stuck{"to be caught"};
}

void lose_every_day(Bot& bot) {
  // The loop has no limit of its own: it ends when SinVidas() holds after a death, or when a Stuck
  // gets out. `day` only names the shots.
  for (int day = 1;; ++day) {
    get_caught(bot);
    bot.session.wait(0.6F);
    bot.session.shot(fmt::format("caught_on_day_{}", day));
    bot.session.wait(1);
    if (EstadoEscena::estadoEscena->SinVidas()) return;
    bot.wait_for_control();
  }
}

void watch_bad_ending(Bot& bot) {
  bot.session.expect("the bad ending", [] { return UI_Canvas::ui_canvas->game_over->active(); }, 10);
  bot.session.wait(9);
  bot.session.shot("bad_ending");
  bot.session.expect_scene("EscenaMenu", 30);
}

namespace {

/// The offer of one more day, which the last day's death brings, until it stands.
void wait_for_the_offer(Bot& bot) {
  bot.session.expect(
      "the offer of an extra day", [] { return ExtraDayManager::Instance->extraDayPanel->active(); }, 10);
  bot.session.shot("extra_day_offer");
}

const Route caught{"caught", [](Bot& bot) {
                     bot.start_run();
                     lose_every_day(bot);
                     wait_for_the_offer(bot);
                     bot.controls.click("No, let it end");
                     watch_bad_ending(bot);
                   }};

/// Watches the advert for one more day, and is caught on it too.
const Route extra_day{
    "extra-day", [](Bot& bot) {
      bot.start_run();
      lose_every_day(bot);
      wait_for_the_offer(bot);
      bot.controls.click("Watch");
      bot.session.expect("the advert", [] { return AdvertCard::Instance->card->active(); }, 10);
      bot.session.shot("extra_day_advert");
      // The panel's closing is taken as the sign of the reward, so it is awaited before the advert
      // is closed.
      bot.session.expect("the reward", [] { return !ExtraDayManager::Instance->extraDayPanel->active(); }, 10);
      bot.controls.click("Close");
      bot.session.expect(
          "to wake for the extra day", [] { return !find<Jugador>()->muerto && Bot::has_control(); }, 30);
      bot.session.wait(1);
      bot.session.shot("extra_day_awake");
      // A single death is enough now: the bad ending follows with no second offer.
      get_caught(bot);
      watch_bad_ending(bot);
    }};

}  // namespace
}  // namespace encerrado::playtest
