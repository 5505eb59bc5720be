/*
 * Builds small loose props, wall hangings and decals, and gives them no solids. Variety comes from
 * the modeller's random source: in_one_of draws a tint from a list, and other functions draw
 * sizes, angles and shades. Groups are made by drawing a prop at the places that strewn returns,
 * or at heights worked out in a loop. Props for the floor rest near y = 0, while the pan and the
 * coat hang down from the origin.
 */
#include "art/furniture/clutter.h"

#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

template <std::size_t Count>
Modeller in_one_of(const Modeller& m, const Finish& finish, const std::array<std::uint32_t, Count>& tints) {
  return m.with(finish.tinted(m.random().pick(tints)));
}

}  // namespace

void bottle(Modeller m) {
  in_one_of(m, finish::bottle_glass, std::array{0x3C6440U, 0x5C3818U, 0x2C4838U})
      .lathe({{0, 0}, {0.04F, 0}, {0.04F, 0.17F}, {0.014F, 0.23F}, {0.014F, 0.3F}}, 6);
  m.with(finish::porcelain.tinted(0xB8A880)).lathe({{0.042F, 0.05F}, {0.042F, 0.13F}}, 6);
}

void empty_bottles(Modeller m, int count) {
  bool fallen = false;
  for (const Modeller& place : strewn(m, count, 0.45F)) {
    // The first bottle stands and every second one lies, so 4 give two of each. A lying bottle is
    // raised by 0.04, its own radius, or half of it would be under the floor.
    bottle(fallen ? place.at({0, 0.04F, 0}, {90, 0, 0}) : place);
    fallen = !fallen;
  }
}

void jar(Modeller m) {
  const Modeller sized = m.scaled(m.random().range(0.85F, 1.3F));
  in_one_of(sized, finish::porcelain, std::array{0x783024U, 0x988438U, 0x586838U, 0xA87860U})
      .lathe({{0.06F, 0}, {0.065F, 0.13F}, {0.045F, 0.17F}}, 6);
  sized.with(finish::porcelain.tinted(0x908468)).lathe({{0.052F, 0.165F}, {0.052F, 0.19F}, {0, 0.19F}}, 6);
}

void tin(Modeller m) {
  m.with(finish::steel).lathe({{0.05F, 0}, {0.05F, 0.13F}, {0, 0.13F}}, 6);
  in_one_of(m, finish::porcelain, std::array{0x984030U, 0x406078U, 0xB09848U})
      .lathe({{0.052F, 0.02F}, {0.052F, 0.11F}}, 6);
}

void jug(Modeller m) {
  const Modeller clay = in_one_of(m, finish::porcelain, std::array{0xC8BC98U, 0x906040U});
  clay.lathe({{0.05F, 0}, {0.085F, 0.1F}, {0.04F, 0.21F}, {0.055F, 0.26F}, {0, 0.2F}}, 6);
  clay.tube({{0.045F, 0.22F, 0}, {0.12F, 0.2F, 0}, {0.08F, 0.1F, 0}}, 0.01F, 3);
}

void plate(Modeller m) {
  m.with(finish::porcelain).lathe({{0.07F, 0}, {0.13F, 0.022F}, {0.08F, 0.008F}, {0, 0.008F}}, 9);
}

void cooking_pot(Modeller m) {
  const Modeller pot = m.with(finish::copper);
  pot.lathe({{0.14F, 0}, {0.16F, 0.22F}, {0.145F, 0.22F}, {0.14F, 0.16F}}, 9);
  m.with(finish::blood).lathe({{0.145F, 0.17F}, {0, 0.17F}}, 9);
  for (const Modeller& side : pot.both_sides()) side.at({0.18F, 0.18F, 0}).ring(0.04F, 0.008F, 5, 3);
  m.with(finish::bone).tube({{0, 0.15F, 0}, {0.08F, 0.36F, 0.07F}, {0.09F, 0.39F, 0.08F}}, 0.014F, 5, 0.028F);
}

void pan(Modeller m) {
  // The radius is drawn first because the pan's place depends on it: the centre is 0.2 + radius
  // down, so the top of the rim stays at -0.2 whatever the size, and the handle, which ends at
  // -0.22, overlaps it by 0.02.
  const float radius = m.random().range(0.1F, 0.15F);
  m.with(finish::iron).block({-0.014F, -0.22F, 0.02F}, {0.014F, 0, 0.035F});
  in_one_of(m, finish::steel, std::array{0xC87848U, 0x56545AU})
      .at({0, -0.2F - radius, 0.015F}, {90, 0, 0})
      .lathe({{radius, 0}, {radius * 0.85F, 0.05F}, {0, 0.05F}}, 9);
}

void book(Modeller m) {
  const Modeller cover = in_one_of(m, finish::leather, std::array{0x80302CU, 0x385840U, 0x384468U, 0x806038U});
  cover.extrude({{-0.08F, 0},
                 {0.08F, 0},
                 {0.08F, 0.007F},
                 {-0.07F, 0.007F},
                 {-0.07F, 0.038F},
                 {0.08F, 0.038F},
                 {0.08F, 0.045F},
                 {-0.08F, 0.045F}},
                0.24F);
  m.with(finish::leather.tinted(0xFFF0C0)).box({0, 0.0225F, 0}, {0.145F, 0.031F, 0.228F});
}

