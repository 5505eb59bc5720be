/*
 * Plays the simplest handling of a thing: the bot wakes, takes the nearest one it can reach,
 * carries it back to where it woke, and drops it. The route ends once the thing has landed.
 */
#include "bot.h"
#include "commands.h"

namespace encerrado::playtest {
namespace {

Objeto& nearest_thing(Bot& bot) {
  Refs<Objeto> things = find_all<Objeto>();
  // Height counts five times over: a thing 3 units off at foot level (3) comes before one 1 unit
  // straight up (5).
  std::ranges::sort(things, {}, [](const Ref<Objeto>& thing) {
    const Vec3 away = thing->position() - Bot::feet();
    return length(away * Vec3{1, 5, 1});
  });
  for (const Ref<Objeto>& thing : things) {
    if (!thing->liviano && thing->accion == Elemento::Accion::Agarrar && bot.can_reach(thing->object())) return *thing;
  }
  throw Stuck{"something to take"};
}

const Route first_day{"first-day", [](Bot& bot) {
                        bot.start_run();
                        bot.session.shot("awake");
                        const Vec3 middle_of_room = Bot::feet();
                        Objeto& thing = nearest_thing(bot);
                        bot.approach(thing.object());
                        bot.session.shot("aiming");
                        bot.take(thing);
                        bot.walk_to(middle_of_room);
                        bot.session.wait(1);
                        bot.session.shot("holding");
                        // A spot on the floor just behind the feet, as seen from the thing: held 1
                        // unit ahead, it gives 0.2 behind.
                        bot.look_at(Bot::feet() + horizontal(Bot::eye() - thing.position()) * 0.2F);
                        bot.drop();
                        bot.session.expect("it to land on the floor", [&] { return !thing.arrojado; }, 5);
                        bot.session.shot("dropped");
                      }};

}  // namespace
}  // namespace encerrado::playtest
