#include "scenes/house/give_aways.h"

#include "art/furniture/clutter.h"
#include "art/furniture/ornaments.h"
#include "art/furniture/scares.h"
#include "art/furniture/tables.h"
#include "engine/physics/body.h"
#include "game/house/passages.h"
#include "game/layers.h"
#include "game/psychopath/noise_props.h"
#include "scenes/audio/sound_kit.h"

namespace encerrado::scenes {
namespace {

/// What the player pushes along by walking into it.
constexpr std::string_view pushed_tag = "Cardboard";

// Creaking boards -----------------------------------------------------------------------------------------------

struct Boards {
  std::string_view room;
  Vec2 at;    ///< x and z
  Vec2 size;  ///< across the boards, and along them
  float yaw;
};

// Where a landing, a corridor or the head of a flight is walked over.
constexpr std::array creaking{
    Boards{"Landing", {3, -7.7F}, {1.6F, 0.9F}, 90},      // the head of the hall's stairs
    Boards{"Landing", {-3.2F, -1.2F}, {0.96F, 1.2F}, 0},  // outside the bedroom
    Boards{"Landing", {-3.1F, -8.5F}, {0.96F, 1.5F}, 0},  // before the west corridor
    Boards{"WestCorridor", {-8, -8.6F}, {0.96F, 1.4F}, 90}, Boards{"EastCorridor", {6.4F, -8.4F}, {0.96F, 1.3F}, 90},
    Boards{"CellarStairs", {5, -6.55F}, {1.28F, 0.8F}, 90},  // the head of the cellar stairs
    Boards{"Corridor", {5.1F, -8.1F}, {0.96F, 1.2F}, 90},
};
// On the hardest difficulty alone.
constexpr std::array creaking_hardest{
    Boards{"Landing", {-0.6F, -8.7F}, {0.96F, 1.4F}, 90},
    Boards{"Corridor", {0.8F, -8.5F}, {0.96F, 1.3F}, 90},
    Boards{"BoxRoom", {-8.8F, -11}, {0.8F, 1}, 0},
};

void lay_boards(Object& parent, House& house, const Boards& boards) {
  const Pose pose = house.room(boards.room).at(boards.at.x, boards.at.y, boards.yaw);
  Object& patch = add_zone(parent, fmt::format("Creaking boards {}", boards.room), pose,
                           {boards.size.x, 0.5F, boards.size.y}, {0, 0.25F, 0});
  const Vec2 size = boards.size;
  art::show(patch, art::model(fmt::format("Loose boards {}x{}", size.x, size.y),
                              [size](art::Modeller m) { art::loose_boards(m, size); }));
  patch.add<PisoCrujiente>();
}

// Things that fall and clatter ----------------------------------------------------------------------------------

/// Before a wall or a table: where a passing player brushes it.
void add_reach(Object& prop, Vec3 size, Vec3 centre) {
  prop.add_child("Reach").set_layer(layer::Zona).add<BoxCollider>(size, centre).set_trigger(true);
}

struct Picture {
  std::string_view room;
  Side wall;
  float along;
  float height;
  std::string_view texture;
  Vec2 size;
};

constexpr std::array pictures{
    Picture{"Landing", Side::south, -3.1F, 1.55F, "portrait_mother", {0.42F, 0.56F}},
    Picture{"WestCorridor", Side::north, -10.3F, 1.7F, "portrait_child", {0.42F, 0.52F}},
    Picture{"EastCorridor", Side::south, 4.75F, 1.65F, "portrait_father", {0.4F, 0.52F}},
};

void hang_falling_picture(Object& parent, House& house, const Picture& picture) {
  // A hair off the wall, so that it meets nothing until it reaches the floor.
  const Pose nail = house.room(picture.room).on_wall(picture.wall, picture.along, picture.height);
  Object& frame = parent.add_child(fmt::format("Falling picture {}", picture.room))
                      .set_pose(offset(nail, {0, 0, 0.012F}))
                      .set_layer(layer::CuerpoFisico);
  const Vec2 size = picture.size;
  const std::string_view texture = picture.texture;
  art::show(frame, art::model(fmt::format("Loose picture {}", texture), [size, texture](art::Modeller m) {
              art::framed(m.with(art::finish::brass.shaded(0.7F)), texture, size);
            }));
  frame.add<BoxCollider>(Vec3{size + 0.12F, 0.045F}, Vec3{0, 0, 0.045F});
  frame.add<Body>(Motion::kinematic, 0.8F).bounce = 0.05F;
  add_reach(frame, {1.6F, 1.6F, 1.3F}, {0, 0.8F - picture.height, 0.75F});
  // Long enough on the floor that a player who has hidden from its noise can come back past it before it falls again.
  frame.add<PickDrop>()._time = 180;
}

struct Perch {
  std::string_view room;
  Side wall;
  float along;
  float height;
  float out;  ///< from the wall
  art::Design design;
};

void perch_unstable(Object& parent, House& house, const Perch& perch, std::string_view name, Vec3 box) {
  const Pose pose = house.room(perch.room).on_wall(perch.wall, perch.along, perch.height);
  Object& thing =
      parent.add_child(std::string{name}).set_pose(offset(pose, {0, 0.002F, perch.out})).set_layer(layer::CuerpoFisico);
  art::show(thing, art::model(name, perch.design));
  thing.add<BoxCollider>(box, Vec3{0, box.y / 2, 0});
  thing.add<Body>(Motion::kinematic, 0.6F).bounce = 0.2F;
  add_reach(thing, {1.4F, 1.6F, 1}, {0, 0.8F - perch.height, 0.5F});
  thing.add<Inestable>();
}

void push_box_of_tins(Object& parent, House& house, std::string_view room, Vec2 at, float yaw) {
  Object& box = parent.add_child(fmt::format("Box of tins {}", room))
                    .set_pose(house.room(room).at(at.x, at.y, yaw))
                    .set_tag(pushed_tag);
  art::show(box, art::model("Box of tins", art::box_of_tins));
  constexpr Vec3 size = art::box_of_tins_size;
  box.add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
  auto& body = box.add<Body>(Motion::dynamic, 4);
  body.friction = 0.9F;
  body.linear_damping = 0.6F;
  auto& clatter = box.add<ImpactSound>();
  clatter.impactSound = add_speaker(box, 0.85F, 22);
  clatter.impactSound->clip = load_sound("drop_metal_1");
}

// The harder runs' traps -------------------------------------------------------------------------------------------

struct Leaning {
  std::string_view room;
  Side wall;
  float along;
};

// Where a crowbar of his may stand by the wall, on the harder runs: brushed past, it falls with a clang.
constexpr std::array crowbars{
    Leaning{"Corridor", Side::north, 3.55F},
    Leaning{"WestCorridor", Side::north, -5},
    Leaning{"Tunnel", Side::south, 3.9F},
};

void lean_crowbar(Object& parent, House& house, const Leaning& place, Refs<Object>& copies) {
  const Pose wall = house.room(place.room).on_wall(place.wall, place.along);
  // Stood on its claw by the wall and tipping a little out from it: it stays until it is brushed, and then goes over.
  constexpr float tip = 12;
  Object& bar = parent.add_child(fmt::format("Crowbar {}", place.room))
                    .set_pose(offset(wall, {0, 0.002F, 0.06F}, {tip, 0, 0}))
                    .set_layer(layer::CuerpoFisico);
  art::show(bar, art::model("Crowbar", art::crowbar));
  bar.add<BoxCollider>(Vec3{0.05F, art::crowbar_length, 0.05F}, Vec3{0, art::crowbar_length / 2, 0.02F});
  bar.add<Body>(Motion::kinematic, 1.6F).bounce = 0.1F;
  add_reach(bar, {1.4F, 1.6F, 1}, {0, 0.8F, 0.5F});
  bar.add<Inestable>();
  copies.emplace_back(bar);
}

/// Tied across the corridor between the hall and the way down to the cellar, on the harder runs: whoever walks into it
/// rings its bells, and he comes to see.
void tie_belled_rope(HouseScene& scene, Object& root) {
  const Room& corridor = scene.house.room("Corridor");
  const Bounds inside = corridor.bounds();
  constexpr float x = 3.2F;
  const float span = inside.max.z - inside.min.z;
  const Vec3 middle{x, corridor.plan->floor, (inside.min.z + inside.max.z) / 2};
  Object& rope = root.add_child("Belled rope").set_position(middle);
  art::show(rope, art::model("Belled rope", [span](art::Modeller m) { art::belled_rope(m, span); }));
  Object& string = add_zone(rope, "Belled rope's string", {middle + Vec3{0, 0.8F, 0}, {}}, {0.4F, 1.6F, span});
  string.add<Bells>().psicopata = scene.psicopata;
  rope.set_active(false);
  scene.setup->soga = rope;
}

}  // namespace

void add_creaking_floors(HouseScene& scene, Object& root) {
  Object& usual = root.add_child("Creaking floors");
  for (const Boards& boards : creaking) lay_boards(usual, scene.house, boards);
  Object& hardest = root.add_child("Creaking floors of the hardest");
  for (const Boards& boards : creaking_hardest) lay_boards(hardest, scene.house, boards);
  scene.setup->PisoCrujiente = usual;
  scene.setup->CreakExtream = hardest;
}

void add_falling_things(HouseScene& scene, Object& root) {
  Object& things = root.add_child("Falling things");
  for (const Picture& picture : pictures) hang_falling_picture(things, scene.house, picture);
  perch_unstable(things, scene.house, {"WestCorridor", Side::north, -8.05F, art::table_height, 0.26F, art::jug},
                 "Unstable jug", {0.17F, 0.26F, 0.17F});
  perch_unstable(things, scene.house, {"Landing", Side::south, 3.35F, art::table_height, 0.27F, art::vase},
                 "Unstable vase", {0.2F, 0.4F, 0.2F});
  push_box_of_tins(things, scene.house, "WestCorridor", {-9.6F, -9.35F}, 8);
  push_box_of_tins(things, scene.house, "Tunnel", {0.4F, -9.4F}, -5);
}

void add_harder_traps(HouseScene& scene, Object& root) {
  Object& bars = root.add_child("Crowbars");
  for (const Leaning& place : crowbars) lean_crowbar(bars, scene.house, place, scene.setup->crowbar);
  tie_belled_rope(scene, root);
}

}  // namespace encerrado::scenes
