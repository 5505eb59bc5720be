// The menu's pictures of the five difficulties, each in a dark frame: what the house holds for the player.

#include "art/bake/cookbook.h"
#include "art/bake/pictures/painting.h"

namespace encerrado::art {
namespace {

constexpr glm::ivec2 size{256, 192};
constexpr Vec2 centre{128, 96};
constexpr Color soot = Color::hex(0x0C0908);
constexpr Color frame = Color::hex(0x3A2618);

/// A sky that darkens upwards, clouded.
Painting sky(Color low, Color high) {
  Painting p{size, high, Edges::clipped};
  p.wash([&](Vec2 at) { return lerp(low, high, std::clamp(1 - at.y / 150, 0.0F, 1.0F)); });
  return p.mottle(0.25F, 5, 3);
}

/// Eyes that glow out of the dark.
Figure eyes(Vec2 middle, float apart, float radius) {
  return ellipse(middle - Vec2{apart / 2, 0}, {radius, radius * 0.6F}) |
         ellipse(middle + Vec2{apart / 2, 0}, {radius, radius * 0.6F});
}

Figure house(float ground) {
  return polygon({{52, ground}, {52, ground - 62}, {128, ground - 110}, {204, ground - 62}, {204, ground}}) |
         rectangle({160, ground - 112}, {176, ground - 70});
}

/// Varnish, a dark edge and the frame.
Painting& framed(Painting& p) {
  p.wash([&](Vec2 at) { return soot.with_alpha(0.8F * ramp(0.25F, 0.7F, length((at - centre) / Vec2{size}))); });
  p.speckle(0.05F);
  const Figure border = rectangle({0, 0}, {256, 192}) - rectangle({12, 12}, {244, 180}, 2);
  p.paint(border, frame).raise(border, 1).mottle(0.2F);
  p.paint(rectangle({11, 11}, {245, 181}, 2).outline(1.5F), Color::hex(0xB08A5C, 0.8F));
  return p.light(0.6F);
}

/// A knife that drips, under a red sky, and the eyes behind it.
Painting extrema() {
  Painting p = sky(Color::hex(0x701010), Color::hex(0x1A0404));
  p.paint(eyes({128, 70}, 46, 9).soft(14), Color::hex(0xFF3020, 0.7F))
      .paint(eyes({128, 70}, 46, 5), Color::hex(0xFFC080));
  const Figure blade = polygon({{120, 160}, {136, 160}, {134, 96}, {128, 82}, {122, 96}});
  p.paint(blade, Color::hex(0xC8C8CC)).paint(rectangle({116, 160}, {140, 166}, 2), Color::hex(0x2A1A10));
  p.paint(rectangle({122, 166}, {134, 186}, 3), Color::hex(0x3C2414));
  p.paint(stroke({{130, 100}, {131, 140}}, 3, 5) | disc({131, 144}, 3.5F), Color::hex(0x8A0806));
  return framed(p.runs(Color::hex(0x4A0404, 0.8F), 8, 30));
}

/// A face in a dark doorway.
Painting dificil() {
  Painting p = sky(Color::hex(0x283038), Color::hex(0x0C1014));
  const Figure doorway = rectangle({92, 40}, {164, 192});
  p.paint(doorway.grown(6), Color::hex(0x4A3424)).paint(doorway, soot);
  p.paint(ellipse({128, 92}, {20, 26}).soft(8), Color::hex(0x8C8478, 0.5F));
  p.paint(eyes({128, 88}, 16, 4).soft(6), Color::hex(0xFFE0A0, 0.9F)).paint(eyes({128, 88}, 16, 2), colors::white);
  p.paint(ellipse({128, 150}, {34, 46}).soft(10), Color::hex(0x1A1210, 0.9F));
  return framed(p);
}

/// The house at night, with one lit window under the moon.
Painting normal() {
  Painting p = sky(Color::hex(0x2C3C50), Color::hex(0x080C18));
  p.paint(disc({196, 44}, 16).soft(24), Color::hex(0xD8E0F0, 0.4F)).paint(disc({196, 44}, 13), Color::hex(0xE8ECF4));
  p.paint(house(170), Color::hex(0x0E0C10));
  p.paint(rectangle({76, 120}, {90, 138}), Color::hex(0x181418))
      .paint(rectangle({166, 120}, {180, 138}), Color::hex(0xFFC060));
  p.paint(rectangle({166, 120}, {180, 138}).soft(16), Color::hex(0xFF9040, 0.3F));
  p.paint(rectangle({0, 168}, {256, 192}), Color::hex(0x141A12));
  return framed(p);
}

/// A candle's warm light.
Painting facil() {
  Painting p = sky(Color::hex(0x3C2A18), Color::hex(0x140C08));
  p.paint(disc({128, 80}, 70).soft(90), Color::hex(0xFFB050, 0.35F));
  p.paint(rectangle({116, 100}, {140, 166}, 3), Color::hex(0xE8DCC0)).paint(stroke({{128, 100}, {128, 92}}, 2), soot);
  p.paint(ellipse({128, 80}, {7, 15}).soft(3), Color::hex(0xFFD070)).paint(ellipse({128, 84}, {3, 7}), colors::white);
  p.paint(ellipse({128, 168}, {50, 6}), Color::hex(0x5A4030));
  return framed(p);
}

/// A pale sheet with no one under it, that sees nothing.
Painting ghost() {
  Painting p = sky(Color::hex(0x303848), Color::hex(0x0C1018));
  const Figure sheet = disc({128, 72}, 32) | rectangle({96, 72}, {160, 150}) |
                       (disc({104, 150}, 8) | disc({120, 152}, 8) | disc({136, 150}, 8) | disc({152, 152}, 8));
  p.paint(sheet.soft(14), Color::hex(0xC8D8E8, 0.25F)).paint(sheet.soft(2), Color::hex(0xD8E4EC, 0.7F));
  p.paint(ellipse({116, 70}, {6, 9}) | ellipse({140, 70}, {6, 9}), Color::hex(0x10141C, 0.9F));
  return framed(p);
}

const Chapter difficulties{[](Cookbook& book) {
  const std::pair<const char*, Painting (*)()> pictures[] = {
      {"extrema", extrema}, {"dificil", dificil}, {"normal", normal}, {"facil", facil}, {"ghost", ghost}};
  for (const auto& [name, paint] : pictures) {
    book.add(fmt::format("ui/difficulty_{}.png", name),
             [paint](const std::string& path) { paint().bitmap().save_png(path); });
  }
}};

}  // namespace
}  // namespace encerrado::art
