#pragma once

#include "art/modelling/modeller.h"

// Things that hold things. The doors and drawers that move are modelled apart from their cases.
namespace encerrado::art {

inline constexpr Vec3 wardrobe_size{1.4F, 2.35F, 1.15F};
inline constexpr Vec3 cupboard_size{0.72F, 0.92F, 0.55F};
/// How far up a case the room inside it begins.
inline constexpr float plinth_height = 0.1F;
inline constexpr float drawer_depth = 0.44F;

/// Without a floor, so that the player walks straight in.
void wardrobe_case(Modeller m);
void cupboard_case(Modeller m);
/// Width, height and depth. It has `dummies` drawers that do not open, below a slot 0.2 high for one that does.
void drawer_case(Modeller m, Vec3 size, int dummies);
/// With the bottom of its front at the origin.
void drawer(Modeller m, float width);

void bookcase(Modeller m, float width = 1.6F, int shelves = 7);
/// Open shelves full of jars, tins and bottles.
void rack(Modeller m, float width = 1.6F);
/// On brackets, with its top at the origin.
void wall_shelf(Modeller m, float width = 1.2F);
/// A row of jars, tins and bottles.
void provisions(Modeller m, float width);
void crate(Modeller m, float size = 0.7F);
/// Three crates: a pile about 1.5 wide.
void crates(Modeller m);
void barrel(Modeller m);
void oil_drum(Modeller m);
void sack(Modeller m);
void suitcase(Modeller m);
/// Some piece of furniture of that size, under a dust sheet.
void shrouded(Modeller m, Vec3 size);

}  // namespace encerrado::art
