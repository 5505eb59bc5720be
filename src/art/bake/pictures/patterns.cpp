// Wallpapers and rugs. A wallpaper is one storey high: sooty at the top, damp at the foot.

#include "art/bake/pictures/painting.h"

namespace encerrado::art {
namespace {

// Each wallpaper function paints one small tile and hands it to a shared step, which repeats it
// over a whole wall and then ages it, so the dirt does not repeat with the pattern. Motifs near a
// tile's border run over it, so the tiles keep the default edge mode and the pattern has to join
// up with its neighbour. The rug is painted whole at its final size with clipped edges and skips
// the shared step. At the end the finished pictures are entered in the cookbook under their
// texture names.
constexpr int wall_size = 512;

/// Hangs a repeat of 64 by 64 pixels over a wall, and lets the years work on it.
Painting hung(const Painting& repeat) {
  Painting p{{wall_size, wall_size}, repeat.bitmap().average()};
  // Eight columns and eight rows of 64 pixels fill the 512 exactly: i = 10 is column 2, row 1, so
  // the tile lands at (128, 64). A change to wall_size or to the tile has to change the 64, the 8
  // and the multiplier with it.
  for (int i = 0; i < 64; ++i) p.stamp(repeat, glm::ivec2{i % 8, i / 8} * 64);
  // A strip of paper is two repeats wide, so its joint falls on every second tile border.
  for (const float seam : {0.0F, 128.0F, 256.0F, 384.0F}) {
    p.paint(rectangle({seam, 0}, {seam + 1, wall_size}), Color::hex(0x181008, 0.3F));
  }
  p.mottle(0.14F, 4, 2).stains(Color::hex(0x584020, 0.32F), 0.25F, 2);

  Painting plaster{{wall_size, wall_size}, Color::hex(0x847860)};
  // The runs come after the peeling, so they streak bare plaster as well as paper.
  p.peel(plaster.mottle(0.22F, 12, 12).cracks(20), 0.06F, 6, 2).runs(Color::hex(0x281C0C, 0.4F), 36, 220);
  const Noise damp = p.noise(10, 3);
  p.wash([&](Vec2 at) {
    // Distance to the nearer of top and foot, as a share of the wall. The factor 1.5 makes the
    // dark band at the top shorter: with the noise at its middle value of 0.5, the wash starts
    // about 75 pixels below the top but 113 above the foot.
    const float from_edge = std::min(at.y * 1.5F, wall_size - at.y) / wall_size;
    return Color::hex(0x1C1C10, 0.5F * ramp(0.22F, -0.05F, from_edge + (damp(at) - 0.5F) * 0.3F));
  });
  return p.speckle(0.035F).light();
}

// The ellipse is laid with one tip on the root and turned about that tip, so the root stays put at
// any angle. A length of 28 gives a leaf about 11 wide.
Figure leaf(Vec2 root, float angle, float length) {
  return ellipse(root + Vec2{length / 2, 0}, {length / 2, length / 5}).turned(angle, root);
}

/// A flourish of leaves about 36 pixels wide and 52 high.
Figure flourish(Vec2 centre) {
  const Figure scroll = stroke(curve({{1, 14}, {9, 12}, {16, 4}, {13, -3}, {9, 0}}), 3.2F, 1.4F);
  // Drawn round the origin, with -90 pointing up: the tallest leaf ends at 4 - 28 = -24 and the
  // lowest at 12 + 15 = 27.
  const Figure half = scroll | leaf({0, 4}, -90, 28) | leaf({2, 2}, -62, 20) | leaf({1, 15}, 35, 12) |
                      leaf({0, 12}, 90, 15) | disc({7, -21}, 1.6F);
  // The mirror line is x = 0, so the half must be mirrored before it is moved to its centre.
  return half.mirrored(0).moved(centre);
}

Painting damask(Color ground, Color figure) {
  // Centres at 16 and 48 in both directions set every other column half a tile lower. A flourish
  // at 16 starts above the tile's top edge.
  Painting p{{64, 64}, ground};
  return hung(p.paint(flourish({16, 16}), figure).paint(flourish({48, 48}), figure));
}

Painting striped_paper() {
  Painting p{{64, 64}, Color::hex(0xA09470)};
  for (const float x : {0.0F, 32.0F}) {
    p.paint(rectangle({x + 2, 0}, {x + 14, 64}), Color::hex(0x646848));
    // The lines stand 2 pixels clear of the band on either side. For x = 0 the left one lies at -1
    // to 0, outside the tile, and belongs to the neighbour's edge.
    p.paint(rectangle({x - 1, 0}, {x, 64}) | rectangle({x + 16, 0}, {x + 17, 64}), Color::hex(0x5C4830));
    // 24 is midway between the line ending at 17 and the next one starting at 31. Starting at 8
    // with steps of 16 keeps the spacing even across the tile border.
    for (const float y : {8.0F, 24.0F, 40.0F, 56.0F}) p.paint(ellipse({x + 24, y}, {1.5F, 3}), Color::hex(0x7C6444));
  }
  return hung(p);
}

Painting rose_paper() {
  Painting p{{64, 64}, Color::hex(0xA49C84)};
  for (const Vec2& at : {Vec2{16, 16}, Vec2{48, 48}}) {
    // Stripes fall at 31 to 33 and 63 to 65, halfway between the columns of roses.
    p.paint(rectangle({at.x + 15, 0}, {at.x + 17, 64}), Color::hex(0x88846C));
    p.paint(stroke(curve({at, at + Vec2{2, 10}, at + Vec2{-2, 21}}), 1.3F), Color::hex(0x586044));
    p.paint(leaf(at + Vec2{2, 11}, -25, 10) | leaf(at + Vec2{1, 15}, 205, 10) | leaf(at, -140, 12),
            Color::hex(0x64704C));
    // The bloom goes on after stem and leaves to cover the ends that start at its centre.
    p.paint(disc(at, 6.5F).ragged(1.2F, 3), Color::hex(0x945850));
    p.paint(disc(at, 3.6F).outline(1).ragged(1, 3) | disc(at, 1), Color::hex(0x643430));
  }
  return hung(p);
}

Painting nursery_paper() {
  constexpr Color cream = Color::hex(0xCCC098);
  Painting p{{64, 64}, Color::hex(0x748C98)};
  // The second disc bites out the upper right and leaves a crescent nearly 7 pixels thick at its
  // widest.
  p.paint(disc({16, 18}, 9) - disc({21, 15}, 8), cream);
  for (const auto& [at, size] : {std::pair{Vec2{46, 46}, 7.5F}, {{46, 12}, 3.5F}, {{14, 50}, 3.5F}}) {
    std::vector<Vec2> star;
    // Ten corners 36 degrees apart, the first pointing up. Even ones lie at the full size and odd
    // ones at 0.45 of it, so the large star alternates between radii 7.5 and about 3.4.
    for (int i = 0; i < 10; ++i)
      star.push_back(at + heading(static_cast<float>(i) * 36 - 90) * (i % 2 ? 0.45F : 1) * size);
    p.paint(polygon(star), cream);
  }
  return hung(p);
}

Painting trellis_paper() {
  constexpr Color gilt = Color::hex(0x948458);
  Painting p{{64, 64}, Color::hex(0x485468)};
  // The diamond joins the middles of the tile's sides, so neighbouring tiles carry the lines on.
  // The first point is repeated to close it.
  p.paint(stroke({{0, 32}, {32, 0}, {64, 32}, {32, 64}, {0, 32}}, 1.5F), gilt);
  // The tile's corner is the middle of the diamond that four neighbouring tiles make between them.
  for (const Vec2& at : {Vec2{32, 32}, Vec2{0, 0}}) {
    for (const float angle : {0.0F, 90.0F, 180.0F, 270.0F}) p.paint(leaf(at, angle, 10), gilt);
  }
  return hung(p);
}

Painting rug(Color field, Color border) {
  constexpr Color ivory = Color::hex(0xB4A078);
  const Vec2 centre{128};
  Painting p{{256, 256}, border, Edges::clipped};
  const Figure inner = rectangle(Vec2{34}, Vec2{222});
  p.paint(inner, field).paint(inner.outline(3) | rectangle(Vec2{8}, Vec2{248}).outline(3), ivory);
  for (int i = 0; i < 25; ++i) {
    // The grid runs from 52 to 204, centred on 128. Outer flourishes would cross the ivory line,
    // hence the cut with the shrunken field. Rows of five are odd, so i % 2 alternates down the
    // columns as well as along the rows.
    p.paint(flourish(Vec2{i % 5, i / 5} * 38.0F + 52.0F) & inner.grown(-3), lerp(field, i % 2 ? border : ivory, 0.45F));
  }
  for (const float quarter : {0.0F, 90.0F, 180.0F, 270.0F}) {
    for (int i = 0; i < 10; ++i) {
      // Ten steps of 21.4 lead from 21 to 235, which is where the next side's first lozenge lands
      // after its quarter turn. Stopping at nine steps keeps corners from being painted twice.
      const Vec2 at{21 + static_cast<float>(i) * 21.4F, 21};
      const Figure lozenge = rectangle(at - 6.0F, at + 6.0F).turned(45, at).turned(quarter, centre);
      p.paint(lozenge, ivory).paint(lozenge.grown(-2), field);
    }
  }
  const Figure square = rectangle(centre - 38.0F, centre + 38.0F);
  const Figure star = square | square.turned(45, centre);
  // Largest first: each smaller star leaves a rim of the one before, 3 pixels of ivory, 13 of
  // border, 3 of ivory, then the field.
  p.paint(star, ivory).paint(star.grown(-3), border).paint(star.grown(-16), ivory).paint(star.grown(-19), field);
  p.paint(disc(centre, 7), ivory).stains(Color::hex(0x887858, 0.4F), 0.2F).stains(Color::hex(0x180C08, 0.5F), 0.12F);
  return p.mottle(0.2F).speckle(0.12F);
}

const Chapter patterns{[](Cookbook& book) {
  add_texture(book, "red_damask", [] { return damask(Color::hex(0x703430), Color::hex(0x986048)); });
  // The two colours are written out again here, so a change to red_damask must be made on both
  // lines.
  add_texture(book, "red_damask_nightmare",
              [] { return in_a_nightmare(damask(Color::hex(0x703430), Color::hex(0x986048))); });
  add_texture(book, "green_damask", [] { return damask(Color::hex(0x485C48), Color::hex(0x748060)); });
  add_texture(book, "striped_paper", striped_paper);
  add_texture(book, "rose_paper", rose_paper);
  add_texture(book, "nursery_paper", nursery_paper);
  add_texture(book, "trellis_paper", trellis_paper);
  add_texture(book, "red_rug", [] { return rug(Color::hex(0x782C24), Color::hex(0x282C40)); });
  add_texture(book, "blue_rug", [] { return rug(Color::hex(0x344458), Color::hex(0x60342C)); });
}};

}  // namespace
}  // namespace encerrado::art
