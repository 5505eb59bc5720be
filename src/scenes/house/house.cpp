/*
 * Assembles the house and finds its parts by name. build_house works in a set order: the root and
 * its light, the shells of the rooms, the stairs, the openings with their doors, and last the
 * furnishings, which are handed the house with all of that in place. The lookups by name share one
 * search, which throws when nothing matches.
 */
#include "scenes/house/house.h"

#include <stdexcept>

#include "art/furniture/garden.h"
#include "engine/render/baked_lighting.h"
#include "engine/render/light.h"
#include "game/house/doors.h"
#include "scenes/house/rooms/rooms.h"
#include "scenes/house/shell.h"

namespace encerrado::scenes {
namespace {

// The first match wins. What comes back refers into the list itself, so it does not outlive a
// growth of that list.
template <class List, class Name>
auto& named(List& list, std::string_view name, Name name_of) {
  const auto found = std::ranges::find(list, name, name_of);
  if (found == list.end()) throw std::out_of_range{fmt::format("the house has no such thing as {}", name)};
  return *found;
}

void add_moonlight(Object& root) {
  // A directional light shines the same everywhere, so only its rotation counts and its position
  // can stay at zero.
  Light& moon = root.add_child("Moon", Vec3{0}, {48, 62, 0}).add<Light>(Color::hex(0x90A8E0), 0.5F, 0.0F);
  moon.kind = Light::Kind::directional;
  moon.softness = 1.5F;
}

/// Not below the house, where it would stretch the baked light over all that it spans.
void add_sky(const Room& garden) {
  // Read without a check: only a room whose plan names a house side may come here.
  const Side house_side = *garden.plan->house_side;
  const Bounds ground = garden.bounds();
  Object& sky = Object::create("Sky").set_pose(garden.on_wall(house_side, ground.centre().x));
  // From the middle of the house's wall to the far corners of the ground, and 1 more. Ground 16
  // wide and 15 deep gives hypot(8, 15) + 1 = 18.
  const float reach = std::hypot(ground.size().x / 2, ground.size().z) + 1;
  art::show(sky.set_local_scale(Vec3{reach}), art::model("night sky", art::night_sky));
}

}  // namespace

Room& House::room(std::string_view name) {
  return named(rooms, name, &Room::name);
}

const Room* House::room_at(Vec3 point) const {
  const auto holds_point = [point](const Room& room) {
    const Bounds inside = room.bounds();
    // Widened by half a wall, so that a point within a doorway still falls in a room. Where two
    // rooms both hold it, the earlier one in the list is given.
    return Bounds{inside.min - half_wall, inside.max + half_wall}.contains(point);
  };
  const auto found = std::ranges::find_if(rooms, holds_point);
  return found == rooms.end() ? nullptr : &*found;
}

HungDoor& House::door(std::string_view name) {
  return named(doors, name, &HungDoor::name);
}

Store& House::drawer(std::string_view room_name) {
  return named(drawers, room_name, &Store::room);
}

Store& House::cupboard(std::string_view room_name) {
  return named(cupboards, room_name, &Store::room);
}

Pose House::place(std::string_view name) const {
  // Kept places come first, so one of them hides an opening of the same name.
  if (const auto found = places.find(name); found != places.end()) return found->second;
  const std::span all = openings();
  return named(all, name, &Opening::name).pose();
}

House build_house() {
  House house{.root = Object::create("House")};
  house.root->add<BakedLighting>(house_light);
  add_moonlight(*house.root);

  for (const RoomPlan& plan : room_plans()) {
    // The room keeps a pointer to its plan, so the plans must outlive the house. This reference is
    // good only until the next room is added.
    Room& room = house.rooms.emplace_back(&plan, house.root->add_child(std::string{plan.name}, {0, plan.floor, 0}));
    build_shell(room);
    if (plan.house_side) add_sky(room);
  }
  for (const Flight& flight : flights()) build_flight(*house.root, flight);
  for (const Opening& opening : openings())
    std::ranges::move(fill_opening(*house.root, opening), std::back_inserter(house.doors));
  // By now the lists of rooms and doors are complete.
  for (const auto& [name, furnish] : furnishings) Decorator::decorate(house, house.room(name), furnish);

  // Whichever way the player first leaves the bedroom, the psychopath hears it.
  for (const char* name : {"Bedroom", "Bathroom"}) house.door(name).leaf->get<Puerta>()->iniciarPsicopata = true;
  return house;
}

}  // namespace encerrado::scenes
