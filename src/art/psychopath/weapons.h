#pragma once

#include "art/modelling/modeller.h"

// What the psychopath carries. Each has the middle of its grip at the origin, points forward and cuts downwards.
namespace encerrado::art::psychopath {

void knife(Modeller m);
void hook(Modeller m);
void axe(Modeller m);

}  // namespace encerrado::art::psychopath
