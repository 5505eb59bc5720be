#pragma once

#include "scenes/house/house.h"

namespace encerrado::scenes {

/// What the house sounds like when nobody moves in it: the clock in the hall, water that drips, the boiler, wind under
/// the roof, the night in the yard. Each sound comes from its place, is muffled by the walls between, and falls quiet
/// while he chases. The cellar, the ossuary and the ducts ring, and a dog barks beyond the yard.
void add_ambience(House& house);

}  // namespace encerrado::scenes
