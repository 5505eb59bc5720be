#pragma once

#include "art/modelling/modeller.h"

namespace encerrado::art {

/// The player's right hand and the end of the sleeve, closed about something upright of that radius that stands at
/// the origin. The forearm comes from below, on the right and nearer to the eye.
void gripping_hand(Modeller m, float grip_radius);

/// The same hand held open, reaching forward (+z) to take hold of something.
void open_hand(Modeller m);

}  // namespace encerrado::art
