#pragma once

#include "game/effects/horror_effect.h"
#include "game/effects/post_processing.h"

// How the game's cameras see. Each function adds to a camera's object; image steps run in the order of adding.
namespace encerrado::scenes {

/// Cold shadows, warm lamps, grain and a vignette.
MobilePostProcessingPro& add_normal_look(Object& camera);
/// Red, harsh and unsteady. It starts disabled, and is switched on in place of the normal look.
Nightmare_PostProcessing& add_nightmare_look(Object& camera);
/// With its material; the heartbeat is the caller's to give.
HorrorEffect& add_horror_overlay(Object& camera);

/// Fills the scene with the dark haze of the house.
void set_night_air();

}  // namespace encerrado::scenes
