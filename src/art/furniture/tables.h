#pragma once

#include "art/modelling/modeller.h"

// Tables. Each marks a spot on its top, and leaves the rest to be dressed.
namespace encerrado::art {

inline constexpr float table_height = 0.78F;
inline constexpr float worktop_height = 0.92F;

void table(Modeller m, Vec3 size = {1.6F, table_height, 0.9F});
/// On a pillar and three feet.
void round_table(Modeller m, float radius = 0.38F);
/// Shallow, against a wall.
void console_table(Modeller m);
/// Whoever writes at it sits on its +z side.
void desk(Modeller m);
/// Against a wall.
void workbench(Modeller m, float width = 2.2F);
void butchers_block(Modeller m);
/// Of steel, with a rim and a drain, and long enough for a body.
void slab(Modeller m);

}  // namespace encerrado::art
