// What the player glimpses: figures that stand in doorways, and the face that lunges out of the dark.

#include "art/bake/cookbook.h"
#include "art/bake/pictures/painting.h"

namespace encerrado::art {
namespace {

constexpr Color pitch = Color::hex(0x070506);

Painting clear_sheet(glm::ivec2 size) {
  return {size, pitch.with_alpha(0), Edges::clipped};
}

/// Two pin-points of light, with a halo that the dark around them makes larger.
void glowing_eyes(Painting& p, Vec2 left, float gap, Color glow) {
  const Figure pair = disc(left, 1.6F) | disc(left + Vec2{gap, 0}, 1.6F);
  p.paint(ellipse(left + Vec2{gap / 2, 0}, {gap * 1.6F, 5}).soft(10), glow.with_alpha(0.35F));
  p.paint(pair.grown(2).soft(3), glow.with_alpha(0.8F)).paint(pair, Color::hex(0xFFF8E8));
}

/// Him, in a doorway: a tall stooped shape with a knife hanging from one hand, the edges lost in the dark.
Painting figure_in_doorway() {
  Painting p = clear_sheet({128, 256});
  const Figure head = ellipse({60, 40}, {13, 16});
  const Figure shoulders = polygon({{30, 70}, {48, 56}, {74, 56}, {96, 74}, {100, 120}, {26, 120}});
  const Figure coat = polygon({{28, 100}, {100, 100}, {106, 232}, {22, 232}}).ragged(3, 10);
  const Figure legs = rectangle({38, 220}, {56, 252}, 4) | rectangle({70, 220}, {88, 252}, 4);
  const Figure arms =
      stroke({{30, 74}, {20, 130}, {22, 172}}, 14, 10) | stroke({{96, 76}, {108, 132}, {104, 168}}, 14, 10);
  const Figure knife = polygon({{103, 166}, {108, 166}, {110, 214}, {104, 204}});
  const Figure body = head | shoulders | coat | legs | arms;
  p.paint(body.grown(6).soft(14), pitch.with_alpha(0.45F));
  p.paint(body.soft(2), [](Vec2 at) { return Color::hex(0x15100E).scaled(1.2F - at.y / 256); });
  p.paint(stroke({{44, 58}, {64, 118}}, 4).soft(4), Color::hex(0x3A0C08, 0.8F));  // the apron's strap, dark with blood
  p.paint(knife, Color::hex(0x9098A0)).paint(knife.outline(1), Color::hex(0x28262A));
  glowing_eyes(p, {54, 38}, 12, Color::hex(0xFFD890));
  return p.speckle(0.05F);
}

/// A woman in a long pale dress, her hair over her face, her arms hanging.
Painting woman_in_doorway() {
  Painting p = clear_sheet({128, 256});
  constexpr Color dress = Color::hex(0xB8B4A4);
  const Figure hair = ellipse({64, 36}, {14, 17}) | polygon({{50, 36}, {78, 36}, {84, 96}, {44, 96}}).ragged(3, 5);
  const Figure gown = polygon({{46, 62}, {82, 62}, {100, 246}, {28, 246}}).ragged(2, 8);
  const Figure arms = stroke({{46, 66}, {38, 120}, {40, 150}}, 9, 6) | stroke({{82, 66}, {90, 120}, {88, 150}}, 9, 6);
  p.paint((gown | arms | hair).grown(8).soft(18), Color::hex(0xC8D0D0, 0.18F));
  p.paint(gown, [&](Vec2 at) { return dress.scaled(1.05F - at.y / 420); }).paint(arms, Color::hex(0xC4B8A4));
  for (const float x : {44.0F, 60.0F, 76.0F, 92.0F}) {
    p.paint(stroke({{x - 4, 120}, {x, 246}}, 3, 1).soft(3), dress.scaled(0.6F).with_alpha(0.7F));
  }
  p.paint(stroke({{58, 150}, {56, 210}, {60, 246}}, 5, 2).soft(2), Color::hex(0x6A1210, 0.85F));
  p.paint(hair, Color::hex(0x120E0C)).paint(ellipse({64, 48}, {5, 12}).soft(4), Color::hex(0x8C8478, 0.5F));
  return p.speckle(0.04F).mottle(0.15F, 3, 6);
}

/// His face, close, with the jaw hanging open in a scream.
Painting screaming_face() {
  Painting p = clear_sheet({256, 256});
  constexpr Color flesh = Color::hex(0xC8BCA4);
  constexpr Color bruise = Color::hex(0x402830);
  const Figure skull = ellipse({128, 112}, {78, 96}) | ellipse({128, 170}, {58, 70});
  p.paint(skull.grown(10).soft(24), pitch.with_alpha(0.6F));
  p.paint(skull.ragged(2, 12), [&](Vec2 at) { return flesh.scaled(1.15F - length((at - Vec2{110, 90}) / 190.0F)); });
  p.paint(ellipse({96, 104}, {26, 20}).mirrored(128).soft(12), bruise.with_alpha(0.9F));
  p.paint(ellipse({96, 106}, {13, 10}).mirrored(128), pitch);
  glowing_eyes(p, {96, 106}, 64, Color::hex(0xFFE0A0));
  p.paint(polygon({{120, 120}, {136, 120}, {140, 150}, {116, 150}}).soft(6), bruise.with_alpha(0.6F));
  const Figure mouth = ellipse({128, 196}, {30, 44});
  p.paint(mouth.grown(5).soft(6), Color::hex(0x5A1410)).paint(mouth, pitch);
  for (int i = 0; i < 7; ++i) {
    const float x = 106 + static_cast<float>(i) * 7.5F;
    p.paint(polygon({{x, 156}, {x + 6, 156}, {x + 3, 170}}), Color::hex(0xC8B888));
    p.paint(polygon({{x, 238}, {x + 6, 238}, {x + 3, 226}}), Color::hex(0xB0A078));
  }
  p.paint(stroke({{70, 60}, {112, 72}}, 6, 3).mirrored(128), bruise);
  for (int i = 0; i < 6; ++i) {
    const float x = p.random().range(80, 176);
    p.paint(stroke({{x, 120}, {x + p.random().range(-6, 6), 250}}, 3, 0.6F), Color::hex(0x6A0C08, 0.8F));
  }
  return p.stains(Color::hex(0x501008, 0.4F), 0.2F).speckle(0.06F);
}

const Chapter apparitions{[](Cookbook& book) {
  add_texture(book, "apparition_figure", figure_in_doorway);
  add_texture(book, "apparition_woman", woman_in_doorway);
  add_texture(book, "apparition_face", screaming_face);
}};

}  // namespace
}  // namespace encerrado::art
