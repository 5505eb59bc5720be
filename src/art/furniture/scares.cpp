/*
 * Models the things in the house that startle or hinder: sprung floorboards, a box of tins,
 * cameras whole and smashed, a leg trap, a crowbar, a belled rope and tally marks. Each function
 * builds about its own origin and leaves the placing to its caller. The boards and the tins vary
 * through a random stream taken from the Modeller, so the order of the draws shapes the result.
 * The box and the crowbar register solids here, while the boards, the trap and the rope do not.
 */
#include "art/furniture/scares.h"

#include "art/furniture/clutter.h"

namespace encerrado::art {
namespace {

constexpr float board_width = 0.16F;

/// The bracket and the swivel that hold a camera out from its wall.
void bracket(Modeller m) {
  const Modeller iron = m.with(finish::iron);
  iron.box({0, 0, 0.01F}, {0.12F, 0.16F, 0.02F}, 0.005F);
  iron.rod({0, 0, 0.02F}, {0, -0.02F, 0.16F}, 0.018F);
  iron.ball({0, -0.03F, 0.17F}, 0.03F, 6);
}

}  // namespace

void loose_boards(Modeller m, Vec2 size) {
  const Modeller wood = m.with(finish::planks.shaded(0.8F));
  // The boards are spread to fill the width exactly. A width of 1 gives six of them, 0.167 apart
  // and 0.148 wide, with gaps of about 0.019.
  const int count = std::max(2, static_cast<int>(size.x / board_width));
  Random draw = m.random();
  for (int i = 0; i < count; ++i) {
    const float x = (static_cast<float>(i) + 0.5F) * size.x / static_cast<float>(count) - size.x / 2;
    // Every board draws from the same stream, so adding or moving a draw changes whatever comes
    // after it, on this board and on those that follow.
    const float lift = draw.range(0.004F, 0.016F);
    const float warp = draw.range(-1.6F, 1.6F);
    const Modeller board = wood.at({x, lift, 0}, {warp, draw.range(-1.5F, 1.5F), draw.range(-1, 1)});
    // With at least two boards, this picks exactly one, whatever the count.
    if (i == count / 2) {
      // Cracked across, and the two halves sag towards the crack.
      const float crack = draw.range(-0.2F, 0.2F) * size.y;
      board.at({0, 0, (crack - size.y / 2) / 2}, {-1.4F, 0, 0})
          .box({0, 0, 0}, {board_width - 0.012F, 0.022F, crack + size.y / 2});
      board.at({0, 0, (crack + size.y / 2) / 2}, {1.4F, 0, 0})
          .box({0, 0, 0}, {board_width - 0.012F, 0.022F, size.y / 2 - crack});
    } else {
      board.box({0, 0, 0}, {board_width - 0.012F, 0.022F, size.y}, 0.003F);
    }
    // Half the board's thickness is 0.011, so the nail starts at its upper face. It is placed from
    // `m` and not from `board`, so it stays upright however the board is warped.
    const Modeller nail = m.with(finish::iron).at({x, lift + 0.011F, 0});
    for (const float end : {-0.42F, 0.42F}) {
      const float proud = draw.happens(0.35F) ? 0.018F : 0.002F;
      nail.at({0, 0, end * size.y}).cylinder(0.007F, proud, 5);
    }
  }
  // The gaps between them are black.
  m.with(finish::rubber).at({0, 0.001F, 0}).box({0, 0, 0}, {size.x, 0.002F, size.y});
}

void box_of_tins(Modeller m) {
  constexpr Vec3 size = box_of_tins_size;
  const Modeller card = m.with(finish::paper.tinted(0xA88458));
  for (const Modeller& side : card.both_sides()) {
    side.at({size.x / 2 - 0.004F, size.y / 2, 0}, {0, 0, -2}).box({0, 0, 0}, {0.008F, size.y, size.z});
    // The flaps are hinged out beyond the walls and have no part in the solid below.
    side.at({size.x / 2 + 0.07F, size.y + 0.02F, 0}, {0, 0, -65}).box({0, 0, 0}, {0.006F, 0.16F, size.z - 0.02F});
  }
  for (const float end : {-1.0F, 1.0F}) {
    card.at({0, size.y / 2, end * (size.z / 2 - 0.004F)}, {end * 2, 0, 0}).box({0, 0, 0}, {size.x, size.y, 0.008F});
  }
  card.box({0, 0.004F, 0}, {size.x, 0.008F, size.z});
  card.shaded(0.7F).at({0, size.y * 0.55F, size.z / 2 + 0.001F}).box({0, 0, 0}, {size.x * 0.7F, 0.05F, 0.002F});

  Random draw = m.random();
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 5; ++i) {
      // The tins lie in two layers at 0.22 and 0.27, just under the rim at 0.34. Ten are enough to
      // make the box look full, since they hide the empty space beneath.
      const Vec3 at{draw.range(-0.16F, 0.16F), size.y - 0.12F + static_cast<float>(row) * 0.05F,
                    draw.range(-0.12F, 0.12F)};
      tin(m.at(at, {draw.range(-30, 30), draw.range(0, 360), draw.range(-30, 30)}));
    }
  }
  m.solid({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2});
}

