// The game's icon: a keyhole in a dark door, and his eyes in it.

#include "art/bake/cookbook.h"
#include "art/bake/pictures/painting.h"

namespace encerrado::art {
namespace {

constexpr glm::ivec2 size{256, 256};

Painting icon() {
  Painting p{size, Color::hex(0x140C08), Edges::clipped};
  // Old boards, darker at the edges.
  p.wash([](Vec2 at) {
    return Color::hex(0x3A2416).with_alpha(0.7F * (1 - ramp(0.2F, 0.75F, length(at / 256.0F - 0.5F))));
  });
  for (const float x : {64.0F, 128.0F, 192.0F})
    p.paint(rectangle({x - 1.5F, 0}, {x + 1.5F, 256}), Color::hex(0x0A0604, 0.8F));
  p.mottle(0.3F, 6, 3);
  // The keyhole, and what looks through it.
  const Figure keyhole = disc({128, 104}, 38) | polygon({{104, 120}, {152, 120}, {170, 212}, {86, 212}});
  p.paint(keyhole.grown(7), Color::hex(0x8A6A3C))
      .paint(keyhole.grown(3), Color::hex(0x2A1C10))
      .paint(keyhole, Color::hex(0x050303));
  const Figure eyes = ellipse({110, 104}, {10, 6}) | ellipse({146, 104}, {10, 6});
  p.paint(eyes.soft(16), Color::hex(0xFF3020, 0.6F)).paint(eyes, Color::hex(0xFFC080));
  p.paint(disc({110, 104}, 2.5F) | disc({146, 104}, 2.5F), Color::hex(0x200402));
  return p.light(0.5F);
}

const Chapter chapter{
    [](Cookbook& book) { book.add("ui/icon.png", [](const std::string& path) { icon().bitmap().save_png(path); }); }};

}  // namespace
}  // namespace encerrado::art
