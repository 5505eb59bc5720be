#pragma once

#include "art/modelling/modeller.h"

// Small things that lie about, and marks. None of them is in the way.
namespace encerrado::art {

void bottle(Modeller m);
/// Some standing, some rolled away.
void empty_bottles(Modeller m, int count = 4);
void jar(Modeller m);
void tin(Modeller m);
void jug(Modeller m);
void plate(Modeller m);
void cooking_pot(Modeller m);
/// Hanging by its handle from the origin, on a wall.
void pan(Modeller m);
/// Lying flat.
void book(Modeller m);
void book_pile(Modeller m, int count = 4);
void papers(Modeller m, int count = 5, float radius = 0.7F);
/// Hanging from the origin, on a wall.
void coat(Modeller m);
void boots(Modeller m);
/// Broken boards and lumps of plaster.
void debris(Modeller m, float radius = 0.8F);
void dead_rat(Modeller m);

/// A decal on a wall, about the origin.
void mark(Modeller m, std::string_view texture, Vec2 size);
/// A decal on the floor, with its top towards -z.
void spill(Modeller m, std::string_view texture, Vec2 size);
/// Slung across a top corner of a room: the origin is the corner, and +z points away from it.
void cobweb(Modeller m, float size = 1);

}  // namespace encerrado::art