void surveillance_camera(Modeller m) {
  // The bracket is all that is fixed to the wall. The head is built apart, at
  // `surveillance_camera_pivot`, so that it can turn while this stays still.
  bracket(m);
}

Modeller surveillance_camera_pivot(const Modeller& m) {
  // This lies just below and in front of the bracket's ball, so a turning head seems to swivel on
  // it.
  return m.at({0, -0.05F, 0.2F});
}

void surveillance_camera_head(Modeller body) {
  body.with(finish::paint.tinted(0xC8C4B4)).box({0, 0, 0.06F}, {0.13F, 0.11F, 0.26F}, 0.012F);
  body.with(finish::paint.tinted(0x9C988C)).box({0, 0.07F, 0.08F}, {0.17F, 0.012F, 0.32F});
  // The housing ends at z = 0.19, where the barrel begins; the barrel ends at 0.24, and the glass
  // sits 0.001 beyond it so that the two faces do not coincide.
  const Modeller lens = body.with(finish::rubber).at({0, 0, 0.19F}, {90, 0, 0});
  lens.cylinder(0.04F, 0.05F, 10);
  body.with(finish::glass.tinted(0x203040)).at({0, 0, 0.241F}, {90, 0, 0}).cylinder(0.03F, 0.002F, 10);
  body.with(finish::glow.tinted(0xFF2010)).ball({0.045F, 0.035F, 0.19F}, 0.008F, 5);
  // The cable starts at the back of the housing and belongs to the head, so it swings round with
  // it.
  body.with(finish::rubber).tube(spline({{0, -0.03F, -0.07F}, {0, -0.12F, -0.12F}, {0, -0.3F, -0.2F}}), 0.006F, 4);
}

void broken_camera(Modeller m) {
  bracket(m);
  // The steep pitch points the head at the floor. It is part of the model, so a smashed camera has
  // no pivot to turn on.
  const Modeller body = m.at({0, -0.1F, 0.19F}, {62, 14, 8});
  const Modeller shell = body.with(finish::paint.tinted(0xB0AC9C));
  // The housing is made in two unequal pieces, the second twisted away from the first, and the
  // iron core shows in the split.
  shell.box({0.025F, 0, 0.05F}, {0.07F, 0.11F, 0.24F}, 0.01F);
  shell.at({-0.05F, -0.01F, 0.04F}, {0, 0, -24}).box({0, 0, 0}, {0.05F, 0.1F, 0.2F}, 0.01F);
  body.with(finish::iron).box({-0.01F, 0, 0.0F}, {0.02F, 0.08F, 0.18F});
  for (const float side : {-1.0F, 1.0F}) {
    body.with(finish::copper.tinted(side > 0 ? 0xC02818 : 0x2850A0))
        .tube(spline({{0, 0, 0.1F}, {side * 0.04F, -0.1F, 0.12F}, {side * 0.06F, -0.24F, 0.1F}}), 0.004F, 3);
  }
}

