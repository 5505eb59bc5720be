#include "bot.h"
#include "commands.h"
#include "game/flow/estado_escena.h"
#include "game/player/ui_canvas.h"
#include "game/psychopath/psicopata.h"
#include "routes/dying.h"

namespace encerrado::playtest {

void get_caught(Bot& bot) {
  const Ref psychopath = find<Psicopata>();
  try {
    for (const float deadline = clock::now() + 600; clock::now() < deadline;) {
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

const Route caught{"caught", [](Bot& bot) {
                     bot.start_run();
                     lose_every_day(bot);
                     watch_bad_ending(bot);
                   }};

}  // namespace
}  // namespace encerrado::playtest
