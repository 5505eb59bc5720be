#pragma once

#include "bot.h"

namespace encerrado::playtest {

/// One thing that the bot can do in the house to get on: take what it needs where it lies, and use it where it is
/// needed. `run` does it and returns true, or returns false, having done nothing, while it cannot be done yet.
struct Errand {
  std::string what;
  std::function<bool(Bot&)> run;
  /// Whether what it needs is in the bot's hand already: such an errand goes first, so that a tool is not put down
  /// while it still has work.
  std::function<bool()> in_hand = [] { return false; };
};

/// What opens a way or a keeper of keys, and what each barrier of the final door asks for. The bot reads the house as a
/// player who has looked round would know it: which room each lock closes.
std::vector<Errand> house_errands();
/// Those and the house's errands after them.
std::vector<Errand> with_house(std::vector<Errand> errands);
/// The final door's barriers and the door itself.
std::vector<Errand> door_errands();

/// Runs the first errand that can be done, again and again, until `done`; says what was left if nothing can be.
void run_errands(Bot& bot, const std::vector<Errand>& errands, const std::function<bool()>& done, float limit);
/// The petrol poured on its places, and the lighter fetched from the locker and taken to the final door.
std::vector<Errand> fire_errands();
/// The psychopath's knife, touched until the fourth touch takes it.
Errand take_the_knife();
/// The ring put on, in the secret room that its key opens.
std::vector<Errand> ring_errands();
/// The final door's barriers, and the door itself once the knife has been taken, which then leads on.
std::vector<Errand> knife_door_errands();
/// What the car asks for, and the car itself.
std::vector<Errand> car_errands();

/// The puzzles that no way out needs, each solved or used once: the vent's hatch, the inner attic, the fissure both
/// ways and a ride in each lift. `done` holds once they and the house's own puzzles are behind the bot.
struct Puzzles {
  std::vector<Errand> errands;
  std::function<bool()> done;
};
Puzzles puzzle_errands();
/// Each rune where it can be reached, and the hook, the switchboard and the casket for the last of them.
std::vector<Errand> rune_errands();

}  // namespace encerrado::playtest
