/*
 * Draws papers, containers, weapons and other loose things as calls on a Modeller: each function
 * picks a finish, places a frame and adds simple shapes, and keeps nothing between calls. Parts
 * are set by numbers matched by hand, with thin layers a little proud of what they cover so that
 * the two surfaces don't coincide. Several measurements are repeated elsewhere, as in the grips of
 * the pick-up table and the shotgun's muzzle point, so moving a part here can mean changing them
 * too.
 */
#include "art/pickups/items.h"

namespace encerrado::art {

void paper_sheet(Modeller m, std::string_view texture, Vec2 size) {
  // The box spans 0.0001 to 0.0013 and the picture lies at 0.0014, so the paper's top can't hide
  // it. size.y runs along z.
  m.with(finish::paper.tinted(0xD0C4A0)).box({0, 0.0007F, 0}, {size.x, 0.0012F, size.y});
  m.with(picture(texture)).at({0, 0.0014F, 0}, {-90, 0, 0}).panel(size);
}

void bound_book(Modeller m) {
  const Vec3 size{0.15F, 0.035F, 0.21F};
  const Modeller cover = m.with(finish::leather.tinted(0x5A2418));
  for (const float y : {0.002F, size.y - 0.002F}) cover.box({0, y, 0}, {size.x, 0.004F, size.z}, 0.0015F);
  cover.box({-size.x / 2, size.y / 2, 0}, {0.008F, size.y, size.z}, 0.003F);
  // The pages run 0.0005 into each cover, so no gap shows, yet stop 0.002 short of the covers'
  // open edge and 0.005 short at either end.
  m.with(finish::paper.tinted(0xE0D4B0))
      .box({0.004F, size.y / 2, 0}, {size.x - 0.012F, size.y - 0.007F, size.z - 0.01F});
  const Modeller gilt = m.with(finish::brass);
  gilt.box({0, size.y, 0}, {0.08F, 0.0015F, 0.05F}, 0.0005F);
  for (const float z : {-0.07F, 0.07F})
    gilt.box({-size.x / 2 - 0.004F, size.y / 2, z}, {0.002F, size.y * 0.7F, 0.006F});
}

void bucket(Modeller m, bool with_water) {
  const Modeller zinc = m.with(finish::steel.tinted(0x9AA0A0));
  // The profile climbs the outside, turns over the rim and comes down the inside to a floor at
  // 0.012, which gives the wall its thickness in one lathe.
  zinc.lathe({{0, 0.004F},
              {0.1F, 0},
              {0.13F, 0.26F},
              {0.136F, 0.27F},
              {0.128F, 0.27F},
              {0.122F, 0.25F},
              {0.094F, 0.012F},
              {0, 0.012F}},
             12);
  // The hoops widen by 0.118 per unit of height, close to the wall's own slope of 0.03 over 0.26,
  // so they stand about 0.005 off it at both heights.
  for (const float y : {0.07F, 0.17F})
    zinc.shaded(0.8F).lathe({{0.105F + y * 0.118F, y}, {0.107F + y * 0.118F, y + 0.012F}}, 12);
  const Modeller wire = m.with(finish::iron);
  for (const Modeller& side : wire.both_sides()) side.at({0.132F, 0.24F, 0}, {0, 0, 90}).cylinder(0.012F, 0.008F, 6);
  Path handle;
  for (int i = 0; i <= 8; ++i) {
    // Nine points 22.5 degrees apart make a half ellipse from lug to lug. At i = 4 the angle is 90
    // and the height 0.24 + 0.15 = 0.39, where the wooden grip is and where the hand takes hold.
    const float angle = glm::radians(static_cast<float>(i) * 22.5F);
    handle.emplace_back(0.135F * std::cos(angle), 0.24F + 0.15F * std::sin(angle), 0);
  }
  wire.tube(handle, 0.003F, 4);
  m.with(finish::wood.tinted(0x6A4A30)).rod({-0.04F, 0.39F, 0}, {0.04F, 0.39F, 0}, 0.009F, 6);
  // The water's edge, 0.122, is a little wider than the inside wall at that height, about 0.1185,
  // so the disc meets the wall without a gap and still stays within the outer one.
  if (with_water) m.with(finish::porcelain.tinted(0x3A5A68)).lathe({{0.122F, 0.22F}, {0, 0.22F}}, 12);
  m.solid({-0.13F, 0, -0.13F}, {0.13F, 0.27F, 0.13F});
}

void gasoline_can(Modeller m) {
  // A red can with its handle on top and a spout at the front corner.
  const Modeller red = m.with(finish::paint.tinted(0xB41C14));
  red.box({0, 0.16F, 0}, {0.17F, 0.32F, 0.09F}, 0.012F);
  red.shaded(0.8F).box({0, 0.17F, 0}, {0.13F, 0.24F, 0.094F}, 0.008F);
  // The outline is a U on its side: two bars joined at the +x end, with a gap from 0.012 to 0.03
  // for the fingers.
  red.at({0, 0.32F, 0})
      .extrude({{-0.075F, 0},
                {0.02F, 0},
                {0.02F, 0.045F},
                {-0.075F, 0.045F},
                {-0.075F, 0.03F},
                {0.005F, 0.03F},
                {0.005F, 0.012F},
                {-0.075F, 0.012F}},
               0.018F);
  m.with(finish::steel.shaded(0.8F)).at({0.06F, 0.32F, 0}).cylinder(0.018F, 0.025F, 8);
  m.with(finish::paint.tinted(0xE8C020)).at({0.06F, 0.345F, 0}).cylinder(0.019F, 0.008F, 8);
}

void car_battery(Modeller m) {
  const Modeller case_ = m.with(finish::rubber.tinted(0x24262A));
  case_.box({0, 0.085F, 0}, {0.24F, 0.17F, 0.17F}, 0.008F);
  case_.shaded(1.4F).box({0, 0.172F, 0}, {0.236F, 0.012F, 0.166F}, 0.004F);
  // Label and red mark are stacked outward from the case's face at 0.085: the label fills 0.085 to
  // 0.086 and the mark 0.086 to 0.087.
  m.with(finish::paper.tinted(0xE8E0C8)).at({0, 0.1F, 0.0855F}).box({0, 0, 0}, {0.14F, 0.07F, 0.001F});
  m.with(finish::paint.tinted(0xC02020)).at({0, 0.1F, 0.0865F}).box({-0.035F, 0, 0}, {0.04F, 0.04F, 0.001F});
  const std::array caps{finish::paint.tinted(0xC02020), finish::rubber.tinted(0x505458)};
  for (std::size_t i = 0; i < caps.size(); ++i) {
    const float x = i == 0 ? 0.08F : -0.08F;
    m.with(finish::steel.tinted(0x9C9890)).at({x, 0.178F, 0.05F}).cylinder(0.011F, 0.03F, 8);
    m.with(caps[i]).at({x, 0.178F, 0.05F}).cylinder(0.02F, 0.014F, 8);
  }
}

void wooden_box(Modeller m) {
  const Vec3 size{0.26F, 0.15F, 0.18F};
  const Modeller oak = m.with(finish::wood.tinted(0x8A6038));
  oak.box({0, size.y * 0.4F, 0}, {size.x, size.y * 0.8F, size.z}, 0.004F);
  oak.shaded(0.85F).box({0, size.y * 0.9F, 0}, {size.x + 0.006F, size.y * 0.2F, size.z + 0.006F}, 0.005F);
  const Modeller iron = m.with(finish::iron);
  for (const float x : {-0.1F, 0.1F}) iron.box({x, size.y / 2, 0}, {0.014F, size.y + 0.004F, size.z + 0.01F});
  m.with(finish::brass).box({0, size.y * 0.78F, size.z / 2 + 0.005F}, {0.03F, 0.04F, 0.006F}, 0.002F);
}

void board(Modeller m) {
  const Modeller plank = m.with(finish::driftwood.shaded(0.9F));
  plank.box({0, 0.5F, 0}, {0.16F, 1, 0.025F}, 0.004F);
  const Modeller nail = m.with(finish::rust);
  for (const float y : {0.05F, 0.95F}) {
    for (const float x : {-0.045F, 0.045F}) nail.at({x, y, 0.0125F}, {90, 0, 0}).cylinder(0.004F, 0.004F, 5);
  }
  nail.rod({0.05F, 0.94F, 0.0125F}, {0.07F, 0.93F, 0.04F}, 0.0018F, 4);
}

void fuse(Modeller m, int kind) {
  // Kinds differ by size, by the body and by the band that gives their rating.
  struct Look {
    // From end cap to end cap, without the contact blades, which add 0.012 at each end.
    float length;
    float radius;
    Finish body;
    Finish band;
  };
  const std::array looks{Look{0.07F, 0.011F, finish::porcelain, finish::paint.tinted(0xC02020)},
                         Look{0.09F, 0.014F, finish::porcelain.tinted(0xC8B890), finish::paint.tinted(0x2050C0)},
                         Look{0.11F, 0.017F, finish::rubber.tinted(0x3A2C24), finish::paint.tinted(0xE0C020)}};
  // Throws std::out_of_range for a kind outside 0 to 2.
  const Look& look = looks.at(static_cast<std::size_t>(kind));
  const Modeller brass = m.with(finish::brass);
  const float cap = look.length * 0.2F;
  brass.cylinder(look.radius * 1.08F, cap, 8);
  brass.at({0, look.length - cap, 0}).cylinder(look.radius * 1.08F, cap, 8);
  for (const float y : {-0.012F, look.length}) brass.box({0, y + 0.006F, 0}, {0.012F, 0.012F, 0.003F});
  // The body fills what the caps leave: for kind 0 the caps are 0.014 long and the body runs from
  // 0.014 to 0.056.
  m.with(look.body).at({0, cap, 0}).cylinder(look.radius, look.length - 2 * cap, 8);
  m.with(look.band).lathe({{look.radius * 1.02F, look.length * 0.45F}, {look.radius * 1.02F, look.length * 0.55F}}, 8);
}

void cartridge(Modeller m) {
  constexpr float radius = 0.0105F;
  constexpr float head = 0.012F;
  constexpr float length = 0.068F;
  m.with(finish::brass).lathe({{radius * 1.12F, 0}, {radius * 1.12F, 0.003F}, {radius, 0.004F}, {radius, head}}, 10);
  m.with(finish::paint.tinted(0xA82018))
      .lathe({{radius * 0.98F, head},
              {radius * 0.98F, length - 0.006F},
              {radius * 0.7F, length - 0.002F},
              {radius * 0.25F, length}},
             10);
  m.solid({-radius, 0, -radius}, {radius, length, radius});
}

void rock(Modeller m) {
  const Modeller stone = m.with(finish::stone.tinted(0x807A70));
  stone.ball({0, 0.045F, 0}, {0.07F, 0.045F, 0.055F}, 6);
  stone.shaded(0.9F).ball({0.03F, 0.05F, 0.01F}, {0.045F, 0.04F, 0.045F}, 5);
  m.solid({-0.07F, 0, -0.055F}, {0.075F, 0.09F, 0.055F});
}

void blowpipe(Modeller m) {
  // Cane, in lengths between swollen joints, with a bound mouthpiece at the bottom.
  const Modeller cane = m.with(finish::wood.tinted(0xC8B070));
  cane.lathe({{0.012F, 0}, {0.012F, 0.9F}, {0.006F, 0.9F}, {0.006F, 0.0F}}, 7);
  for (const float y : {0.2F, 0.42F, 0.64F, 0.86F}) cane.shaded(0.8F).lathe({{0.0135F, y}, {0.0135F, y + 0.012F}}, 7);
  m.with(finish::cloth.tinted(0x6A4A30)).lathe({{0.0138F, 0.01F}, {0.0138F, 0.08F}}, 7);
}

void shotgun(Modeller m) {
  // Pointing up +y: the stock at the bottom, two barrels side by side.
  m.with(finish::walnut)
      .at({0, 0, 0}, {0, 90, 0})
      .extrude({{-0.02F, 0.0F},
                {0.07F, 0.0F},
                {0.035F, 0.3F},
                {0.028F, 0.4F},
                {0.02F, 0.42F},
                {-0.015F, 0.4F},
                {-0.02F, 0.34F},
                {-0.045F, 0.3F},
                {-0.03F, 0.25F}},
               0.04F);
  m.with(finish::walnut).box({0, 0.6F, 0.0F}, {0.05F, 0.2F, 0.035F}, 0.008F);
  const Modeller blued = m.with(finish::iron.tinted(0x3C3E44));
  blued.box({0, 0.45F, 0.008F}, {0.042F, 0.08F, 0.05F}, 0.006F);
  for (const float x : {-0.0105F, 0.0105F}) {
    // The bore goes back only 0.14 from the muzzle, enough to look hollow from the front. The end
    // at y 1.04 and z 0.012 must agree with shotgun_muzzle.
    blued.at({x * 1.25F, 0, 0.012F}).lathe({{0.013F, 0.47F}, {0.013F, 1.04F}, {0.009F, 1.04F}, {0.009F, 0.9F}}, 8);
  }
  blued.tube({{0, 0.43F, -0.02F}, {0, 0.41F, -0.045F}, {0, 0.38F, -0.03F}}, 0.003F, 4);
  m.with(finish::steel).rod({0, 0.43F, -0.01F}, {0, 0.415F, -0.03F}, 0.002F, 4);
}

void muzzle_flash(Modeller m) {
  // A white-hot core out of the barrels, in a cone of yellow fire with tongues thrown out round it.
  m.with(finish::glow.tinted(0xFFF4D0)).at({0, 0, 0}, {90, 0, 0}).lathe({{0.014F, 0}, {0.03F, 0.04F}, {0, 0.13F}}, 8);
  m.with(finish::glow.tinted(0xFFB040))
      .at({0, 0, 0.004F}, {90, 0, 0})
      .lathe({{0.02F, 0}, {0.055F, 0.05F}, {0.04F, 0.13F}, {0, 0.22F}}, 9);
  const Modeller tongues = m.with(finish::glow.tinted(0xFF7A20));
  for (int i = 0; i < 5; ++i) {
    const float length = i % 2 == 0 ? 0.15F : 0.1F;
    // Turned about z first, then tilted in the turned frame, so that each tongue leans out on its
    // own side while pointing forward. The five are 72 degrees apart, with the long ones at i = 0,
    // 2 and 4.
    tongues.at({0, 0, 0.01F}, {0, 0, 72.0F * static_cast<float>(i) + 20})
        .at({0, 0, 0}, {48, 0, 0})
        .scaled({1, 1, 0.35F})
        .lathe({{0.016F, 0}, {0.02F, length * 0.3F}, {0, length}}, 5);
  }
}

}  // namespace encerrado::art
