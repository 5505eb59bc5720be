#pragma once

#include "art/modelling/modeller.h"

// What the house hides for the player to stumble on.
namespace encerrado::art {

/// Boards that have sprung from their joists, in a patch of `size` on the floor: warped, a nail or two standing proud,
/// one cracked across. Nothing stands higher than a couple of centimetres.
void loose_boards(Modeller m, Vec2 size);
/// A sagging cardboard box, open at the top and full of empty tins.
void box_of_tins(Modeller m);
inline constexpr Vec3 box_of_tins_size{0.46F, 0.34F, 0.36F};
/// High on a wall: the bracket of a camera that looks out along +z.
void surveillance_camera(Modeller m);
/// Where the camera's head turns on its bracket, and the head itself, with its lens along +z and its little red lamp.
Modeller surveillance_camera_pivot(const Modeller& m);
void surveillance_camera_head(Modeller m);
/// The same, smashed: the housing split, the lens gone, wires hanging.
void broken_camera(Modeller m);
/// A rusty trap for a big animal, set on the floor: its toothed jaws lie open round the pan, between two springs, and
/// a chain runs from it along +x to a stake.
void leg_trap(Modeller m);
inline constexpr float leg_trap_radius = 0.2F;

/// A crowbar stood on its claw along +y, 0.76 long, with its hook at the top bent towards +z: red paint worn to the
/// iron where it is held.
void crowbar(Modeller m);
inline constexpr float crowbar_length = 0.76F;
/// A rope drawn tight along z over `span` at the height of a shin, between two nails, with bells tied along it.
void belled_rope(Modeller m, float span);
inline constexpr float belled_rope_height = 0.3F;
/// Strokes scratched into plaster, one per day, running to the right of one who faces them along -z, the fifth across
/// the four before it: stroke `index` of them.
void tally_stroke(Modeller m, int index);

}  // namespace encerrado::art