void book_pile(Modeller m, int count) {
  Random random = m.random();
  for (int i = 0; i < count; ++i) {
    // Scaling comes after the lift, so the step must be the scaled thickness: 0.045 * 1.2 = 0.054.
    // Changing one number alone opens gaps or sinks the books into each other.
    book(m.at({0, 0.054F * static_cast<float>(i), 0}, {0, random.range(-35, 35), 0}).scaled(1.2F));
  }
}

void papers(Modeller m, int count, float radius) {
  for (const Modeller& place : strewn(m.at({0, 0.006F, 0}), count, radius)) {
    lying(place.with(picture("letter").shaded(place.random().range(0.7F, 1)))).panel({0.22F, 0.3F});
  }
}

void coat(Modeller m) {
  const Modeller wool = in_one_of(m, finish::cloth, std::array{0x4C4840U, 0x584030U, 0x384048U}).at({0, 0, 0.07F});
  wool.scaled({1, 1, 0.33F})
      .lathe({{0, -1.1F}, {0.26F, -1.15F}, {0.19F, -0.55F}, {0.21F, -0.16F}, {0.07F, -0.05F}, {0, 0}}, 7);
  for (const Modeller& side : wool.both_sides())
    side.tube({{0.16F, -0.13F, 0}, {0.24F, -0.3F, 0.01F}, {0.25F, -0.75F, 0.03F}}, 0.05F, 5);
}

void boots(Modeller m) {
  for (const Modeller& side : m.with(finish::leather.shaded(0.45F)).both_sides()) {
    const Modeller boot = side.at({0.09F, 0, 0}, {0, 10, 0});
    boot.lathe({{0.055F, 0}, {0.048F, 0.14F}, {0.065F, 0.36F}, {0, 0.25F}}, 6);
    boot.ball({0, 0.035F, 0.08F}, {0.056F, 0.055F, 0.13F}, 6);
  }
}

void debris(Modeller m, float radius) {
  Random random = m.random();
  for (const Modeller& place : strewn(m, 4, radius * 0.7F)) {
    // Half the board's length. The turn by about 90 degrees lays the outline flat, and its last
    // points leave one end jagged: for half = 0.25 they reach 0.15, 0.3 and 0.11.
    const float half = random.range(0.25F, 0.6F);
    place.with(finish::driftwood.shaded(random.range(0.7F, 1)))
        .at({0, 0.035F, 0}, {90 + random.range(-4, 4), 0, 0})
        .extrude({{-0.06F, -half},
                  {0.06F, -half},
                  {0.06F, half},
                  {0.02F, half - 0.1F},
                  {-0.02F, half + 0.05F},
                  {-0.06F, half - 0.14F}},
                 0.025F);
  }
  for (const Modeller& place : strewn(m.at({0.1F, 0, 0}), 9, radius)) {
    place.with(finish::plaster).scaled(random.range(0.4F, 1.2F)).lathe({{0.12F, 0}, {0.08F, 0.05F}, {0, 0.06F}}, 3);
  }
}

void dead_rat(Modeller m) {
  const Modeller fur = m.with(finish::cloth.tinted(0x484038));
  fur.at({0, 0.035F, -0.1F}, {90, 0, 0})
      .lathe({{0, 0}, {0.045F, 0.05F}, {0.04F, 0.14F}, {0.025F, 0.18F}, {0, 0.25F}}, 5);
  const Modeller skin = m.with(finish::cloth.tinted(0xA87870));
  skin.tube({{0, 0.02F, -0.1F}, {0.03F, 0.008F, -0.2F}, {0.11F, 0.008F, -0.27F}}, 0.008F, 3, 0.002F);
  for (const Modeller& side : skin.both_sides()) {
    // The feet are higher than the hips, 0.11 against 0.06, so the rat lies on its back.
    for (const float z : {-0.05F, 0.05F}) side.rod({0.02F, 0.06F, z}, {0.035F, 0.11F, z + 0.01F}, 0.005F, 3);
  }
}

void mark(Modeller m, std::string_view texture, Vec2 size) {
  // Held 0.006 off the surface, since two faces in one plane would flicker. For spill, which turns
  // the modeller first, the same offset is height above the floor.
  m.with(decal(texture)).at({0, 0, 0.006F}).panel(size);
}

void spill(Modeller m, std::string_view texture, Vec2 size) {
  mark(lying(m), texture, size);
}

void cobweb(Modeller m, float size) {
  // The web tilts about its top edge. For size 1 that edge is 0.5 out from the corner, and the 32
  // degrees bring the lower edge back to 0.5 - 0.84 * sin 32, about 0.05 from the wall, and 0.73
  // down.
  m.with(decal("cobweb"))
      .at({0, -0.02F, size * 0.5F}, {32, 0, 0})
      .at({0, -size * 0.42F, 0})
      .panel({size, size * 0.84F});
}

}  // namespace encerrado::art
