#pragma once

#include "art/modelling/modeller.h"

// Pieces that much of the furniture shares. Each is in the finish that it is given, unless it says otherwise.
namespace encerrado::art {

void turned_leg(Modeller m, float height, float radius);
/// Of brass, standing out along +z.
void knob(Modeller m);
/// A rectangular frame about the origin, `border` wide and `depth` thick, with `size` as its outer measure.
void frame(Modeller m, Vec2 size, float border, float depth);
/// A chamfered field that stands proud of the plane z = 0.
void raised_field(Modeller m, Vec2 size, float height = 0.012F);
/// A box without a front, standing on y = 0 with its back at z = 0.
void carcass(Modeller m, Vec3 size, float board = 0.03F);
/// Of iron, hanging from the origin.
void chain(Modeller m, float length);
/// A sheet that is seen from both sides.
void drape(Modeller m, int columns, int rows, const std::function<Vec3(float, float)>& point_at);
/// The same place with +z upwards, for laying panels and frames flat.
Modeller lying(const Modeller& m);
/// `count` places in a row along x, evenly over `width` about the origin.
std::vector<Modeller> row(const Modeller& m, int count, float width);
/// `count` places on the floor within `radius`, each turned at random.
std::vector<Modeller> strewn(const Modeller& m, int count, float radius);

}  // namespace encerrado::art
