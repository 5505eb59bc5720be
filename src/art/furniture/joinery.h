#pragma once

#include "art/modelling/modeller.h"

// What is built into walls and floors. Whatever fills an opening has its origin at the middle of the sill.
namespace encerrado::art {

/// A leaf that hangs from a hinge at the origin and reaches along +x.
void panelled_door(Modeller m, Vec2 size);
void plank_door(Modeller m, Vec2 size);
void iron_door(Modeller m, Vec2 size);
/// Louvred, so that whoever is behind it can see out.
void slatted_door(Modeller m, Vec2 size);
void cupboard_door(Modeller m, Vec2 size);

/// The boards around a doorway, on the wall's face at z = 0.
void door_casing(Modeller m, Vec2 size);
/// Sashes, sill and the night beyond them, with the moon shining in towards +z.
void window(Modeller m, Vec2 size);
void window_boards(Modeller m, Vec2 size);
/// A pair on a rail above the origin.
void curtains(Modeller m, Vec2 size);
void iron_bars(Modeller m, Vec2 size);

/// Width, rise and run. It climbs along +z from the origin, and is panelled underneath.
void staircase(Modeller m, Vec3 size);
/// A wooden ladder fixed below a hatch, `rise` from its foot at the origin to the floor above, with its rails running
/// on as handholds and hooked over the far rim at -z. It is climbed from +z.
void hatch_ladder(Modeller m, float rise);
/// Posts, balusters and a handrail, level or climbing.
void balustrade(Modeller m, Vec3 from, Vec3 to);

}  // namespace encerrado::art
