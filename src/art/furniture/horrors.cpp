/*
 * Builds remains, and the irons and ropes that hold them, out of lathed profiles, tubes, rings and
 * balls. Pieces are made once and reused: long_bone is strewn by bones, skull is stacked by
 * skull_pile, shroud is turned to lie or to hang, and cage is furnished with bones and a skull.
 * The meat, the hung body and the cage also add a solid box for themselves.
 */
#include "art/furniture/horrors.h"

#include "art/furniture/joinery.h"
#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

// The profile is one unit long, stretched to `length` and laid along z with its middle at the
// origin. Its knobs reach 0.03 * 0.9 = 0.027 below the axis, so lifting it by 0.025 rests it on
// the floor.
void long_bone(Modeller m, float length) {
  m.at({0, 0.025F, -length / 2}, {90, 0, 0})
      .scaled({1.3F, length, 0.9F})
      .lathe({{0, 0}, {0.03F, 0.05F}, {0.013F, 0.2F}, {0.013F, 0.8F}, {0.03F, 0.95F}, {0, 1}}, 5);
}

/// Standing on its feet, 1.75 high.
void shroud(Modeller m, const Finish& wrapping) {
  const Modeller body = m.with(wrapping).scaled({1, 1, 0.68F});
  body.lathe({{0, 0},
              {0.14F, 0.04F},
              {0.1F, 0.18F},
              {0.16F, 0.5F},
              {0.22F, 0.88F},
              {0.19F, 1.08F},
              {0.26F, 1.38F},
              {0.2F, 1.47F}},
             8);
  m.with(wrapping.shaded(0.85F)).lathe({{0.18F, 1.4F}, {0.07F, 1.5F}, {0.115F, 1.61F}, {0.09F, 1.73F}, {0, 1.77F}}, 8);
  // x is a rope's radius and y its height. Each radius is a little more than the profile there,
  // 0.105 against 0.1 at 0.18, so the ropes must follow any change of the profile or sink into it.
  for (const Vec2& turn : {Vec2{0.105F, 0.18F}, Vec2{0.165F, 0.52F}, Vec2{0.2F, 1.05F}, Vec2{0.245F, 1.3F}}) {
    body.with(finish::sacking.shaded(0.4F)).at({0, turn.y, 0}, {7, 0, 0}).ring(turn.x, 0.016F, 8, 3);
  }
  body.with(finish::blood).ball({0.04F, 1.2F, 0.16F}, {0.11F, 0.16F, 0.07F}, 6);
}

}  // namespace

void skull(Modeller m) {
  const Modeller bone = m.with(finish::bone.shaded(m.random().range(0.75F, 1)));
  const Modeller hollow = m.with(finish::rubber.shaded(0.3F));
  bone.ball({0, 0.115F, -0.01F}, {0.078F, 0.08F, 0.098F}, 7);
  bone.at({0, 0, 0.04F}).lathe({{0.04F, 0}, {0.046F, 0.04F}, {0.068F, 0.08F}}, 6);
  for (const Modeller& side : hollow.both_sides()) side.ball({0.032F, 0.1F, 0.07F}, {0.024F, 0.023F, 0.02F}, 5);
  hollow.face({{0, 0.085F, 0.102F}, {-0.012F, 0.055F, 0.092F}, {0.012F, 0.055F, 0.092F}});
  hollow.at({0, 0.022F, 0.083F}).panel({0.056F, 0.007F});
}

void bones(Modeller m, float radius) {
  for (const Modeller& place : strewn(m.with(finish::bone.shaded(0.85F)), 6, radius)) {
    long_bone(place, place.random().range(0.25F, 0.45F));
  }
  const Modeller chest = m.with(finish::bone.shaded(0.8F)).at({0, 0.01F, 0}, {0, 70, 0});
  chest.rod({-0.2F, 0, 0}, {0.25F, 0, 0}, 0.018F, 4);
  // Each rib sweeps 280 degrees, and the open 80 lie opposite the spine.
  for (const Modeller& rib : row(chest, 4, 0.22F))
    rib.turned(90).tube(at_depth(arc({0, 0.1F}, 0.11F, 130, 410, 5)), 0.009F, 3);
}

void skull_pile(Modeller m, int rows) {
  for (int tier = 0; tier < rows; ++tier) {
    // Three rows hold 4, 3 and 2 skulls. At a spacing of 0.18 each course lies half a step off the
    // one below, so its skulls sit over the gaps.
    const int count = rows - tier + 1;
    const Modeller course = m.at({0, 0.165F * static_cast<float>(tier), 0.18F - 0.02F * static_cast<float>(tier)});
    for (const Modeller& place : row(course, count, 0.18F * static_cast<float>(count - 1))) {
      skull(place.turned(place.random().range(-25, 25)));
    }
  }
}