void leg_trap(Modeller m) {
  constexpr float radius = leg_trap_radius;
  const Modeller rust = m.with(finish::rust.tinted(0x8A5438));
  const Modeller iron = m.with(finish::iron.shaded(0.8F));
  // The jaws, open and flat: two half rings that meet at the hinges, teeth up.
  rust.at({0, 0.012F, 0}).ring(radius, 0.012F, 16, 4);
  // Eighteen teeth stand 20 degrees apart, set in from the ring by 0.012 and leaning further
  // inwards as they taper.
  for (const Modeller& tooth : rust.at({0, 0.02F, 0}).around(18)) {
    tooth.at({0, 0, radius - 0.012F}).tube(spline({{0, 0, 0}, {0, 0.035F, -0.012F}}), 0.009F, 3, 0.001F);
  }
  // The base bar across, the springs that shut the jaws, and the pan in the middle.
  iron.box({0, 0.008F, 0}, {2 * radius + 0.06F, 0.016F, 0.04F}, 0.004F);
  for (const Modeller& side : rust.both_sides()) {
    const Modeller spring = side.at({radius + 0.13F, 0.018F, 0});
    spring.box({0, 0, 0}, {0.2F, 0.014F, 0.05F}, 0.005F);
    spring.at({0.1F, 0, 0}, {90, 0, 0}).ring(0.022F, 0.007F, 8, 3);
    side.at({radius + 0.01F, 0.02F, 0}, {90, 0, 0}).ring(0.024F, 0.008F, 8, 3);
  }
  iron.at({0, 0.016F, 0}).cylinder(0.065F, 0.01F, 10);
  iron.shaded(0.7F).at({0, 0.026F, 0}).cylinder(0.03F, 0.006F, 6);
  // The chain, its links turned by turns, to a stake driven into the floor.
  constexpr int links = 7;
  for (int i = 0; i < links; ++i) {
    const float x = radius + 0.25F + static_cast<float>(i) * 0.045F;
    // The links step sideways in threes, so the chain does not lie in a ruled line.
    const float z = 0.012F * static_cast<float>(i % 3);
    iron.at({x, 0.01F, z}, {i % 2 == 0 ? 0.0F : 90.0F, 0, 90}).scaled({1.5F, 1, 1}).ring(0.016F, 0.005F, 6, 3);
  }
  // The stake stands one step past the last link: with a radius of 0.2 the links run from x = 0.45
  // to 0.72 and the stake is at 0.765. It follows `links` if the chain is lengthened.
  const float stake = radius + 0.25F + links * 0.045F;
  iron.at({stake, 0, 0.03F}).cylinder(0.012F, 0.09F, 6);
  iron.ball({stake, 0.09F, 0.03F}, 0.02F, 6);
}

