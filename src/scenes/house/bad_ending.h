#pragma once

#include "scenes/house/house_scene.h"

namespace encerrado::scenes {

/// What the player sees once the days are over: he comes to, tied to a chair in the lair, under a swinging bulb, with
/// the psychopath standing over him. Its own figure, camera and light; it is shown by `Jugador::perder_el_juego`.
void add_bad_ending(HouseScene& scene);

}  // namespace encerrado::scenes
