#pragma once

#include "art/modelling/modeller.h"

// What keeps a thing locked away in the house: the parts that move are modelled apart from what they move on. Each
// stands on its modeller's origin with its front towards +z, and a leaf is modelled from its hinge along +x.
namespace encerrado::art {

/// A padlock hanging from its shackle, whose top is at the origin; the shackle is its own part.
void door_padlock(Modeller m, const Finish& body);
void padlock_shackle(Modeller m);
/// The iron strap and staple that the shackle goes through, at the same origin.
void padlock_hasp(Modeller m);
inline constexpr float padlock_drop = 0.13F;

/// A steel safe on the floor, open at the front: 0.62 wide, 0.76 high and 0.55 deep.
void safe_body(Modeller m);
void safe_door(Modeller m, Vec2 size);

/// A block of ice on a drain, with what is frozen in it left to the scene: 0.5 by 0.42 by 0.4, standing on the origin.
void ice_block(Modeller m);
void drain(Modeller m);

/// A stone sink on brick piers, under a tap; its basin's floor is at `sink_basin`.
void kitchen_sink(Modeller m);
inline constexpr float sink_basin = 0.72F;

/// A sea chest on the floor, and its lid, hinged along its back edge at `chest_height`.
void chest_body(Modeller m);
void chest_lid(Modeller m);
inline constexpr float chest_height = 0.5F;

/// A bench vice, with its jaw apart from it.
void vice_body(Modeller m);
void vice_jaw(Modeller m);

/// The clean stripe that a plank leaves in the dust where it lay for years, along z on the origin, as far as the top
/// of the crate that it lay across.
void plank_mark(Modeller m);
inline constexpr float plank_mark_length = 0.58F;

/// A tall glazed gun cabinet against a wall, open at the front, and its door.
void gun_cabinet_case(Modeller m);
void glazed_door(Modeller m, Vec2 size);
inline constexpr Vec2 gun_cabinet_door{0.7F, 1.7F};

/// A steel locker against a wall, open at the front, and its door.
void locker_case(Modeller m);
void locker_door(Modeller m, Vec2 size);
inline constexpr Vec2 locker_door_size{0.5F, 1.7F};

/// A bookcase that slides aside on a rail: its shelves hold `book_spines` with one gap.
void sliding_bookcase(Modeller m);

}  // namespace encerrado::art
