/*
 * Models the locks, bars, pipes and electrical fittings that hold the ways out, each about an
 * origin chosen for how it is mounted or moved. Things that come apart are split into functions
 * that share measurements: the shackle's legs reach into the padlock's body, the lamp glass sits
 * in the junction box's bezels, and the cover is sized from the fuse box. Small helpers supply the
 * rounded plates, bolts and worn patches. Marks and stains are laid a hair in front of the surface
 * beneath them, since in the same plane the two would flicker. The last function joins several
 * finished designs into one mesh.
 */
#include "art/locks/locks.h"

#include <numbers>

#include "art/furniture/fittings.h"
#include "art/furniture/parts.h"
#include "engine/render/mesh.h"

namespace encerrado::art {
namespace {

constexpr Finish soot = finish::rubber.tinted(0x1C1A18);
constexpr Finish bare_copper = finish::copper.tinted(0xD88A50);
constexpr Finish hazard_yellow = finish::paint.tinted(0xC8A020);
constexpr Finish bolt_iron = finish::iron.tinted(0x3E3C40);

/// A rectangle with rounded corners about the origin.
Outline rounded(Vec2 size, float radius) {
  // The corners' centres, drawn in by the radius. A size of 0.086 by 0.074 with a radius of 0.012
  // gives 0.031 and 0.025. The radius must not exceed half the shorter side, or the centres cross
  // over and the outline with them.
  const Vec2 inner = size / 2.0F - radius;
  Outline outline;
  const std::array<Vec2, 4> corners{Vec2{inner.x, -inner.y}, inner, Vec2{-inner.x, inner.y}, -inner};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // Corners go anticlockwise from the lower right, and each quarter arc starts where the last
    // one left off in angle. The straight edges are simply the gaps between one arc and the next.
    // Reordering the corners without the angles would tangle the outline.
    const float from = -90 + 90 * static_cast<float>(i);
    for (const Vec2& point : arc(corners[i], radius, from, from + 90, 3)) outline.push_back(point);
  }
  return outline;
}

/// Dome-headed, standing out of the plane z = 0.
void bolt(Modeller m, float radius = 0.008F) {
  m.with(bolt_iron)
      .at({0, 0, 0}, {90, 0, 0})
      .lathe({{radius, 0}, {radius, 0.003F}, {radius * 0.6F, 0.007F}, {0, 0.008F}}, 6);
}

/// Patches of rust and bare metal along a length in x, seen from +z at depth `z`.
void wear(Modeller m, float length, float height, float z) {
  Random random = m.random();
  // One patch for each whole 0.18 of length: a bar of 1.0 gets five, and one shorter than 0.18
  // gets none.
  const auto patches = static_cast<int>(length / 0.18F);
  for (int i = 0; i < patches; ++i) {
    // A patch is at most 0.09 wide, so keeping its middle 0.05 from the ends keeps it on the bar.
    const float x = random.range(-length / 2 + 0.05F, length / 2 - 0.05F);
    const float wide = random.range(0.03F, 0.09F);
    const float high = random.range(0.3F, 0.8F) * height;
    // The taller the patch, the less it may shift. On a height of 0.07 a patch of 0.056 moves by
    // at most 0.007, which takes its edge just to the bar's.
    const float y = random.range(-0.5F, 0.5F) * (height - high);
    // One of the two choices is a temporary, so the result is too; binding it to a const reference
    // keeps it alive to the end of this turn of the loop.
    const Finish& patch = random.happens(0.6F) ? finish::rust : finish::iron.shaded(0.8F);
    m.with(patch).at({x, y, z + 0.0008F}).panel({wide, high}, {0, 0}, {wide * 3, high * 3});
  }
}

}  // namespace

// Padlocks.

