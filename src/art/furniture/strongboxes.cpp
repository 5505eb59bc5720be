/*
 * Builds lockable furniture and fittings as pairs of a fixed part and a moving one, each drawn
 * about its own origin so that the moving one can be placed and turned by itself. The pairs fit
 * only through matching numbers and the constants of the header, so a change to one part has to be
 * carried to the other. Containers get a solid for separate walls, which leaves their inside open.
 * The three upright doors only draw, while the chest's lid and the padlock's body also give a
 * solid.
 */
#include "art/furniture/strongboxes.h"

#include "art/furniture/parts.h"
#include "art/furniture/storage.h"

namespace encerrado::art {
namespace {

/// Solid where a carcass of that size has its sides, top, bottom and back, so that what is inside can be reached.
void hollow(const Modeller& m, Vec3 size) {
  // The boxes overlap along their edges, so the corners have no gaps, and the side at `size.z`
  // stays open. A locker of 0.56 by 1.85 by 0.48 keeps a room of 0.48 by 1.77 by 0.44. Unlike
  // `hollow_solid` for the wardrobe, this has a floor.
  constexpr float board = 0.04F;
  const float x = size.x / 2;
  m.solid({-x, 0, 0}, {-x + board, size.y, size.z});
  m.solid({x - board, 0, 0}, {x, size.y, size.z});
  m.solid({-x, size.y - board, 0}, {x, size.y, size.z});
  m.solid({-x, 0, 0}, {x, board, size.z});
  m.solid({-x, 0, 0}, {x, size.y, board});
}

}  // namespace

void padlock_shackle(Modeller m) {
  m.with(finish::steel)
      .tube({{-0.022F, -0.045F, 0},
             {-0.022F, -0.012F, 0},
             {-0.012F, 0, 0},
             {0.012F, 0, 0},
             {0.022F, -0.012F, 0},
             {0.022F, -0.045F, 0}},
            0.006F, 6);
}

void padlock_hasp(Modeller m) {
  const Modeller iron = m.with(finish::iron.shaded(0.8F));
  iron.block({-0.13F, -0.035F, -0.065F}, {0.05F, -0.005F, -0.055F}, 0.003F);
  // The staple's ends start at z -0.058, within the strap's thickness of -0.065 to -0.055, so the
  // two look joined.
  iron.tube({{-0.01F, -0.02F, -0.058F}, {-0.01F, -0.02F, -0.03F}, {0.01F, -0.02F, -0.03F}, {0.01F, -0.02F, -0.058F}},
            0.004F, 4);
}

void door_padlock(Modeller m, const Finish& body) {
  const Modeller case_ = m.with(body).at({0, -padlock_drop, 0});
  case_.block({-0.038F, 0, -0.014F}, {0.038F, 0.085F, 0.014F}, 0.01F);
  m.with(finish::steel).at({0, -padlock_drop, 0}).block({-0.034F, 0.078F, -0.012F}, {0.034F, 0.09F, 0.012F});
  m.with(finish::rubber).at({0, -padlock_drop + 0.025F, 0.0145F}).panel({0.008F, 0.02F});
  // Reaches up to the origin and so takes in the room of the shackle, which is drawn elsewhere and
  // has no solid of its own.
  m.solid({-0.04F, -padlock_drop, -0.02F}, {0.04F, 0, 0.02F});
}

// The walls are 0.06 thick and the back 0.05, which leaves an opening 0.5 wide and 0.64 high, from
// y 0.06 to 0.7, for the door to fill.
void safe_body(Modeller m) {
  const Modeller steel = m.with(finish::iron.tinted(0x4A5048));
  steel.block({-0.31F, 0, 0}, {0.31F, 0.06F, 0.55F}, 0.01F);
  steel.block({-0.31F, 0.7F, 0}, {0.31F, 0.76F, 0.55F}, 0.02F);
  for (const float x : {-0.31F, 0.25F}) steel.block({x, 0, 0}, {x + 0.06F, 0.76F, 0.55F}, 0.01F);
  steel.block({-0.31F, 0, 0}, {0.31F, 0.76F, 0.05F});
  m.with(finish::rust).block({-0.26F, 0.06F, 0.05F}, {0.26F, 0.065F, 0.5F});
  for (const float x : {-0.27F, 0.27F}) m.with(finish::iron).block({x - 0.03F, -0.04F, 0.08F}, {x + 0.03F, 0, 0.47F});
  for (const Vec3& corner : {Vec3{-0.31F, 0, 0}, Vec3{0.25F, 0, 0}, Vec3{-0.31F, 0.7F, 0}, Vec3{0.25F, 0.7F, 0}})
    m.solid(corner, corner + Vec3{0.06F, 0.06F, 0.55F});
  m.solid({-0.31F, 0, 0}, {0.31F, 0.76F, 0.05F});
  m.solid({-0.31F, 0, 0}, {-0.25F, 0.76F, 0.55F});
  m.solid({0.25F, 0, 0}, {0.31F, 0.76F, 0.55F});
  m.solid({-0.31F, 0.7F, 0}, {0.31F, 0.76F, 0.55F});
}

// The hinge is at x 0 and the slab reaches 0.03 to either side of z 0. Dial, handle and plate are
// placed by fractions of `size`, so they follow the door: at 0.5 by 0.64 the dial is at 0.275,
// 0.397. Their own thicknesses stay fixed.
void safe_door(Modeller m, Vec2 size) {
  const Modeller steel = m.with(finish::iron.tinted(0x5A6258));
  steel.block({0, 0, -0.03F}, {size.x, size.y, 0.03F}, 0.012F);
  m.with(finish::brass).at({size.x * 0.55F, size.y * 0.62F, 0.03F}, {90, 0, 0}).cylinder(0.055F, 0.025F, 12);
  m.with(finish::steel).at({size.x * 0.55F, size.y * 0.62F, 0.055F}, {90, 0, 0}).cylinder(0.02F, 0.02F, 8);
  m.with(finish::steel)
      .tube({{size.x * 0.55F, size.y * 0.35F, 0.03F},
             {size.x * 0.55F, size.y * 0.35F, 0.07F},
             {size.x * 0.78F, size.y * 0.35F, 0.07F}},
            0.012F, 5);
  // Set 0.001 in front of the door's face, since a panel in the same plane would flicker.
  m.with(finish::brass.shaded(0.7F)).at({size.x * 0.5F, size.y * 0.86F, 0.031F}).panel({0.2F, 0.05F});
}

void ice_block(Modeller m) {
  const Modeller ice = m.with(finish::glass.tinted(0xC8E8F4));
  ice.block({-0.25F, 0, -0.2F}, {0.25F, 0.42F, 0.2F}, 0.04F);
  // A brighter core within the block, at least 0.04 from its faces and a little off centre, so
  // that its edges show through the glass finish.
  ice.shaded(1.15F).block({-0.2F, 0.05F, -0.15F}, {0.18F, 0.36F, 0.16F}, 0.03F);
  m.solid({-0.25F, 0, -0.2F}, {0.25F, 0.42F, 0.2F});
}

void drain(Modeller m) {
  m.with(finish::iron).block({-0.36F, 0, -0.3F}, {0.36F, 0.05F, 0.3F}, 0.01F);
  for (const float x : {-0.24F, -0.12F, 0.0F, 0.12F, 0.24F})
    m.with(finish::rust).block({x - 0.02F, 0.05F, -0.28F}, {x + 0.02F, 0.055F, 0.28F});
}

void kitchen_sink(Modeller m) {
  const Modeller stone = m.with(finish::stone.tinted(0xC8C0B0));
  for (const float x : {-0.5F, 0.38F}) m.with(finish::brick).block({x, 0, 0.05F}, {x + 0.12F, 0.62F, 0.55F});
  stone.block({-0.55F, 0.62F, 0}, {0.55F, 0.66F, 0.6F}, 0.01F);
  for (const float x : {-0.55F, 0.49F}) stone.block({x, 0.66F, 0}, {x + 0.06F, 0.86F, 0.6F}, 0.01F);
  for (const float z : {0.0F, 0.54F}) stone.block({-0.55F, 0.66F, z}, {0.55F, 0.86F, z + 0.06F}, 0.01F);
  // Fits exactly between the four walls, whose inner faces are at x 0.49 to either side and at z
  // 0.06 and 0.54. Moving a wall means resizing this too.
  stone.shaded(0.8F).block({-0.49F, sink_basin - 0.01F, 0.06F}, {0.49F, sink_basin, 0.54F});
  m.with(finish::brass.shaded(0.6F))
      .tube({{0, 1.15F, 0.01F}, {0, 1.15F, 0.2F}, {0, 1.05F, 0.28F}, {0, 0.98F, 0.28F}}, 0.014F, 6);
  m.with(finish::brass.shaded(0.6F)).at({0, 1.15F, 0.12F}).cylinder(0.03F, 0.035F, 6);
  // Filled from the ground to the slab, the space between the piers included. Above it only the
  // back wall is solid, so the basin can be reached from the front and the sides.
  m.solid({-0.55F, 0, 0}, {0.55F, 0.66F, 0.6F});
  m.solid({-0.55F, 0.66F, 0}, {0.55F, 0.86F, 0.06F});
}

void chest_body(Modeller m) {
  const Modeller boards = m.with(finish::driftwood.shaded(0.8F));
  constexpr float wall = 0.04F;
  boards.block({-0.5F, 0.04F, -0.28F}, {0.5F, 0.08F, 0.28F});
  for (const float z : {-0.28F, 0.28F - wall}) boards.block({-0.5F, 0.04F, z}, {0.5F, chest_height, z + wall}, 0.01F);
  for (const float x : {-0.5F, 0.5F - wall}) boards.block({x, 0.04F, -0.28F}, {x + wall, chest_height, 0.28F}, 0.01F);
  // A dark skin 0.001 above the bottom boards, clear of their upper face at 0.08.
  boards.shaded(0.4F).block({-0.46F, 0.081F, -0.24F}, {0.46F, 0.082F, 0.24F});
  const Modeller bands = m.with(finish::rust);
  for (const float x : {-0.38F, 0.38F}) bands.block({x - 0.025F, 0.04F, -0.29F}, {x + 0.025F, chest_height, 0.29F});
  bands.block({-0.06F, chest_height - 0.12F, 0.28F}, {0.06F, chest_height - 0.02F, 0.3F});
  for (const float x : {-0.45F, 0.45F}) boards.shaded(0.7F).block({x - 0.04F, 0, -0.25F}, {x + 0.04F, 0.04F, 0.25F});
  // This one covers the runners and the bottom together; the four walls follow, and the top stays
  // open for the lid.
  m.solid({-0.5F, 0, -0.28F}, {0.5F, 0.08F, 0.28F});
  for (const float z : {-0.28F, 0.28F - wall}) m.solid({-0.5F, 0, z}, {0.5F, chest_height, z + wall});
  for (const float x : {-0.5F, 0.5F - wall}) m.solid({x, 0, -0.28F}, {x + wall, chest_height, 0.28F});
}

void chest_lid(Modeller m) {
  // Hinged along its back edge, which is its origin; it closes over +z.
  const Modeller boards = m.with(finish::driftwood.shaded(0.9F));
  boards.block({-0.5F, 0, 0}, {0.5F, 0.08F, 0.56F}, 0.02F);
  boards.block({-0.48F, 0.08F, 0.04F}, {0.48F, 0.13F, 0.52F}, 0.03F);
  for (const float x : {-0.38F, 0.38F})
    m.with(finish::rust).block({x - 0.025F, 0, -0.01F}, {x + 0.025F, 0.135F, 0.57F});
  // With the lid shut at `chest_height` and z -0.28, this hasp comes to y 0.4 to 0.54 and z 0.285
  // to 0.3, over the plate on the front of `chest_body`.
  m.with(finish::rust).block({-0.05F, -0.1F, 0.565F}, {0.05F, 0.04F, 0.58F});
  m.solid({-0.5F, 0, 0}, {0.5F, 0.13F, 0.56F});
}

void vice_body(Modeller m) {
  const Modeller iron = m.with(finish::iron.tinted(0x3C5A44));
  iron.block({-0.1F, 0, -0.12F}, {0.1F, 0.04F, 0.08F}, 0.01F);
  iron.block({-0.08F, 0.04F, -0.12F}, {0.08F, 0.2F, -0.05F}, 0.015F);
  m.with(finish::steel).block({-0.08F, 0.17F, -0.05F}, {0.08F, 0.2F, -0.045F});
  m.with(finish::steel).at({0, 0.1F, -0.05F}, {90, 0, 0}).cylinder(0.012F, -0.34F, 6);
  m.solid({-0.1F, 0, -0.12F}, {0.1F, 0.2F, 0.08F});
}

// The origin is the back of its steel plate. It starts at 0.04, the top of the body's base, and
// ends level with the fixed jaw at 0.2. The plates meet when it stands at z -0.04 from the body's
// origin.
void vice_jaw(Modeller m) {
  const Modeller iron = m.with(finish::iron.tinted(0x3C5A44));
  iron.block({-0.08F, 0.04F, 0}, {0.08F, 0.2F, 0.06F}, 0.015F);
  m.with(finish::steel).block({-0.08F, 0.17F, -0.005F}, {0.08F, 0.2F, 0});
  m.with(finish::steel).tube({{-0.1F, 0.1F, 0.09F}, {0.1F, 0.1F, 0.09F}}, 0.008F, 5);
  m.with(finish::steel).at({0, 0.1F, 0.06F}, {90, 0, 0}).cylinder(0.02F, 0.03F, 6);
}

void plank_mark(Modeller m) {
  // The boards under it kept their colour, and a little dust lies along its edges.
  constexpr float reach = plank_mark_length / 2;
  // The edges are 0.003 high against 0.002 here, so that the dust shows where they overlap.
  m.with(finish::rough_boards.shaded(0.62F)).block({-0.085F, 0, -reach}, {0.085F, 0.002F, reach});
  for (const float side : {-1.0F, 1.0F}) {
    m.with(finish::plaster.tinted(0xB8B0A0))
        .block({side * 0.085F - 0.006F, 0, -reach}, {side * 0.085F + 0.006F, 0.003F, reach});
  }
}

void gun_cabinet_case(Modeller m) {
  const Modeller oak = m.with(finish::mahogany.shaded(0.9F));
  carcass(oak, {0.8F, 1.95F, 0.42F});
  oak.block({-0.44F, 1.95F, -0.02F}, {0.44F, 2.03F, 0.45F}, 0.02F);
  m.with(finish::green_damask.shaded(0.5F)).at({0, 1, 0.035F}).panel({0.72F, 1.8F});
  for (const float x : {-0.2F, 0.2F}) oak.shaded(0.7F).block({x - 0.1F, 0.5F, 0.04F}, {x + 0.1F, 0.56F, 0.2F});
  oak.shaded(0.7F).block({-0.36F, 1.35F, 0.04F}, {0.36F, 1.38F, 0.12F});
  // Takes the height of the cornice, 2.03, and not the carcass's 1.95, so the solid top lies from
  // 1.99 to 2.03.
  hollow(m, {0.8F, 2.03F, 0.42F});
}

void glazed_door(Modeller m, Vec2 size) {
  const Modeller oak = m.with(finish::mahogany.shaded(0.9F));
  // `frame` is centred on its modeller, so half the size moves the hinge edge to x 0. The glass is
  // 0.05 short on each side and tucks 0.02 behind the 0.07 bars.
  frame(oak.at({size.x / 2, size.y / 2, 0}), size, 0.07F, 0.035F);
  m.with(finish::glass).at({size.x / 2, size.y / 2, 0}).panel(size - Vec2{0.1F});
  m.with(finish::brass).block({size.x - 0.07F, size.y * 0.5F, 0.02F}, {size.x - 0.05F, size.y * 0.55F, 0.045F});
}

void locker_case(Modeller m) {
  const Modeller steel = m.with(finish::sheet_metal.tinted(0x7A8A80));
  carcass(steel, {0.56F, 1.85F, 0.48F}, 0.02F);
  for (const float y : {0.4F, 1.5F}) steel.shaded(0.8F).block({-0.26F, y, 0.02F}, {0.26F, y + 0.02F, 0.45F});
  hollow(m, {0.56F, 1.85F, 0.48F});
}

void locker_door(Modeller m, Vec2 size) {
  const Modeller steel = m.with(finish::sheet_metal.tinted(0x6E7E74));
  steel.block({0, 0, -0.01F}, {size.x, size.y, 0.01F}, 0.004F);
  for (int slot = 0; slot < 5; ++slot) {
    // Counts down from the top: on a door 1.7 high the slots start at 1.52, 1.48 and so on to
    // 1.36. The door has to be wider than 0.24, or the slots have no width.
    const float y = size.y - 0.18F - 0.04F * static_cast<float>(slot);
    m.with(finish::rubber).block({0.12F, y, 0.011F}, {size.x - 0.12F, y + 0.015F, 0.012F});
  }
  m.with(finish::steel)
      .block({size.x - 0.1F, size.y * 0.5F - 0.05F, 0.01F}, {size.x - 0.06F, size.y * 0.5F + 0.05F, 0.03F});
  m.with(finish::steel)
      .block({size.x - 0.12F, size.y * 0.5F + 0.07F, 0.01F}, {size.x - 0.04F, size.y * 0.5F + 0.11F, 0.015F});
}

void sliding_bookcase(Modeller m) {
  // Six shelves make it 2.18 high, over the limit of 1.3 in `bookcase`, so it gets no spot. Its
  // solid is one filled box.
  bookcase(m.with(finish::walnut), 1.5F, 6);
}

}  // namespace encerrado::art
