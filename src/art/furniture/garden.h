#pragma once

#include "art/modelling/modeller.h"

// What stands out of doors.
namespace encerrado::art {

void dead_tree(Modeller m, float height = 6);
/// Tufts of dry grass within that radius.
void weeds(Modeller m, int count, float radius);
void well(Modeller m);
/// Its head, a skull under a hat, on the neck of its pole, unless it is to be a thing of its own.
void scarecrow(Modeller m, bool with_head = true);
Modeller scarecrow_neck(const Modeller& m);
void scarecrow_head(Modeller m);
/// Against a wall.
void woodpile(Modeller m);
void wheelbarrow(Modeller m);
void lamp_post(Modeller m);
/// A roof on two posts, over a door in a wall.
void porch(Modeller m, float width);
/// Uneven slabs from the origin along +z.
void stepping_stones(Modeller m, int count);
/// Capstones and spikes along x, for the top of a wall whose face is at z = 0.
void wall_coping(Modeller m, float length);
/// The edge of the roof, for the top of a facade.
void eaves(Modeller m, float length);
/// Half a dome of radius 1, on the side of +z.
void night_sky(Modeller m);

}  // namespace encerrado::art