void padlock_body(Modeller m, Color paint) {
  constexpr Vec2 size{0.086F, 0.074F};
  // The body is 0.074 high about this point, so its top is at -0.035, and the shackle's legs,
  // which end at -0.045, go 0.01 into it.
  const Modeller body = m.at({0, -0.072F, 0});
  body.with(finish::paint.tinted(paint)).extrude(rounded(size, 0.012F), 0.032F);
  // A steel face with the keyhole, and bands where the paint has worn off the edges.
  const Modeller face = body.with(finish::steel.shaded(0.8F));
  face.at({0, -0.006F, 0.0165F}).extrude(rounded(size - Vec2{0.024F, 0.03F}, 0.008F), 0.002F);
  // Slightly deeper than the body, 0.034 against 0.032, so the band shows on the front and the
  // back alike.
  face.at({0, size.y / 2 - 0.004F, 0}).box({0, 0, 0}, {size.x - 0.008F, 0.008F, 0.034F}, 0.002F);
  // The keyhole is not cut. A dark disc and a dark wedge stand just in front of the steel face,
  // whose surface is at 0.0175.
  const Modeller hole = body.with(soot).at({0, -0.006F, 0.018F});
  hole.at({0, 0.004F, 0}, {90, 0, 0}).cylinder(0.0055F, 0.002F, 8);
  hole.extrude({{-0.002F, 0.002F}, {0.002F, 0.002F}, {0.0035F, -0.011F}, {-0.0035F, -0.011F}}, 0.002F);
  body.with(finish::rust).at({0.02F, -0.02F, 0.0162F}).panel({0.018F, 0.012F}, {0, 0}, {0.05F, 0.04F});
  // Turned half round to face -z, on the padlock's back.
  body.with(finish::rust).at({-0.026F, 0.01F, -0.0162F}, {0, 180, 0}).panel({0.014F, 0.02F}, {0, 0}, {0.04F, 0.06F});
}

void shackle(Modeller m) {
  constexpr float radius = 0.0065F;
  constexpr float half = 0.022F;
  Path bend;
  // The arc runs from +x over the top to -x, so the path must begin with the +x leg and end with
  // the other. Both legs use `half`, the arc's radius, and so run straight into the bend.
  for (const Vec2& point : arc({0, -0.014F}, half, 0, 180, 6)) bend.emplace_back(point, 0);
  Path path{{half, -0.045F, 0}};
  path.insert(path.end(), bend.begin(), bend.end());
  path.emplace_back(-half, -0.045F, 0);
  m.with(finish::steel).tube(path, radius, 6);
}

void hasp(Modeller m) {
  const Modeller iron = m.with(finish::iron);
  iron.at({0, -0.02F, 0.01F}).extrude(rounded({0.05F, 0.17F}, 0.012F), 0.006F);
  for (const float y : {-0.085F, 0.045F}) bolt(m.at({0, y, 0.013F}), 0.006F);
  // The staple, a loop standing out of the plate, which the shackle goes through.
  const Modeller staple = iron.at({0, -0.004F, 0.013F}, {0, -90, 0});
  staple.tube(at_depth(arc({0.014F, 0}, 0.012F, -90, 90, 5)), 0.004F, 5);
  staple.rod({0, -0.012F, 0}, {0.014F, -0.012F, 0}, 0.004F, 5);
  staple.rod({0, 0.012F, 0}, {0.014F, 0.012F, 0}, 0.004F, 5);
}

// Bars, boards and the pipe.

void bar_bracket(Modeller m, Vec2 opening) {
  // `opening.x` is the room from the wall outwards and `opening.y` the height of what is held.
  constexpr float thick = 0.012F;
  const Modeller iron = m.with(finish::iron.shaded(0.75F));
  const float depth = opening.x + thick;
  // The strap's upper face comes to -opening.y / 2, so a bar of that height centred on the origin
  // rests on it. For 0.07 the strap runs from -0.047 to -0.035.
  const float bottom = -opening.y / 2 - thick;
  // The plate on the wall, and the strap bent round under what it holds.
  iron.block({-0.04F, bottom - 0.05F, -depth / 2 - thick}, {0.04F, opening.y / 2 + 0.05F, -depth / 2}, 0.003F);
  iron.block({-0.025F, bottom, -depth / 2}, {0.025F, bottom + thick, depth / 2}, 0.002F);
  // The lip in front stops at 0.6 of the upper half, at 0.021 for an opening of 0.07, and nothing
  // closes the top, so the bar can be lifted out.
  iron.block({-0.025F, bottom, depth / 2 - thick}, {0.025F, opening.y / 2 * 0.6F, depth / 2}, 0.002F);
  for (const float y : {bottom - 0.03F, opening.y / 2 + 0.03F}) bolt(m.at({0, y, -depth / 2}));
  m.with(finish::rust).at({0, bottom + 0.002F, -depth / 2 + 0.002F}).panel({0.06F, 0.03F}, {0, 0}, {0.2F, 0.1F});
}

