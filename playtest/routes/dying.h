#pragma once

namespace encerrado::playtest {

class Bot;

/// Goes looking for the psychopath until he strikes.
void get_caught(Bot& bot);
/// Again and again, until no day is left.
void lose_every_day(Bot& bot);
/// Until it has led back to the menu.
void watch_bad_ending(Bot& bot);

}  // namespace encerrado::playtest
