#pragma once

#include "engine/core/object.h"

// The lane at the foot of which the house stands, at night: the house with its open, lit door, the garden wall with
// its gate, the wood on both sides and the moon. The flight from the house runs up it, and the intro comes down it.
namespace encerrado::scenes {

inline constexpr float lane_width = 3.2F;
inline constexpr float lane_end = 90;
/// The house's front wall, with its door at x = 0; the lane runs from it towards +z.
inline constexpr float house_front = -22;

/// The lane bends gently east and back as it climbs away from the house.
float lane_x(float z);

/// The lane, the house, the wall, the wood, the moon and the hall's light.
Object& build_night_lane();

/// The stars all round, carried along by whoever looks, whose eyes are `eye` above it.
void add_night_sky(Object& eyes_root, float eye);

}  // namespace encerrado::scenes