void meat_hook(Modeller m, float drop) {
  chain(m, drop);
  m.with(finish::steel.shaded(0.7F))
      .at({0, -drop, 0})
      .tube(spline({{0, 0, 0}, {0, -0.18F, 0}, {0.07F, -0.28F, 0}, {0.14F, -0.22F, 0}, {0.15F, -0.12F, 0}}, 2), 0.013F,
            4, 0.003F);
}

void side_of_meat(Modeller m) {
  meat_hook(m, 0.35F);
  // The shank ends at 1.62 - 2.15 = -0.53, above the lowest point of the hook at -0.63, so the
  // hook runs through it.
  const Modeller meat = m.with(finish::flesh).at({0.07F, -2.15F, 0});
  meat.scaled({1, 1, 0.55F})
      .lathe({{0, 0},
              {0.17F, 0.1F},
              {0.32F, 0.45F},
              {0.27F, 0.85F},
              {0.2F, 1.05F},
              {0.22F, 1.22F},
              {0.06F, 1.48F},
              {0.04F, 1.62F}},
             8);
  meat.tube({{0.2F, 0.3F, 0}, {0.38F, 0.1F, 0.05F}, {0.4F, -0.12F, 0.05F}}, 0.08F, 5, 0.03F);
  for (const float y : {0.38F, 0.48F, 0.58F, 0.68F, 0.78F}) {
    meat.with(finish::bone)
        .at({0, y, 0}, {80, 0, 0})
        .scaled({1, 0.58F, 1})
        .tube(at_depth(arc({0, 0}, 0.37F - y * 0.11F, 25, 155, 4)), 0.014F, 3);
  }
  meat.solid({-0.24F, -0.85F, -0.14F}, {0.24F, 1.3F, 0.14F});
}

void wrapped_body(Modeller m, const Finish& wrapping) {
  // Turned by -90 degrees, the body points its head to -z and its stained front upwards. From feet
  // at 0.88 it reaches 0.88 - 1.77 = -0.89, which centres it on the origin.
  shroud(m.at({0, 0.15F, 0.88F}, {-90, 0, 0}), wrapping);
}

void hung_body(Modeller m) {
  chain(m, 0.5F);
  // The feet start 0.08 above the end of the chain, so that the two overlap.
  shroud(m.at({0, -0.42F, 0}, {0, 0, 180}), finish::cloth.shaded(0.8F));
  m.solid({-0.2F, -3, -0.14F}, {0.2F, -0.5F, 0.14F});
}

void shackles(Modeller m) {
  for (const Modeller& side : m.with(finish::iron).both_sides()) {
    raised_field(side.at({0.4F, 0, 0}), {0.13F, 0.13F}, 0.04F);
    chain(side.at({0.4F, 0, 0.06F}), 0.5F);
    side.at({0.4F, -0.56F, 0.06F}, {80, 0, 0}).ring(0.055F, 0.014F, 7, 4);
  }
}

void noose(Modeller m, float drop) {
  const Modeller rope = m.with(finish::sacking);
  rope.rod({0, 0, 0}, {0, -drop, 0}, 0.013F, 5);
  rope.rod({0, 0.14F - drop, 0}, {0, -drop, 0}, 0.028F, 6);
  // The ring is stretched along its own z, which the turn makes vertical. Half its height is 0.11
  // * 1.6 = 0.176, so with its middle 0.17 below the rope's end the loop just meets the knot.
  rope.at({0, -drop - 0.17F, 0}, {90, 0, 0}).scaled({1, 1, 1.6F}).ring(0.11F, 0.012F, 9, 4);
}

void cage(Modeller m) {
  constexpr float size = 1.3F;
  for (const float y : {0.03F, size}) m.with(finish::rust).box({0, y, 0}, {size + 0.06F, 0.06F, size + 0.06F});
  for (const Modeller& side : m.around(4)) iron_bars(side.at({0, 0, size / 2}), Vec2{size});
  bones(m.at({0, 0.06F, 0}), 0.35F);
  skull(m.at({0.3F, 0.06F, 0.35F}, {0, 20, 0}));
  m.solid({-size / 2, 0, -size / 2}, {size / 2, size + 0.03F, size / 2});
}

}  // namespace encerrado::art
