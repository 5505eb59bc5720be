/*
 * Builds the fixed surroundings of the fight: a square hall, its cover, its lamps and the
 * navigation he walks by. Pieces are hung under the arena's root in its local space, while
 * in_arena turns a local point into a world one. Shapes to look at and boxes to collide with are
 * made separately from shared sizes, so a change to one needs the other kept in step. The layers
 * given to the boxes are what the navigation later reads as floor or obstacle. The list of cover
 * filled here is handed on to the boss, so it has to be complete before he is built.
 */
#include "art/furniture/lamps.h"
#include "art/furniture/parts.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "scenes/house/arena_parts.h"

namespace encerrado::scenes {
namespace {

namespace finish = art::finish;

// Measured from the middle to a wall's inner face, so the hall is 22 wide. The model, the
// colliders, the wall lamps and the navigation region follow it; the cover, the bulbs, the
// starting places and the entry shot's camera, which goes out to z 10.6, are fixed points that do
// not.
constexpr float half_width = 11;
constexpr float wall_height = 5;
constexpr float wall_thickness = 0.4F;

/// Pillars of stone, which hide the player from him, and walls of crates, over which he sees the player's head but
/// not the body: behind them his throws are called off.
struct Cover {
  // On the floor, in the arena's space: the models and the collider rise from here.
  Vec3 centre;
  Vec3 size;
  bool crates;
};
constexpr std::array covers{
    Cover{{-5, 0, -1}, {1.2F, wall_height, 1.2F}, false},   Cover{{5, 0, -1}, {1.2F, wall_height, 1.2F}, false},
    Cover{{-5, 0, 5.5F}, {1.2F, wall_height, 1.2F}, false}, Cover{{5, 0, 5.5F}, {1.2F, wall_height, 1.2F}, false},
    Cover{{0, 0, 2.5F}, {3.2F, 1.3F, 0.9F}, true},          Cover{{-8.5F, 0, -4.5F}, {0.9F, 1.3F, 3.2F}, true},
    Cover{{8.5F, 0, -4.5F}, {0.9F, 1.3F, 3.2F}, true}};

// Order matters: add_lamps makes the third, over the middle of the hall, the red one.
constexpr std::array lamps{Vec3{-5, 4.6F, -6}, Vec3{5, 4.6F, -6}, Vec3{0, 4.6F, 0}, Vec3{-5, 4.6F, 7},
                           Vec3{5, 4.6F, 7}};

/// The slaughterhouse's hall: a concrete floor, brick walls, a board ceiling and a drain down its middle.
void hall(art::Modeller m) {
  const float h = half_width;
  m.with(finish::concrete.shaded(0.8F)).block({-h, -0.3F, -h}, {h, 0, h});
  m.with(finish::rough_boards.shaded(0.5F)).block({-h, wall_height, -h}, {h, wall_height + 0.2F, h});
  for (const float side : {-1.0F, 1.0F}) {
    m.with(finish::brick.shaded(0.75F)).block({side * h, 0, -h}, {side * (h + wall_thickness), wall_height, h});
    m.with(finish::brick.shaded(0.7F)).block({-h, 0, side * h}, {h, wall_height, side * (h + wall_thickness)});
  }
  // A centimetre proud of the floor and drawn without a collider, so nothing catches on it.
  m.with(finish::iron.shaded(0.5F)).block({-0.3F, 0, -h}, {0.3F, 0.01F, h});
  // Dark stains where things were dragged.
  art::lying(m.with(art::decal("blood_pool")).at({-0.3F, 0.006F, 6.2F})).panel({2.6F, 1.4F});
  art::lying(m.with(art::decal("blood_splash")).at({-6.3F, 0.006F, -0.8F}, {0, 40, 0})).panel({1.6F, 1.2F});
}

void pillar(art::Modeller m, Vec3 size) {
  m.with(finish::stone.shaded(0.8F)).block({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}, 0.03F);
  m.with(finish::iron)
      .block({-size.x / 2 - 0.02F, 1.6F, -size.z / 2 - 0.02F}, {size.x / 2 + 0.02F, 1.7F, size.z / 2 + 0.02F});
}

void crates(art::Modeller m, Vec3 size) {
  const bool along_x = size.x > size.z;
  const float length = along_x ? size.x : size.z;
  // Rounded down, then spread evenly over the length: 3.2 gives 3 crates, centred at about -1.07,
  // 0 and 1.07. A length under 1.05 would give none.
  const int count = static_cast<int>(length / 1.05F);
  for (int i = 0; i < count; ++i) {
    const float at = (static_cast<float>(i) + 0.5F) * length / static_cast<float>(count) - length / 2;
    const Vec3 middle = along_x ? Vec3{at, 0, 0} : Vec3{0, 0, at};
    // Every second crate is lower: of three at 1.3, the middle one stands 0.78 high. The collider
    // from add_cover is still one box of the full height.
    const float tall = i % 2 == 0 ? size.y : size.y * 0.6F;
    m.with(finish::planks.shaded(i % 2 == 0 ? 0.8F : 0.65F))
        .block(middle - Vec3{0.5F, 0, 0.45F}, middle + Vec3{0.5F, tall, 0.45F}, 0.02F);
  }
}

}  // namespace

Vec3 in_arena(Vec3 local) {
  // A plain shift is enough because the root is placed at arena_centre and not turned.
  return arena_centre + local;
}

void add_hall(Arena& arena) {
  Object& shell = arena.root.add_child("Hall");
  art::show(shell, art::model("arena hall", hall));
  const float h = half_width;
  const auto solid = [&](std::string name, Layer layer, Vec3 centre, Vec3 size) {
    shell.add_child(std::move(name), centre).set_layer(layer).add<BoxCollider>(size);
  };
  solid("Floor", layer::PisoAgente, {0, -0.15F, 0}, {2 * h, 0.3F, 2 * h});
  solid("Ceiling", layer::Techo, {0, wall_height + 0.1F, 0}, {2 * h, 0.2F, 2 * h});
  for (const float side : {-1.0F, 1.0F}) {
    // The middle of the wall's thickness, 11.2 out, so that the box's inner face falls at 11 like
    // the drawn one.
    const float out = side * (h + wall_thickness / 2);
    solid("Wall", layer::Estatico, {out, wall_height / 2, 0}, {wall_thickness, wall_height, 2 * h});
    solid("Wall", layer::Estatico, {0, wall_height / 2, out}, {2 * h, wall_height, wall_thickness});
  }
}

void add_cover(Arena& arena) {
  int number = 0;
  for (const Cover& piece : covers) {
    const std::string name = fmt::format("arena cover {}", ++number);
    Object& thing = arena.root.add_child(name, piece.centre).set_layer(layer::Estatico);
    const Vec3 size = piece.size;
    art::show(thing, art::model(name, [size, crates_too = piece.crates](art::Modeller m) {
                crates_too ? crates(m, size) : pillar(m, size);
              }));
    // Raised by half its height, as the origin is at the foot: 2.5 for a pillar, 0.65 for crates.
    thing.add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
    arena.cover.emplace_back(thing);
  }
}

void add_lamps(Arena& arena) {
  int number = 0;
  for (const Vec3& at : lamps) {
    Object& bulb = arena.root.add_child(fmt::format("Lamp {}", ++number), at);
    const bool red = number == 3;
    art::show(bulb, art::model(red ? "arena red bulb" : "arena bulb", [red](art::Modeller m) {
                art::bare_bulb(
                    m, {.color = Color::hex(red ? 0xFF5030 : 0xFFC080), .intensity = red ? 6.0F : 8.0F, .range = 18});
              }));
  }
  // A caged lamp on each wall, so that the walls and the way round the pillars can be made out from anywhere.
  for (const float yaw : {0.0F, 90.0F, 180.0F, 270.0F}) {
    const Quat facing = from_euler({0, yaw, 0});
    // The same turn moves the lamp to its wall and faces it inwards: yaw 0 puts it at z -11, yaw
    // 180 at z 11.
    Object& lamp = arena.root.add_child(fmt::format("Wall lamp {}", yaw), facing * Vec3{0, 2.6F, -half_width});
    lamp.set_local_rotation(facing);
    art::show(lamp, art::model("arena wall lamp", [](art::Modeller m) { art::caged_lamp(m); }));
  }
}

NavMesh& add_navigation(Arena& arena) {
  // The region is in world space, hence in_arena. The ceiling's layer is in neither list, so it
  // counts as neither floor nor obstacle.
  return arena.root.add_child("Arena navigation")
      .add<NavMesh>(NavSettings{.floors = layer::PisoAgente,
                                .obstacles = {layer::Estatico, layer::EstaticoLigeroAlSonido},
                                .region = Bounds::around(in_arena({0, 1, 0}), {2 * half_width, 4, 2 * half_width}),
                                .radius = 0.35F,
                                .height = 1.95F,
                                .step = 0.35F});
}

}  // namespace encerrado::scenes