void iron_bar(Modeller m, float length, Color paint) {
  // The x is left at zero because the length comes from the caller.
  constexpr Vec3 section{0, 0.07F, 0.024F};
  m.with(finish::paint.tinted(paint)).box({0, 0, 0}, {length, section.y, section.z}, 0.004F);
  wear(m, length, section.y, section.z / 2);
  for (const Modeller& end : m.both_sides()) {
    // A cap flush with the bar's end and 0.002 proud of it on each long face, so the paint does
    // not show through.
    end.with(finish::iron).box({length / 2 - 0.03F, 0, 0}, {0.06F, section.y + 0.004F, section.z + 0.004F}, 0.003F);
    for (const float y : {-0.018F, 0.018F}) bolt(end.at({length / 2 - 0.12F, y, section.z / 2}), 0.005F);
  }
}

void wooden_beam(Modeller m, float length) {
  constexpr Vec2 section{0.12F, 0.075F};
  const Modeller oak = m.with(finish::wood.tinted(0x6C5238));
  // The box is made along z and given a quarter turn, which lays its length along x, with 0.12
  // upright and 0.075 from back to front.
  oak.turned(90).box({0, 0, 0}, {section.y, section.x, length}, 0.012F);
  Random random = m.random();
  // Gouges and splits, and the nails of where it was fixed before.
  for (int i = 0; i < 5; ++i) {
    // A gouge is at most 0.2 long, so with its middle 0.1 from the end it can reach the end but
    // not pass it. The length must be more than 0.2 for the range to hold anything.
    const float x = random.range(-length / 2 + 0.1F, length / 2 - 0.1F);
    m.with(soot)
        .at({x, random.range(-0.03F, 0.03F), section.y / 2 + 0.001F})
        .panel({random.range(0.05F, 0.2F), 0.004F});
  }
  for (const float x : {-length * 0.3F, length * 0.12F, length * 0.4F}) bolt(m.at({x, 0.02F, section.y / 2}), 0.006F);
  for (const Modeller& end : m.both_sides())
    end.with(soot).at({length / 2 + 0.0005F, 0, 0}, {0, 90, 0}).panel({0.07F, 0.11F});
}

void nailed_plank(Modeller m, float length) {
  constexpr Vec2 section{0.16F, 0.032F};
  // One generator gives first the board's shade and then the place and size of each split. Adding
  // or moving a draw changes all that come after it.
  Random random = m.random();
  const Modeller board = m.with(finish::pine.tinted(0xB8A888).shaded(random.range(0.8F, 1)));
  // Rough-sawn ends, a little out of square.
  board.at({0, 0, -section.y / 2})
      .extrude({{-length / 2, -section.x / 2},
                {length / 2 - 0.02F, -section.x / 2},
                {length / 2, section.x * 0.35F},
                {length / 2 - 0.05F, section.x / 2},
                {-length / 2 + 0.03F, section.x / 2},
                {-length / 2 + 0.01F, 0}},
               section.y);
  for (int i = 0; i < 3; ++i) {
    m.with(soot)
        .at({random.range(-length / 3, length / 3), random.range(-0.05F, 0.05F), section.y / 2 + 0.0008F})
        .panel({random.range(0.08F, 0.3F), 0.003F});
  }
  for (const Modeller& end : m.both_sides()) {
    // Two nails at each end. The slanted ends cut in by 0.05 at most, so at 0.09 both have wood
    // round them.
    for (const float y : {-0.04F, 0.04F}) bolt(end.at({length / 2 - 0.09F, y, section.y / 2}), 0.005F);
  }
}

void heavy_pipe(Modeller m, float length) {
  const Modeller rusty = m.with(finish::rust);
  // A cylinder rises from its base along y. The turn has to come first, so that the second step
  // slides it back by half its length along the pipe and leaves it centred.
  rusty.at({0, 0, 0}, {0, 0, 90}).at({0, -length / 2, 0}).cylinder(0.055F, length, 8);
  for (const Modeller& end : m.both_sides()) {
    end.with(finish::iron.shaded(0.7F)).at({length / 2 - 0.05F, 0, 0}, {0, 0, 90}).cylinder(0.085F, 0.035F, 8);
    end.with(finish::iron.shaded(0.6F)).at({length / 4, 0, 0}, {0, 0, 90}).cylinder(0.065F, 0.05F, 8);
  }
}

