#pragma once

#include "art/modelling/modeller.h"

// What the family once had about them.
namespace encerrado::art {

/// On a wall, about the origin, in a frame of the given finish and not quite straight.
void framed(Modeller m, std::string_view texture, Vec2 size = {0.7F, 0.9F});
void rug(Modeller m, std::string_view texture, Vec2 size);
void grandfather_clock(Modeller m);
void coat_stand(Modeller m);
/// A stag's skull on a shield, on a wall.
void antlers(Modeller m);
/// A hide with its head, on the floor.
void bearskin(Modeller m);
void globe(Modeller m);
/// On a table.
void gramophone(Modeller m);
void telephone(Modeller m);
void typewriter(Modeller m);
/// Showing snow.
void television(Modeller m);
/// Leaning back against a wall.
void cello(Modeller m);
void harp(Modeller m);
void dress_form(Modeller m);
void birdcage(Modeller m);
/// With dead stalks.
void vase(Modeller m);
/// On a wall, about the origin.
void crucifix(Modeller m);

}  // namespace encerrado::art
