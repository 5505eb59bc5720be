#pragma once

#include "scenes/house/house.h"

namespace encerrado::scenes {

/// What somebody kept here before the player wrote on the walls, in their language.
void add_writing(House& house);

}  // namespace encerrado::scenes