void pipe_mount(Modeller m) {
  const Modeller iron = m.with(finish::iron.shaded(0.6F));
  iron.block({-0.11F, -0.13F, -0.1F}, {0.11F, 0.13F, -0.085F}, 0.004F);
  iron.rod({0, 0, -0.085F}, {0, 0, 0.06F}, 0.03F, 6);
  // A rib under the pin; its upper edge at -0.03 meets the pin's underside, as the pin has a
  // radius of 0.03.
  iron.block({-0.012F, -0.1F, -0.085F}, {0.012F, -0.03F, 0.02F}, 0.002F);
  for (const Modeller& corner : m.corners(0.08F, 0)) bolt(corner.at({0, 0.1F, -0.085F}));
  for (const Modeller& corner : m.corners(0.08F, 0)) bolt(corner.at({0, -0.1F, -0.085F}));
}

void cut_pipe(Modeller m, float length) {
  // In this frame y runs along the pipe, so heights are distances from the flange's end.
  const Modeller along = m.at({0, 0, 0}, {0, 0, -90});
  along.with(finish::rust).cylinder(0.055F, length - 0.02F, 8);
  m.with(finish::iron.shaded(0.7F)).at({0.015F, 0, 0}, {0, 0, -90}).cylinder(0.085F, 0.035F, 8);
  // The torch's cut: a charred band, the bore, and a lip of metal that ran and set.
  along.with(soot).at({0, length - 0.06F, 0}).cylinder(0.057F, 0.05F, 8);
  along.with(soot.shaded(0.4F)).at({0, length - 0.0195F, 0}).cylinder(0.04F, 0.002F, 8);
  along.with(finish::iron.tinted(0x50403A)).at({0, length - 0.025F, 0}).ring(0.055F, 0.008F, 8, 4);
  // This drop is placed in the untilted frame, where -y is down, so it hangs from the pipe's
  // underside at -0.055.
  m.with(finish::iron.tinted(0x5A4A40)).ball({length - 0.01F, -0.058F, 0.01F}, {0.012F, 0.02F, 0.01F}, 5);
}

// The electrified bar.

void junction_box(Modeller m) {
  const Modeller steel = m.with(finish::iron.tinted(0x4A5048));
  steel.block({-0.085F, -0.055F, 0}, {0.085F, 0.055F, 0.055F}, 0.006F);
  steel.shaded(0.7F).block({-0.095F, -0.065F, 0}, {0.095F, 0.065F, 0.008F}, 0.002F);
  for (const Modeller& corner : m.corners(0.07F, 0)) bolt(corner.at({0, 0.042F, 0.055F}), 0.005F);
  for (const Modeller& corner : m.corners(0.07F, 0)) bolt(corner.at({0, -0.042F, 0.055F}), 0.005F);
  // The bezels and the glass read the same positions, so moving a lamp there moves both.
  for (const Vec3& lamp : junction_lamps) {
    m.with(bolt_iron).at(lamp, {90, 0, 0}).ring(0.019F, 0.006F, 10, 4);
  }
  // A lightning flash under the lamps.
  m.with(hazard_yellow)
      .at({0, -0.03F, 0.0555F})
      .extrude({{-0.004F, 0.014F},
                {0.008F, 0.014F},
                {0.002F, 0.002F},
                {0.009F, 0.002F},
                {-0.006F, -0.016F},
                {-0.001F, -0.003F},
                {-0.008F, -0.003F}},
               0.001F);
}

// Makes both glasses at once, in the junction box's own frame, so it has to be placed just where
// the box is. A glass is 0.016 in radius and the bezel's hole 0.013, so the bezel covers its edge.
void lamp_glass(Modeller m) {
  for (const Vec3& lamp : junction_lamps) {
    m.with(finish::porcelain.tinted(0xFFFFFF))
        .at(lamp, {90, 0, 0})
        .lathe({{0.016F, 0}, {0.015F, 0.006F}, {0.011F, 0.012F}, {0, 0.015F}}, 10);
  }
}

