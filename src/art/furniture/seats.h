#pragma once

#include "art/modelling/modeller.h"

// Things to sit and lie on.
namespace encerrado::art {

void chair(Modeller m);
/// Knocked onto its back.
void fallen_chair(Modeller m);
void rocking_chair(Modeller m);
void stool(Modeller m);
/// Upholstered in the finish that it is given. With one seat it is an armchair.
void sofa(Modeller m, int seats);
void bench(Modeller m);
void wheelchair(Modeller m);

/// With its head against a wall.
void iron_bed(Modeller m);
void cot(Modeller m);
/// Bare, on the floor.
void mattress(Modeller m);

}  // namespace encerrado::art