void crowbar(Modeller m) {
  const Modeller paint = m.with(finish::paint.tinted(0x8A1C14));
  const Modeller bare = m.with(finish::steel.shaded(0.7F));
  constexpr float shank = 0.016F;
  // The claw: split and flattened, bent a little forward.
  for (const float side : {-1.0F, 1.0F}) {
    bare.tube({{side * 0.008F, 0.0F, 0.035F}, {side * 0.01F, 0.035F, 0.015F}, {side * 0.006F, 0.08F, 0}}, 0.008F, 4);
  }
  // Three rods of the same thickness meet end to end, so the bare stretch between 0.3 and 0.48
  // reads as worn paint and not as a joint.
  paint.rod({0, 0.07F, 0}, {0, 0.3F, 0}, shank, 6);
  bare.rod({0, 0.3F, 0}, {0, 0.48F, 0}, shank, 6);
  paint.rod({0, 0.48F, 0}, {0, 0.66F, 0}, shank, 6);
  // The hook, round over towards +z and down to its flat tip.
  paint.tube({{0, 0.66F, 0}, {0, 0.71F, 0.015F}, {0, crowbar_length, 0.065F}, {0, 0.74F, 0.12F}, {0, 0.69F, 0.135F}},
             shank, 6, 0.009F);
  // The box reaches from just behind the shank to z = 0.15, so that it takes in the hook as well
  // as the bar.
  m.solid({-0.025F, 0, -0.025F}, {0.025F, crowbar_length, 0.15F});
}

void belled_rope(Modeller m, float span) {
  const float y = belled_rope_height;
  const Modeller rope = m.with(finish::sacking.shaded(0.8F));
  // Sagging a little between its nails.
  rope.tube(
      {{0, y, -span / 2}, {0, y - 0.02F, -span / 4}, {0, y - 0.03F, 0}, {0, y - 0.02F, span / 4}, {0, y, span / 2}},
      0.006F, 4);
  const Modeller brass = m.with(finish::brass.shaded(0.75F));
  // Five bells at the sixths of the span; the ends are left out because the nails are there.
  for (int i = 1; i < 6; ++i) {
    const float along = static_cast<float>(i) / 6;
    const float z = -span / 2 + span * along;
    // A straight-sided guess at the rope's sag, 0.01 at the first bell and 0.03 in the middle. It
    // stays within the rope's own thickness, so the ties still start inside the rope; a deeper sag
    // must be changed in both places.
    const float sag = 0.03F * (1 - std::abs(2 * along - 1));
    rope.rod({0, y - sag, z}, {0, y - sag - 0.05F, z}, 0.004F, 3);
    // The bell's crown is 0.09 above its origin, which is where the tie ends, 0.05 below the rope.
    brass.at({0, y - sag - 0.14F, z}).lathe({{0, 0.09F}, {0.026F, 0.085F}, {0.04F, 0.03F}, {0.052F, 0}, {0, 0}}, 8);
  }
  const Modeller iron = m.with(finish::iron);
  for (const float z : {-span / 2, span / 2}) {
    // The sign of z turns either nail outwards, away from the rope and into what it is driven
    // into.
    iron.at({0, y, z}, {z < 0 ? -90.0F : 90.0F, 0, 0}).cylinder(0.005F, 0.06F, 4);
    rope.at({0, y, z - std::copysign(0.012F, z)}, {0, 90, 0}).ring(0.014F, 0.005F, 6, 3);
  }
}

void tally_stroke(Modeller m, int index) {
  const Modeller scratch = m.with(finish::plaster.tinted(0x4A3E34));
  // `index` counts from 0. Index 7 is the third stroke of the second group: 0.16 for the group and
  // 0.06 within it put it at x = -0.22.
  const int group = index / 5;
  const float start = static_cast<float>(group) * 0.16F;
  if (index % 5 == 4) {
    // The fifth stroke is centred at 0.045, halfway between the first upright at 0 and the fourth
    // at 0.09.
    scratch.at({-(start + 0.045F), 0.06F, 0}, {0, 0, 58}).box({0, 0, 0}, {0.004F, 0.19F, 0.003F});
  } else {
    const float x = -(start + static_cast<float>(index % 5) * 0.03F);
    // The lean goes through 4, 1 and -2 degrees in turn. It depends on nothing but the index, so a
    // stroke looks the same each time it is drawn.
    scratch.at({x, 0.06F, 0}, {0, 0, 4.0F - static_cast<float>(index % 3) * 3}).box({0, 0, 0}, {0.005F, 0.13F, 0.003F});
  }
}

}  // namespace encerrado::art