void live_bar(Modeller m, float length, float standoff) {
  m.with(finish::iron.tinted(0x5C5852)).at({-length / 2, 0, 0}, {0, 0, -90}).cylinder(0.016F, length, 8);
  for (const float x : {-length * 0.38F, length * 0.3F}) {
    // The post starts on the door, `standoff` behind the bar, and is measured outwards from there.
    const Modeller post = m.at({x, 0, -standoff});
    post.with(finish::iron.shaded(0.6F)).block({-0.03F, -0.04F, 0}, {0.03F, 0.04F, 0.008F}, 0.002F);
    // A porcelain insulator between the door and the bar.
    post.with(finish::porcelain.shaded(0.85F))
        .at({0, 0, 0}, {90, 0, 0})
        .lathe(
            {{0.012F, 0}, {0.022F, 0.01F}, {0.014F, 0.02F}, {0.022F, 0.03F}, {0.014F, 0.04F}, {0, standoff - 0.012F}},
            8);
    post.with(finish::iron).block({-0.02F, -0.024F, standoff - 0.02F}, {0.02F, 0.024F, standoff + 0.02F}, 0.003F);
  }
  // Its end goes into a keeper.
  m.with(finish::iron.shaded(0.5F))
      .block({length / 2 - 0.02F, -0.035F, -standoff}, {length / 2 + 0.05F, 0.035F, 0.03F}, 0.004F);
}

void cable(Modeller m, const Path& path) {
  m.with(finish::rubber).tube(spline(path, 4), 0.008F, 5);
}

void cut_cable(Modeller m, float length) {
  m.with(finish::rubber).tube(spline({{0, 0, 0}, {0.01F, -length * 0.5F, 0.01F}, {0.02F, -length, 0.015F}}), 0.008F, 5);
  // Two bare strands start where the rubber ends and splay to either side. The longer one reaches
  // 0.02 below `length`.
  m.with(bare_copper).rod({0.02F, -length, 0.015F}, {0.024F, -length - 0.02F, 0.02F}, 0.004F, 4);
  m.with(bare_copper).rod({0.02F, -length, 0.015F}, {0.014F, -length - 0.017F, 0.018F}, 0.003F, 3);
}

// The fuse box.

void fuse_box(Modeller m) {
  constexpr Vec3 size = fuse_box_size;
  const Modeller steel = m.with(finish::iron.tinted(0x5A6058));
  // The carcass is built up from its base, so it is lowered by half its height to bring the middle
  // to the origin.
  carcass(steel.at({0, -size.y / 2, 0}), size, 0.012F);
  steel.shaded(0.8F).block({-size.x / 2 - 0.01F, size.y / 2 - 0.005F, 0},
                           {size.x / 2 + 0.01F, size.y / 2 + 0.012F, size.z + 0.01F});
  // The board inside, three fuses in porcelain holders, the switch's pivot and the cable's way out of the top.
  const Modeller board = m.with(finish::paint.tinted(0x3A3A30)).at({0, 0, 0.013F});
  board.block({-size.x / 2 + 0.02F, -size.y / 2 + 0.02F, 0}, {size.x / 2 - 0.02F, size.y / 2 - 0.02F, 0.01F});
  for (int i = 0; i < 3; ++i) {
    // The three holders are at x = -0.1, 0 and 0.1.
    const Modeller holder = m.at({-0.1F + 0.1F * static_cast<float>(i), -0.14F, 0.03F});
    holder.with(finish::porcelain.shaded(0.9F)).box({0, 0, 0}, {0.05F, 0.11F, 0.03F}, 0.006F);
    holder.with(finish::brass.shaded(0.7F)).at({0, -0.04F, 0.02F}).rod({0, 0, 0}, {0, 0.08F, 0}, 0.011F, 8);
  }
  m.with(finish::porcelain.shaded(0.85F)).box({0.08F, 0.12F, 0.04F}, {0.08F, 0.1F, 0.03F}, 0.006F);
  // The pivot is 0.04 long, the same as the gap between the two blades of the switch, which turn
  // about it.
  m.with(finish::copper.shaded(0.8F)).rod({0.06F, 0.12F, 0.06F}, {0.1F, 0.12F, 0.06F}, 0.006F, 5);
  m.with(finish::rubber).rod({-0.12F, size.y / 2 - 0.02F, 0.05F}, {-0.12F, size.y / 2 + 1.2F, 0.05F}, 0.018F, 6);
  // The collar sits on the lid, whose top is 0.012 above the box, and hides where the cable passes
  // through.
  m.with(finish::iron).at({-0.12F, size.y / 2 + 0.012F, 0.05F}).cylinder(0.026F, 0.03F, 6);
  m.with(finish::rust).at({0.12F, 0.2F, 0.0135F}).panel({0.08F, 0.05F}, {0, 0}, {0.3F, 0.2F});
}

