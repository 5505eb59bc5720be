/*
 * Builds each lamp's body and then places its light. The glow finish makes a surface look lit,
 * while the calls to lamp() place the light itself, so a new fitting needs both. The helpers bulb,
 * cloth_shade and flex draw shape alone, and so does candle, whose callers add one lamp for
 * however many candles they set out.
 */
#include "art/furniture/lamps.h"

#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

constexpr Color candlelight = Color::hex(0xFFA858);

void bulb(Modeller m) {
  m.lathe({{0, -0.11F}, {0.035F, -0.095F}, {0.042F, -0.06F}, {0.016F, 0}}, 6);
}

/// Lit from within, and brightest where it is nearest to the bulb.
void cloth_shade(Modeller m, float radius) {
  // The profiles are in units of the radius, so the shade's height follows: 1.1 * 0.18 = 0.198 for
  // the table lamp.
  const Modeller shade = m.with(finish::glow.tinted(0xD89850)).scaled(radius);
  shade.lathe({{1, 0}, {0.75F, 0.5F}, {0.55F, 1.1F}}, 8);
  // The lining lies just inside the outer cloth and its profile runs downwards instead of up,
  // which makes it face the bulb.
  shade.with(finish::glow).lathe({{0.53F, 1.1F}, {0.98F, 0}}, 8);
  shade.tinted(0x784424).lathe({{1, -0.14F}, {1.01F, 0}}, 8);
}

void flex(Modeller m, float drop) {
  // From the bottom up: a socket, the cord, and a rose that widens to the ceiling. `drop` must be
  // more than 0.12, or the top of the socket passes the start of the rose.
  m.with(finish::iron)
      .lathe(
          {{0, -drop}, {0.025F, -drop}, {0.025F, 0.06F - drop}, {0.006F, 0.08F - drop}, {0.006F, -0.04F}, {0.06F, 0}},
          5);
}

}  // namespace

void pendant_lamp(Modeller m, float drop) {
  flex(m, drop);
  const Modeller head = m.at({0, -drop, 0});
  head.with(finish::glow.tinted(0x1C2C20)).lathe({{0.27F, -0.1F}, {0.18F, -0.02F}, {0.03F, 0.03F}}, 10);
  head.with(finish::glow.shaded(0.75F)).lathe({{0.03F, 0.02F}, {0.18F, -0.03F}, {0.27F, -0.1F}}, 10);
  bulb(head.with(finish::glow.tinted(0xFFF8E0)));
  // A lamp shines along its +z, which this turn points at the floor. The second one, a fifth as
  // strong, hangs 0.2 lower.
  head.at({0, -0.1F, 0}, {90, 0, 0}).lamp({.intensity = 1.5F, .range = 9, .cone = 150});
  head.at({0, -0.3F, 0}).lamp({.intensity = 0.3F});
}

void bare_bulb(Modeller m, const Lamp& light) {
  flex(m, 0.5F);
  // Six tenths of the way to white, so the glass looks hot but keeps a hint of the light's colour.
  bulb(m.at({0, -0.5F, 0}).with(finish::glow.tinted(lerp(light.color, colors::white, 0.6F))));
  m.at({0, -0.68F, 0}).lamp(light);
}

void chandelier(Modeller m, float drop) {
  const Modeller brass = m.with(finish::brass.shaded(0.6F));
  brass.lathe({{0.012F, -drop}, {0.012F, -0.05F}, {0.1F, 0}}, 5);
  // The body's profile ends at 0.35 with the radius of the rod, so placing it 0.35 below the rod's
  // end joins the two without a step.
  const Modeller body = brass.at({0, -drop - 0.35F, 0});
  body.lathe({{0, -0.1F}, {0.07F, 0}, {0.025F, 0.1F}, {0.05F, 0.22F}, {0.012F, 0.35F}}, 6);
  for (const Modeller& arm : body.around(6)) {
    arm.tube({{0, 0.02F, 0.04F}, {0, -0.08F, 0.2F}, {0, -0.07F, 0.38F}, {0, 0.05F, 0.46F}}, 0.013F, 4);
    arm.at({0, 0.04F, 0.46F}).lathe({{0, 0}, {0.055F, 0.03F}, {0, 0.03F}}, 5);
    candle(arm.at({0, 0.07F, 0.46F}));
  }
  // One lamp under the body stands for all six candles.
  body.at({0, -0.3F, 0}).lamp({.intensity = 1.5F, .range = 10, .softness = 0.3F});
}

void sconce(Modeller m) {
  const Modeller brass = m.with(finish::brass);
  raised_field(brass, {0.1F, 0.22F}, 0.02F);
  brass.tube({{0, -0.03F, 0}, {0, -0.09F, 0.1F}, {0, -0.06F, 0.19F}, {0, 0.03F, 0.21F}}, 0.011F, 4);
  m.with(finish::glow)
      .at({0, 0.02F, 0.21F})
      .lathe({{0, 0}, {0.06F, 0.04F}, {0.06F, 0.12F}, {0.085F, 0.18F}, {0, 0.1F}}, 7);
  m.at({0, 0.12F, 0.36F}).lamp({.intensity = 0.6F, .range = 6});
}

