// The psychopath's skins, each in one picture, and his eyes.

#include "art/bake/cookbook.h"
#include "art/bake/pictures/painting.h"
#include "art/psychopath/anatomy.h"
#include "art/psychopath/skins.h"

namespace encerrado::art::psychopath {
namespace {

// Paints every part of the body on a picture of its own, in that part's pixel coordinates, and
// then stamps the parts into one atlas at the corners given by the anatomy. Bare parts start from
// a common layer of bruised flesh and clothed ones from a common dirty cloth; wounds, shadows and
// blood go over these, and the order of painting decides what hides what. Features of the head are
// given as places on the skull and turned into pixels, so that they follow the same measures as
// its relief. Random strokes draw on the painting's own generator, so adding or removing one
// changes those that come after it.
constexpr Color pitch = Color::hex(0x060304);
constexpr Color thread = Color::hex(0x14100E);

/// Between places on the head and pixels of its patch.
Vec2 pixel_of(Vec2 place) {
  // Places have x = 0 in the middle of the face and y growing upwards, while pixels start at the
  // top left, hence the 1 - y. The ends are held 1.5 pixels inside the patch, and x = 0 lands on
  // exactly half its width.
  return Vec2{0.5F + place.x / face::half_girth / 2, 1 - place.y / face::height} * (Vec2{patch::face.size} - 3.0F) +
         1.5F;
}

// The exact inverse of pixel_of. The two must change together, or the shading of the bones slides
// away from the features drawn over it.
Vec2 place_of(Vec2 pixel) {
  const Vec2 share = (pixel - 1.5F) / (Vec2{patch::face.size} - 3.0F);
  return {(share.x * 2 - 1) * face::half_girth, (1 - share.y) * face::height};
}

Figure line_on_face(std::vector<Vec2> places, float width, float end_width = -1) {
  // The list is taken by value, so it can be converted in place. Only the points are scaled:
  // widths stay in pixels.
  for (Vec2& place : places) place = pixel_of(place);
  return stroke(curve(places), width, end_width);
}

/// A line that wanders from `from`, more or less along `angle`, and thins out.
Figure wandering(Random& random, Vec2 from, float angle, float length, float width, float waver) {
  // Each of the six steps strays from the original angle and not from the step before, so the line
  // wobbles but keeps its course. Angles and waver are in degrees; 90 runs down the picture and
  // -90 up.
  std::vector<Vec2> points{from};
  for (int i = 0; i < 6; ++i)
    points.push_back(points.back() + heading(angle + random.range(-waver, waver)) * length / 6.0F);
  return stroke(points, width, 0.4F);
}

Painting bare_skin(const Patch& patch, const Skin& skin) {
  Painting flesh{patch.size, skin.flesh, Edges::clipped};
  // About one blotch to 32 pixels, and at least two, so that a narrow patch still gets some
  // variation.
  const int blotches = std::max(2, patch.size.x / 32);
  const Noise lividity = flesh.noise(blotches, std::max(2, patch.size.y / 32));
  flesh.wash([&](Vec2 at) { return skin.bruise.with_alpha(0.42F * ramp(0.42F, 0.8F, lividity(at))); });
  // The number of veins follows the area: a patch of 100 by 130 pixels gets ten, and one under
  // 1300 pixels gets none.
  for (int i = 0; i < patch.size.x * patch.size.y / 1300; ++i) {
    const Figure vein = wandering(flesh.random(), flesh.anywhere(), flesh.random().range(50, 130), 34, 1.4F, 50);
    flesh.paint(vein, skin.bruise.with_alpha(0.3F));
  }
  return flesh.mottle(0.16F, blotches * 3, blotches * 2).speckle(0.07F);
}

Painting& spatter(Painting& painting, Color color, Vec2 centre, Vec2 spread, int drops) {
  Random& random = painting.random();
  for (int i = 0; i < drops; ++i) {
    // Dropping the third coordinate of a point in a ball crowds the drops towards the centre and
    // thins them out at the rim.
    const Vec2 at = centre + Vec2{random.inside_sphere()} * spread;
    // The fourth power keeps most drops tiny: a draw of 0.5 gives a radius of about 0.54, while
    // only draws near 1 come close to 2.6.
    painting.paint(disc(at, 0.4F + 2.2F * std::pow(random.value(), 4.0F)), color.with_alpha(random.range(0.6F, 1)));
  }
  return painting;
}

/// The skull shows through: ridges are pale, and whatever is sunk or faces down is dark.
void shade_bones(Painting& head, const Skin& skin) {
  head.each([&](Vec2 pixel, Painting::Texel& texel) {
    const Vec2 place = place_of(pixel);
    const float relief = face::relief(place);
    // The slope of the relief, taken a short step up the face. It is positive where the surface
    // above stands out further than here, as under a brow; a rise of 0.0018 over the step of 0.002
    // gives 0.9, the full shadow.
    const float overhang = (face::relief(place + Vec2{0, 0.002F}) - relief) / 0.002F;
    // The sides of the head darken from 0.07 off the middle, and the lowest part from a height of
    // 0.02 down.
    const float turned_away = ramp(0.07F, 0.17F, std::abs(place.x)) * 0.4F + ramp(0.02F, 0, place.y) * 0.4F;
    const float sunk = ramp(0.001F, -0.012F, relief) * 0.85F + ramp(0, 0.9F, overhang) * 0.55F;
    // Brightening by up to 14 percent comes after the darkening and only where the relief is above
    // zero, so ridges stand out from their own shadows.
    texel.color =
        lerp(texel.color, skin.bruise.scaled(0.6F), sunk + turned_away).scaled(1 + 0.14F * ramp(0, 0.012F, relief));
  });
}

void paint_wrinkles(Painting& head, const Skin& skin) {
  // Creases are drawn on one half and mirrored about this line, which is in pixels because the
  // figures already are.
  const float middle = pixel_of({0, 0}).x;
  const Color crease = skin.bruise.scaled(0.6F);
  for (const float y : {0.213F, 0.224F, 0.236F}) {
    // The furrow begins 0.002 off the middle, leaving a small gap between the halves, and 0.007
    // lower than its crest, so the brow looks drawn down at the centre.
    const Figure furrow =
        line_on_face({{0.002F, y - 0.007F}, {0.025F, y}, {0.05F, y + 0.005F}, {0.075F, y}}, 1.6F, 0.4F);
    head.paint(furrow.mirrored(middle).ragged(1.2F).soft(1.6F), crease.with_alpha(0.4F));
  }
  for (const Figure& fold :
       {line_on_face({{0.006F, 0.176F}, {0.005F, 0.192F}, {0.009F, 0.21F}}, 2.4F, 0.5F),
        line_on_face({{0.014F, 0.126F}, {0.036F, 0.112F}, {0.06F, 0.113F}, {0.084F, 0.122F}}, 3, 0.6F),
        line_on_face({{0.016F, 0.152F}, {0.036F, 0.138F}, {0.062F, 0.143F}}, 2, 0.5F)}) {
    head.paint(fold.mirrored(middle).ragged(0.8F).soft(2), crease.with_alpha(0.7F));
  }
}

void paint_sockets(Painting& head, const Skin& skin) {
  Random& random = head.random();
  for (const float side : {-1.0F, 1.0F}) {
    const Vec2 eye = pixel_of(face::eye * Vec2{side, 1});
    // The sign of the tilt follows the side, which makes the two sockets lean as mirror images,
    // though their ragged edges are not copies.
    const Figure socket = ellipse(eye, {22, 15}).turned(-side * 16, eye).ragged(2, 6);
    head.paint(socket.grown(5).soft(12), skin.bruise.scaled(0.5F).with_alpha(0.85F));
    for (int i = 0; i < 5; ++i) {
      // Runs begin 9 pixels below the eye's centre, within the 15 of the socket's half height. The
      // socket is painted after them and hides where they start.
      const Vec2 from = eye + Vec2{random.range(-15, 15), 9};
      head.paint(wandering(random, from, 90, random.range(16, 52), 3, 9),
                 lerp(skin.stain, pitch, 0.65F).with_alpha(0.85F));
    }
    head.paint(socket.soft(4), pitch);
  }
  // One half of the hole. The top point sits on the middle line, so the mirrored halves meet
  // there, while the lower corners stay apart and leave a notch.
  const Figure nostril = polygon(
      {pixel_of({0, 0.133F}), pixel_of({0.011F, 0.113F}), pixel_of({0.007F, 0.106F}), pixel_of({0.001F, 0.111F})});
  const Figure nose = nostril.mirrored(pixel_of({0, 0}).x).ragged(0.8F, 4);
  head.paint(nose.grown(3).soft(5), skin.stain.with_alpha(0.7F)).paint(nose.grown(0.6F), pitch);
}

void paint_mouth(Painting& head, const Skin& skin) {
  Random& random = head.random();
  std::vector<Vec2> lips;
  for (int i = 0; i < 48; ++i) {
    // Once round the opening: i = 0 is one corner, i = 12 the middle of the upper lip, i = 24 the
    // other corner and i = 36 the middle of the lower lip. The sign of the sine chooses the lip,
    // and the cosine sets the points closer together near the corners.
    const float angle = 2 * pi * static_cast<float>(i) / 48;
    const float x = face::mouth_half_width * std::cos(angle);
    lips.push_back(pixel_of({x, face::grin(x) + std::copysign(face::gape(x), std::sin(angle))}));
  }
  const Figure mouth = polygon(lips);
  head.paint(mouth.grown(7).moved({0, 4}).ragged(5, 7).soft(7), skin.stain.with_alpha(0.7F));
  // These start on the line of the grin. The black of the mouth goes on afterwards, so they seem
  // to run out from under the lip.
  for (int i = 0; i < 16; ++i) {
    const float x = random.range(-0.07F, 0.07F);
    head.paint(wandering(random, pixel_of({x, face::grin(x)}), 90, random.range(30, 75), 4.5F, 7),
               skin.stain.with_alpha(0.9F));
  }
  head.paint(mouth.grown(3).ragged(1.5F, 3), skin.stain.scaled(0.6F)).paint(mouth.soft(1.5F), pitch);
}

/// A cut that somebody has sewn up badly.
void paint_suture(Painting& head, const Skin& skin, const std::vector<Vec2>& places) {
  const Figure cut = line_on_face(places, 2.4F, 1).ragged(1, 4);
  head.paint(cut.grown(3).soft(6), skin.stain.with_alpha(0.5F)).paint(cut, skin.stain.scaled(0.4F));
  // Three stitches to each stretch between neighbouring places: four places give nine, and a
  // single place gives none.
  for (std::size_t i = 1; i < places.size(); ++i) {
    // Measured in pixels, since a place's x and y are scaled differently and a right angle there
    // would not be one on the picture. Neighbouring places must differ, or there is no direction
    // to normalise.
    const Vec2 along = normalized(pixel_of(places[i]) - pixel_of(places[i - 1]));
    for (const float share : {0.2F, 0.55F, 0.9F}) {
      const Vec2 at = pixel_of(lerp(places[i - 1], places[i], share));
      // Five pixels to either side of the cut, with up to two along it, so that the stitches are
      // uneven and aslant.
      const Vec2 across = Vec2{along.y, -along.x} * 5.0F + along * head.random().range(-2, 2);
      head.paint(stroke({at - across, at + across}, 1.3F), thread);
    }
  }
}

Painting paint_face(const Skin& skin) {
  Painting head = bare_skin(patch::face, skin);
  // The bones come first because they recolour every pixel of the head; anything painted earlier
  // would be darkened along with the skin.
  shade_bones(head, skin);
  paint_wrinkles(head, skin);
  paint_mouth(head, skin);
  paint_sockets(head, skin);
  paint_suture(head, skin, {{-0.03F, 0.2F}, {-0.022F, 0.228F}, {-0.036F, 0.255F}, {-0.03F, 0.28F}});
  for (const float side : {-1.0F, 1.0F}) {
    const Vec2 corner{side * face::mouth_half_width, face::grin(side)};
    paint_suture(head, skin, {corner, corner + Vec2{side * 0.018F, 0.017F}, corner + Vec2{side * 0.04F, 0.026F}});
  }
  Random& random = head.random();
  for (int i = 0; i < 420; ++i) {
    // Strands alternate between the two sides, 210 each, and root at least 0.1 from the middle,
    // which leaves the front of the face bare.
    const Vec2 root{random.range(0.1F, face::half_girth) * (i % 2 == 0 ? 1 : -1), random.range(0.17F, 0.28F)};
    head.paint(wandering(random, pixel_of(root), 90, random.range(30, 70), 1.6F, 8), thread.with_alpha(0.6F));
  }
  // Last, so that the drops lie over strands and stitches too.
  return spatter(head, skin.stain, pixel_of({0.04F, 0.14F}), {70, 90}, 70);
}

/// Filthy cloth that hangs in folds.
Painting cloth(glm::ivec2 size, Color color) {
  Painting woven{size, color};
  // Many cells across and only two down stretch the noise into long upright folds.
  const Noise folds = woven.noise(size.x / 10, 2, 2);
  // Noise of 0 darkens the cloth to 0.55, 0.5 leaves it almost as it was, and 1 lifts it to 1.4.
  woven.each([&](Vec2 at, Painting::Texel& texel) { texel.color = texel.color.scaled(0.55F + 0.85F * folds(at)); });
  return woven.mottle(0.3F).stains(color.scaled(0.5F).with_alpha(0.55F), 0.35F).speckle(0.1F);
}

Painting& bloody(Painting& painting, const Skin& skin, Vec2 centre, Vec2 radii) {
  // A coarse raggedness in proportion to the stain, then a fine one on its edge.
  const Figure soaked = ellipse(centre, radii).ragged(radii.x * 0.6F, 11).ragged(3, 4);
  painting.paint(soaked.grown(4).soft(9), skin.stain.with_alpha(0.55F))
      .paint(soaked.soft(2), skin.stain.scaled(0.8F).with_alpha(0.9F));
  Random& random = painting.random();
  for (int i = 0; i < 9; ++i) {
    const Vec2 from = centre + Vec2{random.range(-radii.x, radii.x), 0};
    // A run starts at the height of the centre, so the vertical radius is added to its length to
    // carry it 10 to 55 pixels past the soaked patch.
    painting.paint(wandering(random, from, 90, radii.y + random.range(10, 55), 3, 4), skin.stain.scaled(0.8F));
  }
  return spatter(painting, skin.stain, centre, radii * 2.6F, 90);
}

/// From the hem to the collar, with the apron's bib, its straps and his breastbone.
Painting paint_shirt(const Skin& skin) {
  Painting shirt = cloth(patch::shirt.size, skin.shirt);
  const auto lay = [&](const Figure& figure, const Painting& stuff) {
    // A copy, because the next steps erase everything outside the figure. The stuff must be as
    // large as the shirt, since it is stamped at the origin and the figure is in the shirt's
    // coordinates.
    Painting piece = stuff;
    // A soft dark rim, slightly larger than the piece, which is left showing round it as a shadow.
    shirt.paint(figure.grown(1.5F).soft(3), pitch.with_alpha(0.7F));
    shirt.stamp(piece.erase(rectangle({-9, -9}, shirt.size() + 9.0F) - figure), {0, 0});
  };
  // Painted at the size of the whole shirt so that the ribs and the opening share coordinates; the
  // middle of the chest is x = 96.
  Painting breast = bare_skin(patch::shirt, skin);
  for (const float y : {13.0F, 24.0F, 32.0F, 40.0F}) {
    breast.paint(stroke({{94, y + 2}, {84, y + 1}, {72, y - 2}}, 3).mirrored(96).soft(3),
                 skin.bruise.with_alpha(0.75F));
  }
  lay(polygon({{66, -4}, {126, -4}, {112, 26}, {96, 60}, {80, 26}}).ragged(1.5F), breast);

  Painting back = bare_skin(patch::shirt, skin);
  for (int i = 0; i < 9; ++i) {
    const float y = 30 + 8 * static_cast<float>(i);
    back.paint(stroke({{2, y}, {12, y + 1}, {24, y + 7}}, 3).mirrored(96).soft(3), skin.bruise.with_alpha(0.8F));
  }
  // Mirrored about 96, the hole at x = 0 gets a twin at 192: the back is split between the two
  // sides of the picture.
  lay(ellipse({0, 60}, {9, 30}).ragged(7).mirrored(96), back);

  const Figure bib = polygon({{76, 46}, {116, 46}, {124, 90}, {146, 116}, {146, 164}, {46, 164}, {46, 116}, {68, 90}});
  const Figure straps = stroke({{78, 48}, {72, 20}, {60, 2}}, 4).mirrored(96) | rectangle({-4, 112}, {196, 118});
  // Laid after breast and back, so the straps pass over the bare skin.
  lay(bib | straps, cloth(patch::shirt.size, skin.apron));
  return bloody(shirt, skin, {98, 62}, {11, 20});
}

Painting paint_apron(const Skin& skin) {
  Painting apron = cloth(patch::apron.size, skin.apron);
  bloody(apron, skin, {72, 52}, {20, 26});
  bloody(apron, skin, {30, 96}, {11, 14});
  for (const float x : {92.0F, 98.0F, 104.0F, 110.0F}) {
    apron.paint(wandering(apron.random(), {x, 20}, 96, 60, 4, 5), skin.stain.with_alpha(0.75F));  // a wiped hand
  }
  // The wash follows the blood and darkens it too, from y = 95 down towards the hem.
  return apron.wash([&](Vec2 at) { return lerp(skin.stain, pitch, 0.6F).with_alpha(0.8F * ramp(95, 165, at.y)); });
}

/// Sleeved to above the elbow, and dipped to above the wrist.
Painting paint_arm(const Skin& skin) {
  Painting arm = bare_skin(patch::arm, skin);
  for (const float x : {14.0F, 36.0F, 60.0F, 82.0F}) {
    // Upwards from y = 256 for 120 pixels, so the veins fade out near 136, short of the sleeve.
    arm.paint(wandering(arm.random(), {x, 256}, -90, 120, 6, 5).soft(6), skin.bruise.with_alpha(0.55F));
  }
  // The rectangle overshoots the sides and the bottom, so its ragged, soft border shows only at
  // the top, near y = 212.
  arm.paint(rectangle({-20, 212}, {120, 290}).ragged(22, 9).soft(14), skin.stain.with_alpha(0.85F));
  spatter(arm, skin.stain, {48, 200}, {60, 60}, 110);
  // Reaches 8 pixels and a soft edge beyond the 116 of the sleeve. Once the sleeve is stamped,
  // what remains is the shadow under its cuff.
  arm.paint(rectangle({-9, 0}, {110, 124}).soft(14), pitch.with_alpha(0.7F));
  return arm.stamp(cloth({patch::arm.size.x, 116}, skin.shirt), {0, 0});
}

Painting paint_leg(const Skin& skin) {
  Painting leg = cloth(patch::leg.size, lerp(skin.shirt, Color::hex(0x2C2620), 0.7F));
  Painting boot{{patch::leg.size.x, 68}, Color::hex(0x26201C)};
  boot.mottle(0.5F).scratches(Color::hex(0x5C5044, 0.5F), 14, 12);
  // The boot is 68 high and starts at 188, so it ends at 256. Blood goes on after it and falls on
  // trouser and boot alike.
  return spatter(leg.stamp(boot, {0, 188}), skin.stain, {48, 170}, {40, 80}, 60);
}

Painting paint_throat(const Skin& skin) {
  Painting throat = bare_skin(patch::throat, skin);
  const Figure hollows = stroke({{44, 90}, {38, 50}, {26, 10}}, 6) | stroke({{26, 90}, {20, 50}, {10, 10}}, 7);
  throat.paint(hollows.mirrored(48).soft(6), skin.bruise.with_alpha(0.8F));
  for (const float x : {40.0F, 47.0F, 55.0F})
    throat.paint(wandering(throat.random(), {x, 20}, 90, 76, 4, 6), skin.stain);
  // Darkest from y = 20 up and gone by 75, which also sinks the upper ends of the bloody runs into
  // shadow.
  return throat.wash([&](Vec2 at) { return skin.bruise.scaled(0.4F).with_alpha(0.85F * ramp(75, 20, at.y)); });
}

Painting paint_skin(const Skin& skin) {
  Painting hand = bare_skin(patch::hand, skin);
  hand.stains(skin.stain.with_alpha(0.85F), 0.65F).wash([&](Vec2 at) {
    return pitch.with_alpha(0.7F * ramp(60, 96, at.y));
  });
  Painting blade{patch::blade.size, Color::hex(0xF0F0F0)};
  blade.mottle(0.3F).scratches(Color::hex(0x606060, 0.6F), 30).stains(Color::hex(0x6A100C, 0.9F), 0.35F, 4);
  Painting grime{patch::grime.size, Color::hex(0xE8E8E8)};

  // Whatever no patch covers stays pitch black.
  Painting atlas{{atlas_side, atlas_side}, pitch, Edges::clipped};
  return atlas.stamp(paint_face(skin), patch::face.corner)
      .stamp(paint_shirt(skin), patch::shirt.corner)
      .stamp(paint_apron(skin), patch::apron.corner)
      .stamp(paint_arm(skin), patch::arm.corner)
      .stamp(paint_leg(skin), patch::leg.corner)
      .stamp(paint_throat(skin), patch::throat.corner)
      .stamp(hand, patch::hand.corner)
      .stamp(blade, patch::blade.corner)
      .stamp(grime.mottle(0.35F), patch::grime.corner);
}

/// A thin bright ring round a pin of a pupil, in an eye that is otherwise dark.
Painting paint_eye() {
  Painting eye{{32, 32}, Color::hex(0x1C0808), Edges::clipped};
  // Widest disc first, each later one leaving a rim of the last: a dim red halo, the bright ring,
  // then the pupil.
  return eye.paint(disc({16, 16}, 10).soft(8), Color::hex(0x70281C))
      .paint(disc({16, 16}, 6.5F).soft(2), Color::grey(0.85F))
      .paint(disc({16, 16}, 2.2F), colors::black);
}

Painting paint_glow() {
  Painting glow{{32, 32}, colors::black, Edges::clipped};
  // The light reaches zero 16 pixels from the centre, so the picture's border is black. The fourth
  // power draws it into a small core: where the ramp gives 0.5, only about 0.03 is left of the
  // peak of 0.5.
  return glow.wash([](Vec2 at) { return Color::grey(0.5F * std::pow(ramp(16, 0, distance(at, Vec2{16})), 4.0F)); });
}

const Chapter chapter{[](Cookbook& book) {
  for (const Skin& skin : {skins[0], skins[1], skins[2], rage_skin}) {
    // The skin is captured by value because the list in the loop is temporary and the recipe may
    // be run after it is gone. A skin's name becomes part of the texture's name, so it must be
    // unique and must not be eye or glow.
    add_texture(book, fmt::format("psychopath_{}", skin.name), [skin] { return paint_skin(skin); });
  }
  add_texture(book, "psychopath_eye", paint_eye);
  add_texture(book, "psychopath_glow", paint_glow);
  // The glow of eyes that have gone black: nothing to add to the light.
  add_texture(book, "black", [] { return Painting{{4, 4}, colors::black}; });
}};

}  // namespace
}  // namespace encerrado::art::psychopath
