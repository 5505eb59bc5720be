#pragma once

#include "art/modelling/modeller.h"

// The lifts' cabins and what is pressed to work them.
namespace encerrado::art::lift {

/// An iron cage on a tread-plate floor, open at the front (+z), with a caged lamp under its roof. It stands on its
/// floor's top at the origin and is in the way at its floor, roof, back and sides.
void cage(Modeller m, Vec3 size);
/// One leaf of a cage's lattice gate, from x = 0 to `width` and up to `height`.
void gate_leaf(Modeller m, float width, float height);
/// A brass plate with one round button, on a wall.
void call_button(Modeller m);
/// An iron box with a lever and two buttons, on a wall.
void panel(Modeller m);

}  // namespace encerrado::art::lift
