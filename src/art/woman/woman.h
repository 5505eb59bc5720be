#pragma once

#include "art/modelling/modeller.h"

// The captive: a thin young woman, barefoot in a torn slip of a dress, her hair long and matted. Each design is one
// pose, and stands on the origin facing +z unless it says otherwise.
namespace encerrado::art::woman {

/// On the floor, her knees drawn up and her face in her arms.
void huddled(Modeller m);
/// On a seat whose cushion is at the origin.
void seated(Modeller m);
/// Over the right shoulder of whoever carries her, seen from their eye at the origin looking along +z: her legs
/// hang in front, held by their right arm, and the rest of her is behind them.
void carried(Modeller m);

}  // namespace encerrado::art::woman
