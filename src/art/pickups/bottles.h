#pragma once

#include "art/modelling/modeller.h"

namespace encerrado::art {

/// The four empty bottles that lie about the house, by kind: wine, vodka, beer and a chemist's jar. Each stands on
/// its base.
void bottle(Modeller m, int kind);

}  // namespace encerrado::art
