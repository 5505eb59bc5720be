#pragma once

namespace encerrado::playtest {

class Bot;

/// From the start of "EscenaPatio" to the house, as a player goes: presses Skip, waits for the prompt, taps the
/// screen and waits until "EscenaJuego" has loaded. By mouse, or by touch when the run is played so.
void go_through_intro(Bot& bot);

}  // namespace encerrado::playtest
