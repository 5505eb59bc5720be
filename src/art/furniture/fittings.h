#pragma once

#include "art/modelling/modeller.h"

// Hearths, plumbing and machines. All but the free-standing ones have their back to a wall.
namespace encerrado::art {

/// With embers that still glow. Its mantelpiece is `mantel_height` up.
void fireplace(Modeller m);
inline constexpr float mantel_height = 1.36F;

void cooking_range(Modeller m);
void icebox(Modeller m);
/// Free-standing, along x, and not full of water.
void bathtub(Modeller m);
void lavatory(Modeller m);
void washbasin(Modeller m);
void radiator(Modeller m);
/// Free-standing, with its fire alight and its flue going up to a ceiling 3 m high.
void boiler(Modeller m);
/// Through the points, with a flange at each bend.
void pipe(Modeller m, const Path& through, float radius = 0.05F);
/// Two that run along a wall, about the origin.
void pipe_run(Modeller m, float length);
/// A round grille about the origin, with cold light behind it; its blades turn on their own, about `fan_axle`.
void fan(Modeller m, float radius = 0.45F);
/// Where the blades of a fan at `m` turn: about this modeller's upright.
Modeller fan_axle(const Modeller& m);
void fan_blades(Modeller m, float radius = 0.45F);
void coal_heap(Modeller m);
/// A board of hanging tools, about the origin.
void tool_board(Modeller m);
void tyres(Modeller m, int count = 3);
/// Leaning against a wall.
void broom(Modeller m);
void leaning_planks(Modeller m);

}  // namespace encerrado::art
