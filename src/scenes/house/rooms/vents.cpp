#include "scenes/house/rooms/furniture.h"

namespace encerrado::scenes {

void furnish_vent(Decorator& room) {
  caged_lamp(room.wall(east, -8.5F, 0.95F), Color::hex(0xFF7040));
  spill(room.floor(10, -8.5F, 90), "drag_marks", {0.9F, 3});
  mark(room.wall(north, 10.2F, 0.7F), "handprints", {0.6F, 0.6F});
  dead_rat(room.floor(11, -8.9F, 70));
  room.floor(12.8F, -8.5F).spot("floor");
}

void furnish_vent_fan(Decorator& room) {
  fan(room.wall(north, 12.4F, 0.68F), 0.55F);
  bones(room.floor(11.7F, -5.9F), 0.4F);
  skull(room.floor(11.5F, -5.5F, 150));
  room.cobwebs();
  room.reserve("vent_key", room.floor(12.7F, -5.8F, 180));
}

void furnish_vent_chute(Decorator& room) {
  fan(room.wall(south, 12.4F, 0.85F), 0.3F);
  mark(room.wall(east, -13.5F, 0.7F), "claw_marks", {0.8F, 0.8F});
  spill(room.floor(12.4F, -13.2F), "drag_marks", {0.9F, 3});
  room.reserve("chute", room.floor(12.4F, -15.2F));
}

}  // namespace encerrado::scenes
