#include "commands.h"
#include "errands.h"
#include "game/flow/car_escape.h"
#include "game/flow/puerta_final.h"
#include "game/house/runes.h"

namespace encerrado::playtest {
namespace {

/// Long enough for every draw, short of the days running out.
constexpr float errands_limit = 3600;

/// Undoes each barrier of the final door with what it asks for, fetched from wherever the run put it, and goes out.
const Route escape{"escape", [](Bot& bot) {
                     bot.start_run();
                     run_errands(
                         bot, with_house(door_errands()),
                         [] { return PuertaFinal::puertaFinal && PuertaFinal::puertaFinal->abierta; }, errands_limit);
                     bot.session.wait(2);
                     bot.session.shot("escape_door_open");
                     bot.session.expect_scene("EscenaSalida", 40);
                     bot.session.wait(7.5F);
                     bot.session.shot("escape_end_sign");
                     bot.session.expect_credits(20);
                   }};

/// Pours the petrol, undoes the final door's barriers, and sets the house on fire with the lighter at the door.
const Route fire{"fire", [](Bot& bot) {
                   bot.start_run();
                   std::vector<Errand> errands = fire_errands();
                   std::vector<Errand> barriers = door_errands();
                   barriers.pop_back();  // the door itself is opened by fire
                   std::ranges::move(barriers, std::back_inserter(errands));
                   const auto burning = [] {
                     return PuertaFinal::puertaFinal && PuertaFinal::puertaFinal->fire_end &&
                            PuertaFinal::puertaFinal->fire_end->active();
                   };
                   run_errands(bot, with_house(std::move(errands)), burning, errands_limit);
                   bot.session.wait(2.5F);
                   bot.session.shot("fire_lit");
                   bot.session.wait(6);
                   bot.session.shot("fire_house_burning");
                   bot.session.expect_credits(20);
                 }};

/// Brings the car what it asks for, and drives away.
const Route car{"car", [](Bot& bot) {
                  bot.start_run();
                  run_errands(
                      bot, with_house(car_errands()), [] { return Car_Escape::car_ && Car_Escape::car_->abierta; },
                      errands_limit);
                  bot.session.wait(3);
                  bot.session.shot("car_driving_away");
                  bot.session.expect_credits(60);
                }};

/// Solves or uses every puzzle in the house once: piano, padlock, grave, vent, fissure, panel and both lifts.
const Route puzzles{"puzzles", [](Bot& bot) {
                      bot.start_run();
                      Puzzles all = puzzle_errands();
                      run_errands(bot, with_house(std::move(all.errands)), all.done, errands_limit);
                      bot.session.shot("puzzles_solved");
                    }};

/// Takes every rune, the last from the casket beyond the fissure, whose key hangs on the hook.
const Route runes{"runes", [](Bot& bot) {
                    bot.start_run();
                    std::vector<Errand> errands = rune_errands();
                    std::ranges::move(puzzle_errands().errands, std::back_inserter(errands));
                    run_errands(bot, with_house(std::move(errands)), RuneCounter::AreAllRunesCollected, errands_limit);
                    bot.session.wait(1);
                    bot.session.shot("runes_all_taken");
                  }};

}  // namespace
}  // namespace encerrado::playtest