void caged_lamp(Modeller m, Color color) {
  // Modelled upright and then tipped, so that its y points out of the wall. Its z becomes
  // vertical, and the stretch of 1.5 makes the lamp taller than it is wide.
  const Modeller out = m.at({0, 0, 0}, {90, 0, 0}).scaled({1, 1, 1.5F});
  out.with(finish::iron).cylinder(0.1F, 0.04F);
  out.with(finish::glow.tinted(lerp(color, colors::white, 0.3F))).lathe({{0.08F, 0.04F}, {0.065F, 0.11F}, {0, 0.135F}});
  for (const float yaw : {0.0F, 90.0F}) {
    // Two crossed hoops reach 0.04 + 0.1 = 0.14, just clear of the glass at 0.135.
    out.with(finish::iron).turned(yaw).tube(at_depth(arc({0, 0.04F}, 0.1F, 0, 180, 4)), 0.006F, 3);
  }
  m.at({0, 0, 0.38F}).lamp({.color = color, .intensity = 0.8F, .range = 7});
}

void table_lamp(Modeller m) {
  m.with(finish::brass).lathe({{0.085F, 0}, {0.03F, 0.04F}, {0.065F, 0.13F}, {0.015F, 0.24F}, {0.012F, 0.32F}}, 7);
  cloth_shade(m.at({0, 0.3F, 0}), 0.18F);
  m.at({0, 0.45F, 0}).lamp({.intensity = 0.65F, .range = 6});
}

void floor_lamp(Modeller m) {
  m.with(finish::walnut)
      .lathe(
          {{0.2F, 0}, {0.18F, 0.04F}, {0.03F, 0.09F}, {0.02F, 0.7F}, {0.04F, 0.78F}, {0.016F, 0.86F}, {0.014F, 1.5F}},
          7);
  cloth_shade(m.at({0, 1.48F, 0}), 0.28F);
  // Inside the shade, which spans 1.48 to about 1.79.
  m.at({0, 1.66F, 0}).lamp({.intensity = 1, .range = 7});
  m.solid({-0.12F, 0, -0.12F}, {0.12F, 1.7F, 0.12F});
}

void reading_lamp(Modeller m) {
  m.with(finish::brass).lathe({{0.08F, 0}, {0.07F, 0.02F}, {0.012F, 0.04F}, {0.01F, 0.32F}}, 7);
  // The half circle is turned to run along x, which makes a trough 0.28 long with its round side
  // up.
  m.with(finish::glow.tinted(0x3C9858))
      .at({0, 0.31F, 0.04F}, {0, 90, 0})
      .extrude(arc({0, 0}, 0.075F, 0, 180, 5), 0.28F);
  m.at({0, 0.42F, 0.16F}).lamp({.color = Color::hex(0xE8F0B0), .intensity = 0.55F, .range = 6});
}

void lantern(Modeller m) {
  const Modeller tin = m.with(finish::iron);
  tin.lathe({{0.08F, 0}, {0.08F, 0.05F}, {0, 0.07F}}, 7);
  tin.lathe({{0, 0.22F}, {0.06F, 0.22F}, {0.03F, 0.28F}, {0, 0.29F}}, 7);
  tin.tube({{-0.08F, 0.04F, 0}, {-0.09F, 0.28F, 0}, {0, 0.38F, 0}, {0.09F, 0.28F, 0}, {0.08F, 0.04F, 0}}, 0.006F, 3);
  m.with(finish::glow).lathe({{0.035F, 0.06F}, {0.06F, 0.12F}, {0.04F, 0.22F}}, 7);
  m.at({0, 0.48F, 0.06F}).lamp({.color = Color::hex(0xFFB870), .intensity = 0.8F, .range = 7});
}

void candle(Modeller m, float height) {
  // `height` is the wax alone; the flame adds 0.07 on top.
  m.with(finish::glow.tinted(0xC8A070)).lathe({{0.022F, 0}, {0.018F, height}, {0, height}}, 5);
  m.with(finish::glow.tinted(0xFFF0B0)).at({0, height, 0}).lathe({{0, 0}, {0.013F, 0.022F}, {0, 0.07F}}, 4);
}

void candles(Modeller m, int count) {
  m.with(finish::bone).lathe({{0.13F, 0}, {0, 0.015F}}, 7);
  Random random = m.random();
  for (const Modeller& stub : m.around(count))
    candle(stub.at({0, 0, random.range(0.04F, 0.1F)}), random.range(0.06F, 0.22F));
  // The tallest stub with its flame reaches 0.22 + 0.07 = 0.29, so the light stays above them all.
  m.at({0, 0.36F, 0}).lamp({.color = candlelight, .intensity = 0.5F, .range = 5});
}

void candlestick(Modeller m) {
  m.with(finish::brass)
      .lathe({{0.06F, 0}, {0.012F, 0.03F}, {0.022F, 0.1F}, {0.01F, 0.17F}, {0.04F, 0.2F}, {0, 0.2F}}, 6);
  candle(m.at({0, 0.2F, 0}));
  // Above the flame, whose tip is at 0.2 + 0.14 + 0.07 = 0.41, and a little in front.
  m.at({0, 0.46F, 0.1F}).lamp({.color = candlelight, .intensity = 0.35F, .range = 4.5F});
}

}  // namespace encerrado::art