void fuse_box_cover(Modeller m) {
  // Larger than the box by 0.005 on each side, so the cover hides its edges.
  constexpr Vec2 size{fuse_box_size.x + 0.01F, fuse_box_size.y + 0.01F};
  const Modeller steel = m.with(finish::iron.tinted(0x6A7064));
  steel.box({0, 0, 0.006F}, {size.x, size.y, 0.012F}, 0.004F);
  raised_field(steel.at({0, 0, 0.012F}), size - Vec2{0.06F, 0.06F}, 0.006F);
  m.with(finish::steel.shaded(0.6F))
      .at({size.x / 2 - 0.04F, 0, 0.012F})
      .box({0, 0, 0.01F}, {0.02F, 0.07F, 0.02F}, 0.004F);
  // A warning sign: a yellow triangle with its flash.
  const Modeller sign = m.at({0, 0.08F, 0.019F});
  sign.with(hazard_yellow).extrude({{-0.09F, -0.07F}, {0.09F, -0.07F}, {0, 0.085F}}, 0.002F);
  sign.with(soot)
      .at({0, 0, 0.0012F})
      .extrude({{-0.008F, 0.05F},
                {0.016F, 0.05F},
                {0.004F, 0.005F},
                {0.02F, 0.005F},
                {-0.014F, -0.06F},
                {-0.002F, -0.012F},
                {-0.018F, -0.012F}},
               0.001F);
  m.with(finish::rust).at({-0.1F, -0.18F, 0.0125F}).panel({0.12F, 0.07F}, {0, 0}, {0.4F, 0.25F});
}

void fuse_wire_half(Modeller m) {
  m.with(finish::rubber.tinted(0x8A1C14)).tube({{0, 0, 0}, {0, 0.06F, 0.002F}, {-0.03F, 0.1F, 0.004F}}, 0.006F, 5);
  // The copper reaches 0.006 past the origin, so the tips overlap when the other half is turned
  // over to meet it.
  m.with(bare_copper).rod({0, -0.006F, 0}, {0, 0.004F, 0}, 0.0035F, 4);
}

// The origin is the pivot, near the blades' lower ends, so turning the whole design swings the
// grip at 0.12.
void fuse_switch(Modeller m) {
  const Modeller copper = m.with(finish::copper.shaded(0.8F));
  copper.block({-0.03F, -0.005F, -0.004F}, {-0.02F, 0.12F, 0.004F});
  copper.block({0.02F, -0.005F, -0.004F}, {0.03F, 0.12F, 0.004F});
  m.with(finish::rubber).rod({-0.035F, 0.12F, 0}, {0.035F, 0.12F, 0}, 0.012F, 6);
  m.with(finish::paint.tinted(0x8A1C14)).rod({0, 0.12F, 0}, {0, 0.12F, 0.05F}, 0.01F, 6);
}

// Copies each design's vertices into one shared set and gathers its triangles in a single
// sub-mesh, in the order of `designs`. Vertex colours come along, but the split by finish and by
// shadow does not.
std::shared_ptr<Mesh> in_slots(const std::vector<Design>& designs) {
  auto mesh = std::make_shared<Mesh>();
  for (const Design& design : designs) {
    const Model made = modelled(design);
    // Added before anything is known to be drawn, so an empty design still takes its slot and the
    // numbers stay in step. The reference holds only until the next sub-mesh is added, on the next
    // turn.
    Mesh::Indices& slot = mesh->sub_meshes.emplace_back();
    for (const Model::Part* part : {&made.body, &made.shadowless}) {
      if (part->empty()) continue;
      const Mesh& from = *part->mesh;
      // Must be read before the vertices are appended. If the body has 24, the shadowless part
      // starts at 24 and its index 3 becomes 27.
      const auto base = static_cast<std::uint32_t>(mesh->positions.size());
      mesh->positions.insert(mesh->positions.end(), from.positions.begin(), from.positions.end());
      // Normals, texture coordinates and colours are found by the same index as positions, so all
      // four lists have to grow by the same number.
      mesh->normals.insert(mesh->normals.end(), from.normals.begin(), from.normals.end());
      mesh->uv.insert(mesh->uv.end(), from.uv.begin(), from.uv.end());
      mesh->colors.insert(mesh->colors.end(), from.colors.begin(), from.colors.end());
      for (const Mesh::Indices& triangles : from.sub_meshes) {
        for (const std::uint32_t index : triangles) slot.push_back(base + index);
      }
    }
  }
  return mesh;
}

}  // namespace encerrado::art
