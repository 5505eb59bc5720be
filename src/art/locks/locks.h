#pragma once

#include <memory>
#include <vector>

#include "art/modelling/model.h"

// What bars the ways out of the house: padlocks, bars in their brackets, the pipe, the boards, and the electrified
// bar with its fuse box. Each faces +z, towards whoever has to undo it.
namespace encerrado::art {

inline constexpr Color padlock_red = Color::hex(0x9C2018);
inline constexpr Color padlock_blue = Color::hex(0x24449A);

/// The body, with its keyhole, below the top of its shackle at the origin.
void padlock_body(Modeller m, Color paint);
/// The shackle alone, rising from the body's top to the origin.
void shackle(Modeller m);
/// The plate on a door and the staple that the shackle goes through, about the origin.
void hasp(Modeller m);

/// An iron bracket on a wall, open at the top; what it holds lies across the origin.
void bar_bracket(Modeller m, Vec2 opening);
/// A flat iron bar along x about the origin, painted and flaking.
void iron_bar(Modeller m, float length, Color paint);
/// A squared beam along x about the origin.
void wooden_beam(Modeller m, float length);
/// A board along x about the origin, with a nail at each end.
void nailed_plank(Modeller m, float length);

/// A heavy pipe along x about the origin, its flanges at the ends.
void heavy_pipe(Modeller m, float length);
/// The plate and bolts by which a pipe's end is fixed to a wall, the pipe's axis at the origin along x.
void pipe_mount(Modeller m);
/// One side of a cut pipe: from its flange at the origin along +x to a charred, ragged end.
void cut_pipe(Modeller m, float length);

/// The electrified bar's box, with two bezels for its lamps, its back at z = 0.
void junction_box(Modeller m);
/// The glass of a lamp on that box: white, to be coloured by its material.
void lamp_glass(Modeller m);
/// Where the lamps are on the box.
inline constexpr std::array<Vec3, 2> junction_lamps{Vec3{-0.04F, 0.012F, 0.06F}, Vec3{0.04F, 0.012F, 0.06F}};
/// A round iron bar along x about the origin, on porcelain insulators that stand `standoff` off the door.
void live_bar(Modeller m, float length, float standoff);
/// Rubber cable along a path.
void cable(Modeller m, const Path& path);
/// A cut end of cable hanging down from the origin, its copper showing.
void cut_cable(Modeller m, float length);

/// A fuse box on a wall, without its cover, its back at z = 0 and its middle at the origin.
void fuse_box(Modeller m);
inline constexpr Vec3 fuse_box_size{0.4F, 0.55F, 0.16F};
/// The cover, about the origin, its back at z = 0.
void fuse_box_cover(Modeller m);
/// The live wire in the box from its switch, in two halves that meet at the origin: the upper goes up from it.
void fuse_wire_half(Modeller m);
/// The knife switch's handle, which turns about the origin.
void fuse_switch(Modeller m);

/// One mesh with one sub-mesh for each design, whatever their finishes, so that a renderer can give each part a
/// material of its own.
std::shared_ptr<Mesh> in_slots(const std::vector<Design>& designs);

}  // namespace encerrado::art
