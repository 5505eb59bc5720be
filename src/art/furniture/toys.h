#pragma once

#include "art/modelling/modeller.h"

// What is left in the nursery.
namespace encerrado::art {

void rocking_horse(Modeller m);
/// Sitting, with hollow eyes.
void doll(Modeller m);
/// A doll on a cord from the origin.
void hanged_doll(Modeller m, float drop);
void teddy(Modeller m);
void building_blocks(Modeller m);
/// With a light in its windows.
void dolls_house(Modeller m);

}  // namespace encerrado::art
