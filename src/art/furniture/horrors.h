#pragma once

#include "art/modelling/modeller.h"

// What the psychopath keeps. Whatever hangs has its origin on the ceiling.
namespace encerrado::art {

void skull(Modeller m);
/// Long bones and ribs, scattered.
void bones(Modeller m, float radius = 0.6F);
/// Stacked against a wall.
void skull_pile(Modeller m, int rows = 3);
void meat_hook(Modeller m, float drop = 0.7F);
void side_of_meat(Modeller m);
/// Wrapped and roped, lying along z.
void wrapped_body(Modeller m, const Finish& wrapping = finish::sacking);
/// The same, by its feet.
void hung_body(Modeller m);
/// On a wall, about the origin.
void shackles(Modeller m);
void noose(Modeller m, float drop = 0.9F);
/// Big enough for somebody who crouches.
void cage(Modeller m);

}  // namespace encerrado::art
