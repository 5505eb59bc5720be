#pragma once

#include "scenes/house/room.h"

namespace encerrado::scenes {

/// A room's floor, walls and ceiling, with their trim and their colliders, open wherever the plan says.
void build_shell(const Room& room);
/// Steps to look at, and a smooth ramp to walk on.
void build_flight(Object& parent, const Flight& flight);

}  // namespace encerrado::scenes
