/*
 * Plays the intro from its own scene until the player has control, where the other routes call
 * start_run() instead.
 */
#include "intro.h"

#include "bot.h"
#include "commands.h"

namespace encerrado::playtest {
namespace {

const Route intro{"intro", [](Bot& bot) {
                    bot.session.load("EscenaPatio");
                    go_through_intro(bot);
                    bot.wait_for_control();
                    bot.session.shot("awake_after_the_intro");
                  }};

}  // namespace
}  // namespace encerrado::playtest
