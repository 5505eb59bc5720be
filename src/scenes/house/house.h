#pragma once

#include <map>

#include "scenes/house/fixtures.h"
#include "scenes/house/room.h"

namespace encerrado::scenes {

/// The built and furnished house, for whatever puts things into it. docs/house.md lists the names; asking for one
/// that is not there throws.
struct House {
  /// What is below it, and static, has its light baked with the house's.
  Ref<Object> root;
  std::vector<Room> rooms;
  std::vector<HungDoor> doors;
  std::vector<Wardrobe> wardrobes;
  std::vector<Store> drawers;
  std::vector<Store> cupboards;
  std::map<std::string_view, Pose> places;

  Room& room(std::string_view name);
  /// Null outside all of them.
  const Room* room_at(Vec3 point) const;
  /// A pair of doors is "Pantry" and "Pantry 2".
  HungDoor& door(std::string_view name);
  /// The first in that room.
  Store& drawer(std::string_view room_name);
  Store& cupboard(std::string_view room_name);
  /// Somewhere kept clear for a puzzle or a figure, such as "piano", or the sill of any opening, such as "Final".
  /// It faces where the thing's front should.
  Pose place(std::string_view name) const;
};

/// The name of the house's baked light.
inline constexpr const char* house_light = "house";

House build_house();

}  // namespace encerrado::scenes
