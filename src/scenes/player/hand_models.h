#pragma once

#include "engine/core/object.h"

namespace encerrado::scenes {

/// Fills the root of the hand models with one child for each, in the order that `ObjetosEnMano` reads them. Each
/// shows the player's hand round the pick-up that it stands for.
void add_hand_models(Object& hands);

}  // namespace encerrado::scenes
