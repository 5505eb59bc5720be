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
  // Its far end is open into the garage's loft.
  fan(room.wall(east, -6.5F, 0.68F), 0.5F);
  bones(room.floor(11.7F, -5.9F), 0.4F);
  skull(room.floor(11.5F, -5.5F, 150));
  room.cobwebs();
  room.reserve("vent_key", room.floor(12.7F, -5.8F, 180));
}

void furnish_vent_chute(Decorator& room) {
  // Drag marks lead along the branch to its far end, where the fan over the chute glows, and blood and handprints
  // are at the lip where something was pushed over it.
  fan(room.wall(south, chute_drop.x, 0.85F), 0.3F);
  mark(room.wall(east, -13.5F, 0.7F), "claw_marks", {0.8F, 0.8F});
  spill(room.floor(12.4F, -13.2F), "drag_marks", {0.9F, 3});
  spill(room.floor(12.4F, -16.4F), "drag_marks", {0.9F, 2.9F});
  spill(room.floor(12.5F, -17.7F, 30), "blood_splash", {0.8F, 0.5F});
  mark(room.wall(west, chute_well.north + 0.1F, 0.35F), "handprints", {0.5F, 0.5F});
  mark(room.wall(east, chute_well.north - 0.3F, 0.45F), "claw_marks", {0.6F, 0.6F});
  room.reserve("chute", room.floor(chute_drop.x, chute_drop.y));

  // The duct's floor bends down into the chute, too steeply to be stood on: whoever crawls onto it slides in.
  constexpr float width = chute_well.east - chute_well.west;
  constexpr Vec2 bend{0.4F, 0.7F};
  const Modeller lip = room.floor(chute_drop.x, chute_well.north).with(sheet_metal.shaded(0.8F));
  const float slope = degrees(std::atan2(bend.y, bend.x));
  lip.at({0, -bend.y / 2, -bend.x / 2}, {-slope, 0, 0}).box({0, -0.01F, 0}, {width, 0.02F, length(bend)});
  Path wedge;
  for (const float x : {-width / 2, width / 2}) {
    wedge.insert(wedge.end(), {{x, 0, 0}, {x, -bend.y, -bend.x}, {x, -bend.y, 0}});
  }
  lip.solid(wedge);
  // The hole through the boards under the duct is lined with tin, down to the top of the shaft.
  const float floor_depth = storey - ceiling_height;
  const Modeller hole = room.floor(chute_drop.x, chute_drop.y).with(sheet_metal.shaded(0.7F));
  for (const Modeller& side : hole.around(4)) {
    side.box({0, -floor_depth / 2, width / 2 - 0.006F}, {width, floor_depth, 0.01F});
  }
}

/// The shaft of the chute, between the duct and the boiler room: tin, scratched by whoever went down it.
void furnish_chute(Decorator& room) {
  caged_lamp(room.wall(east, -18.9F, 1.9F), Color::hex(0xC8D8F0));
  mark(room.wall(north, 12.2F, 2.1F), "claw_marks", {0.7F, 1});
  mark(room.wall(west, -18.9F, 1.2F), "handprints", {0.5F, 0.6F});
  mark(room.wall(south, 12.6F, 0.6F), "blood_splash", {0.8F, 0.9F});
}

}  // namespace encerrado::scenes
