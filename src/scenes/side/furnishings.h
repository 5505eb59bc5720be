#pragma once

#include "art/modelling/model.h"
#include "engine/render/light.h"
#include "scenes/side/side_rooms.h"

// What stands in the side story's rooms, and the doors between them.
namespace encerrado::scenes::side {

/// Something of `design` in `room`, where `pose` says.
Object& stand(const Room& room, std::string_view name, const art::Design& design, const Pose& pose);
/// A light in the room that is worked out every frame, never baked.
Light& lamp_light(const Room& room, Vec3 at, Color color, float intensity, float range);

/// What the child finds in each room: what is said of it, the quest's things, the mother, the mirror.
void furnish_rooms(SideRooms& rooms, const RoomWiring& wiring);
/// The doors, each pair joined, and the quest's.
void hang_doors(SideRooms& rooms);

}  // namespace encerrado::scenes::side
