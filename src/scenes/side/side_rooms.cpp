/*
 * Builds the side story's five rooms side by side along x and hands them back ready to play, with
 * only the bedroom switched on. Each room function calls make_room for the shell, colliders and
 * camera settings, then stands its furniture and lights in it. build_rooms next has furnish_rooms
 * add what can be used and hang_doors join the rooms, both of which need the room objects made
 * first. The x of furniture and openings is repeated in those two steps, so a change to a room's
 * layout has to be made there as well.
 */
#include "scenes/side/side_rooms.h"

#include "art/furniture/clutter.h"
#include "art/furniture/fittings.h"
#include "art/furniture/lamps.h"
#include "art/furniture/ornaments.h"
#include "art/furniture/seats.h"
#include "art/furniture/storage.h"
#include "art/furniture/tables.h"
#include "art/furniture/toys.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "scenes/side/furnishings.h"

namespace encerrado::scenes::side {
namespace {

using art::Modeller;
using art::side::Opening;
using art::side::RoomPlan;
namespace finish = art::finish;
using Kind = Opening::Kind;

/// How far apart the rooms lie along x.
constexpr float room_spacing = 30;

/// Standing against the back wall, facing into the room.
Pose against_back(const Room& room, float x, float out = 0) {
  // The half turn about y makes the furniture face the front of the room. `out` moves it off the
  // wall: the cellar's crates, with 0.1 in a room 3.6 deep, stand at z 3.5.
  return {room.at(x, 0, room.plan.depth - out), from_euler({0, 180, 0})};
}

/// The room's shell, its floor that says what steps sound of, its walls to keep the child in, and its settings.
Room make_room(int index, RoomPlan plan, std::string_view ground, CameraMode mode, float distance, float height,
               Color ambient, float intensity) {
  // The index alone fixes where a room lies: 0 is at x 0 and 2 at x 60. Two rooms with the same
  // index would stand in each other. The spacing of 30 must exceed the widest room, now the hall
  // with 14, which covers x 30 to 44.
  Room room{.plan = std::move(plan), .origin = {static_cast<float>(index) * room_spacing, 0, 0}};
  Object& object = Object::create(room.plan.name).set_position(room.origin);
  room.object = object;
  // The design takes its own copy of the plan, because `room` is a local that is returned by value
  // and a reference to it would dangle.
  art::show(object,
            art::model("side " + room.plan.name, [plan = room.plan](Modeller m) { art::side::room_shell(m, plan); }));
  const float w = room.plan.width;
  const float d = room.plan.depth;
  // Centred at y -0.1 and 0.2 thick, so that its upper face is exactly at y 0, the level the
  // furniture stands on. The tag carries `ground`.
  object.add_child("Floor", {w / 2, -0.1F, d / 2}).set_tag(ground).add<BoxCollider>(Vec3{w, 0.2F, d});
  // The walls are what the camera keeps inside; the missing front wall only keeps the child in.
  for (const auto& [centre, size] :
       {std::pair{Vec3{-0.1F, 1.5F, d / 2}, Vec3{0.2F, 3, d}}, std::pair{Vec3{w + 0.1F, 1.5F, d / 2}, Vec3{0.2F, 3, d}},
        std::pair{Vec3{w / 2, 1.5F, d + 0.1F}, Vec3{w, 3, 0.2F}}}) {
    // The centres are moved out by half of the 0.2 thickness, which puts the inner faces exactly
    // on the room's edges: x 0, x w and z d. The room keeps its full width and depth to walk in.
    object.add_child("Wall", centre).set_layer(layer::Estatico).add<BoxCollider>(size);
  }
  // This one stands inside the room, from z 0.1 to 0.3, so the child can't come nearer to the open
  // front than 0.3. It isn't given the layer of the other walls.
  object.add_child("Front", {w / 2, 1.5F, 0.2F}).add<BoxCollider>(Vec3{w, 3, 0.2F});
  // The settings sit on the room's own object, and the Room keeps a handle so that callers needn't
  // search for them.
  auto& settings = object.add<RoomSettings>();
  settings.cameraMode = mode;
  settings.cameraDistance = distance;
  settings.cameraHeight = height;
  settings.ambientColor = ambient;
  settings.ambientIntensity = intensity;
  room.settings = settings;
  return room;
}

// The rooms -------------------------------------------------------------------------------------------------------

Room bedroom() {
  // The openings at 2.9 and 6.6 are used again in the furnishing step, by the window's box and by
  // the bedroom door. The drawers at 2.35 and the rocking horse at 4.6 have boxes at the same x
  // too.
  Room room = make_room(0,
                        {.name = "Bedroom",
                         .width = 8,
                         .depth = 3.6F,
                         .height = 2.7F,
                         .floor = finish::planks.shaded(0.75F),
                         .walls = finish::nursery_paper.shaded(0.7F),
                         .openings = {{Kind::window, 2.9F}, {Kind::door, 6.6F}}},
                        "Wood", CameraMode::Base, -4.6F, 1.1F, Color::hex(0x6A7EA8), 0.55F);
  // Along the wall, with its head to the corner.
  stand(room, "side bed", [](Modeller m) { art::iron_bed(m.scaled(0.8F)); },
        {room.at(0.05F, 0, room.plan.depth - 0.62F), from_euler({0, 90, 0})});
  stand(
      room, "side drawers", [](Modeller m) { art::drawer_case(m, {0.6F, 0.6F, 0.45F}, 2); }, against_back(room, 2.35F));
  stand(room, "side rocking horse", art::rocking_horse, {room.at(4.6F, 0, 2.6F), from_euler({0, 100, 0})});
  stand(room, "side blocks", art::building_blocks, {room.at(3.8F, 0, 1.6F), no_rotation});
  stand(room, "side bedroom drawing", [](Modeller m) { art::framed(m, "childs_drawing", {0.5F, 0.4F}); },
        {room.at(4.7F, 1.6F, room.plan.depth - 0.02F), from_euler({0, 180, 0})});
  // Raised by 0.005, as are the other rugs, so that it doesn't lie in the same plane as the floor
  // and flicker against it.
  stand(room, "side bedroom rug", [](Modeller m) { art::rug(m, "blue_rug", {2.2F, 1.4F}); },
        {room.at(3.6F, 0.005F, 1.7F), no_rotation});
  stand(room, "side night lamp", art::table_lamp, {room.at(7.4F, 0, 3.1F), no_rotation});
  lamp_light(room, room.at(7.4F, 1.5F, 2.9F), Color::hex(0xFFB070), 1.1F, 6);
  lamp_light(room, room.at(2.9F, 1.6F, 2.6F), Color::hex(0x7890D0), 0.8F, 5.5F);  // the moon through the window
  return room;
}

Room hall() {
  // The four doors lead, from left to right, to the bedroom, the kitchen, the cellar and Mama's
  // room. hang_doors repeats their x, so changing one here without the other leaves a door painted
  // where none can be used.
  Room room = make_room(
      1,
      {.name = "Hall",
       .width = 14,
       .depth = 3.0F,
       .height = 2.8F,
       .floor = finish::parquet.shaded(0.7F),
       .walls = finish::striped_paper.shaded(0.6F),
       .openings =
           {{Kind::door, 1.2F}, {Kind::door, 4.6F}, {Kind::window, 7.3F}, {Kind::door, 10.0F}, {Kind::door, 12.8F}}},
      "Wood", CameraMode::FreeLook3D, 4.4F, 0, Color::hex(0x9C8060), 0.45F);
  stand(room, "side clock", art::grandfather_clock, against_back(room, 2.9F));
  stand(room, "side coat stand", art::coat_stand, {room.at(6.0F, 0, 2.5F), no_rotation});
  stand(room, "side hall portrait", [](Modeller m) { art::framed(m, "torn_portrait", {0.55F, 0.7F}); },
        {room.at(8.7F, 1.7F, room.plan.depth - 0.02F), from_euler({0, 180, 0})});
  stand(room, "side hall portrait 2", [](Modeller m) { art::framed(m, "portrait_child", {0.4F, 0.5F}); },
        {room.at(11.4F, 1.6F, room.plan.depth - 0.02F), from_euler({0, 180, 0})});
  stand(room, "side hall rug", [](Modeller m) { art::rug(m, "red_rug", {9.0F, 1.1F}); },
        {room.at(7.0F, 0.005F, 1.3F), no_rotation});
  // Two pendants of the same model, each hung at the height of the ceiling and given a light of
  // its own.
  for (const float x : {3.0F, 9.0F}) {
    Object& shade = room.object->add_child("Pendant", room.at(x, room.plan.height, 1.5F) - room.origin);
    art::show(shade, art::model("side pendant", [](Modeller m) { art::pendant_lamp(m, 0.5F); }));
    lamp_light(room, room.at(x, 2.0F, 1.5F), Color::hex(0xFFB878), 0.9F, 6);
  }
  return room;
}

Room kitchen() {
  // Of the two doors, the one at 1.2 leads to the hall. The one at 9.0 gets no Door from
  // hang_doors, so the child can't use it; Mama is placed beside it, at x 9.2.
  Room room = make_room(2,
                        {.name = "Kitchen",
                         .width = 10,
                         .depth = 3.6F,
                         .height = 2.7F,
                         .floor = finish::chequered_tiles.shaded(0.65F),
                         .walls = finish::wall_tiles.shaded(0.55F),
                         .openings = {{Kind::door, 1.2F}, {Kind::window, 5.2F}, {Kind::door, 9.0F}},
                         .seen_from_above = true},
                        "Tile", CameraMode::Isometric3D, -3.2F, 3.2F, Color::hex(0x8C9070), 0.5F);
  stand(room, "side pantry", art::wardrobe_case, against_back(room, 2.8F));
  stand(room, "side stove", art::cooking_range, against_back(room, 4.0F));
  stand(room, "side icebox", art::icebox, against_back(room, 6.9F));
  stand(room, "side kitchen table", [](Modeller m) { art::table(m, {1.4F, art::table_height, 0.8F}); },
        {room.at(6.2F, 0, 1.7F), no_rotation});
  stand(room, "side kitchen chair", art::chair, {room.at(5.3F, 0, 1.7F), from_euler({0, 90, 0})});
  stand(room, "side kitchen chair 2", art::chair, {room.at(7.1F, 0, 1.7F), from_euler({0, -90, 0})});
  stand(room, "side shelf", [](Modeller m) { art::wall_shelf(m, 1.2F); },
        {room.at(4.0F, 2.0F, room.plan.depth - 0.01F), from_euler({0, 180, 0})});
  Object& bulb = room.object->add_child("Bulb", room.at(6.2F, room.plan.height, 1.7F) - room.origin);
  // The bulb model is given an intensity of 0, so that it doesn't add light of its own; the room's
  // light is made separately by lamp_light. The cellar's bulb works the same way.
  art::show(bulb, art::model("side kitchen bulb", [](Modeller m) {
              art::bare_bulb(m, {.color = Color::hex(0xFFD8A0), .intensity = 0, .range = 1});
            }));
  lamp_light(room, room.at(6.2F, 2.2F, 1.7F), Color::hex(0xFFD8A0), 1.4F, 8);
  lamp_light(room, room.at(5.2F, 1.6F, 2.8F), Color::hex(0x7890D0), 0.6F, 5);
  return room;
}

Room cellar() {
  // The only room that sets its ceiling and skirting; the others take what RoomPlan has by
  // default. It is also the lowest, at 2.4.
  Room room = make_room(3,
                        {.name = "Cellar",
                         .width = 8,
                         .depth = 3.6F,
                         .height = 2.4F,
                         .floor = finish::flagstones.shaded(0.6F),
                         .walls = finish::brick.shaded(0.7F),
                         .ceiling = finish::rough_boards.shaded(0.5F),
                         .skirting = finish::stone.shaded(0.5F),
                         .openings = {{Kind::door, 1.2F}}},
                        "Stone", CameraMode::Base, -4.2F, 1.0F, Color::hex(0x6A5A4A), 0.8F);
  stand(room, "side jars", [](Modeller m) { art::rack(m, 1.8F); }, against_back(room, 3.4F));
  stand(room, "side crates", art::crates, against_back(room, 6.0F, 0.1F));
  stand(room, "side barrel", art::barrel, {room.at(4.9F, 0, 3.1F), no_rotation});
  // Up in the far right corner, at the full height and depth and 0.1 from the side wall. The turn
  // of 225 degrees, halfway between 180 and 270, faces it diagonally out into the room.
  stand(room, "side cellar cobweb", [](Modeller m) { art::cobweb(m, 0.8F); },
        {room.at(7.9F, room.plan.height, room.plan.depth), from_euler({0, 225, 0})});
  Object& bulb = room.object->add_child("Bulb", room.at(4.4F, room.plan.height, 1.8F) - room.origin);
  art::show(bulb, art::model("side cellar bulb", [](Modeller m) {
              art::bare_bulb(m, {.color = Color::hex(0xFFB060), .intensity = 0, .range = 1});
            }));
  lamp_light(room, room.at(4.4F, 1.9F, 1.8F), Color::hex(0xFFB060), 2.0F, 9);
  return room;
}

Room mothers_room() {
  // The mirror opening at 4.6 is where furnish_mothers_room puts the frame, the glass, the demon
  // and the reflection, so the two must keep the same x.
  Room room = make_room(4,
                        {.name = "Mother's room",
                         .width = 8,
                         .depth = 3.6F,
                         .height = 2.8F,
                         .floor = finish::planks.shaded(0.6F),
                         .walls = finish::rose_paper.shaded(0.75F),
                         .openings = {{Kind::door, 1.2F}, {Kind::mirror, 4.6F}, {Kind::window, 7.0F}}},
                        "Carpet", CameraMode::Base, -4.4F, 2.2F, Color::hex(0x9C6A68), 0.75F);
  stand(room, "side mothers bed", art::iron_bed, against_back(room, 2.7F));
  stand(room, "side dress form", art::dress_form, {room.at(6.2F, 0, 2.7F), from_euler({0, 200, 0})});
  stand(room, "side mothers rug", [](Modeller m) { art::rug(m, "red_rug", {2.6F, 1.5F}); },
        {room.at(4.6F, 0.005F, 1.6F), no_rotation});
  stand(room, "side candles", [](Modeller m) { art::candles(m, 3); }, {room.at(7.6F, 0, 1.0F), no_rotation});
  lamp_light(room, room.at(7.5F, 0.6F, 1.0F), Color::hex(0xFFA050), 1.2F, 6);
  lamp_light(room, room.at(4.6F, 2.2F, 1.4F), Color::hex(0xC08080), 0.8F, 6);
  return room;
}

}  // namespace

DialogueLine say(std::string english, std::string russian) {
  // The Russian text is carried in the `es` field. Callers pass English first, the reverse of the
  // order of the fields.
  return {.es = std::move(russian), .en = std::move(english)};
}

// `first` is said the first time and each entry of `later` on a further use. The bedroom's bed
// passes one line and two later sets, which turns the sequences on with two entries; with `later`
// left out they stay off and the list is empty. The flag is worked out before the loop moves the
// lines away.
DialogueBranch branch(std::vector<DialogueLine> first, std::vector<std::vector<DialogueLine>> later) {
  DialogueBranch made{.lines = std::move(first), .useDialogueSequences = !later.empty()};
  for (std::vector<DialogueLine>& lines : later) made.subsequentDialogues.push_back({.lines = std::move(lines)});
  return made;
}

// The order matters: the rooms are made, then furnished, then joined, and only then switched off,
// once every handle between them is in place.
SideRooms build_rooms(const RoomWiring& wiring) {
  SideRooms rooms{
      .bedroom = bedroom(), .hall = hall(), .kitchen = kitchen(), .cellar = cellar(), .mothers_room = mothers_room()};
  furnish_rooms(rooms, wiring);
  hang_doors(rooms);
  // Rooms are told apart by address, so all() has to point at the members of this very `rooms`;
  // with pointers to copies even the bedroom would be switched off.
  for (const Room* room : rooms.all()) set_active(room->object, room == &rooms.bedroom);
  return rooms;
}

}  // namespace encerrado::scenes::side
