// The interface's plates and icons, and what is laid over the player's eyes.

#include "art/bake/cookbook.h"
#include "art/bake/pictures/painting.h"
#include "engine/render/bitmap.h"

namespace encerrado::art {
namespace {

constexpr Color bone = Color::hex(0xF0E8D4);
constexpr Color soot = Color::hex(0x120E0C);
constexpr Vec2 middle{64, 64};

// Fully transparent, yet it keeps a colour. Callers pass that of their outermost paint, so that a
// filtered edge does not drag in another one.
Painting blank(glm::ivec2 size, Color ink = bone) {
  return {size, ink.with_alpha(0), Edges::clipped};
}

/// Pale with a dark halo, so that it reads on any picture.
Painting icon(const Figure& figure) {
  Painting painting = blank({128, 128}, soot);
  // Grown by 3 with a blur of 6, the halo is still solid at the figure's edge and gone 6 pixels
  // outside it. As the figure is grown, lettering will not do here.
  painting.paint(figure.grown(3).soft(6), soot.with_alpha(0.75F)).paint(figure, bone);
  return painting;
}

Figure open_hand() {
  return rectangle({38, 58}, {92, 110}, 20) | stroke({{44, 70}, {39, 30}}, 12) | stroke({{58, 64}, {57, 18}}, 12) |
         stroke({{72, 64}, {75, 22}}, 12) | stroke({{86, 72}, {92, 38}}, 11) | stroke({{46, 96}, {19, 68}}, 16, 12);
}

Figure hammer() {
  const Figure head = polygon({{30, 16}, {78, 16}, {102, 30}, {106, 44}, {80, 36}, {76, 44}, {30, 44}});
  // Drawn upright and then tilted as a whole, so that head and handle stay square to each other.
  return (head | rectangle({57, 47}, {71, 122}, 5)).turned(-35, middle);
}

Figure shears() {
  // The blade runs across the axis at x 64 and meets its mirror image near y 64. That crossing is
  // where the rivet hole goes, cut after mirroring so that it passes through both halves.
  const Figure half = stroke({{74, 84}, {38, 12}}, 13, 3) | disc({86, 98}, 15).outline(8);
  return half.mirrored(64) - disc({64, 64}, 3);
}

Figure sights() {
  // Only the last stroke is mirrored, since the call binds tighter than the bars; the two upright
  // ticks already lie on the axis.
  const Figure ticks =
      stroke({{64, 12}, {64, 44}}, 7) | stroke({{64, 84}, {64, 116}}, 7) | stroke({{12, 64}, {44, 64}}, 7).mirrored(64);
  return disc(middle, 38).outline(7) | ticks | disc(middle, 5);
}

Figure letting_go() {
  return stroke({{64, 18}, {64, 62}}, 14) | polygon({{36, 56}, {92, 56}, {64, 90}}) |
         stroke({{24, 92}, {24, 108}, {104, 108}, {104, 92}}, 8);
}

Figure standing() {
  // Head and trunk lie on the axis, so only the bracketed leg and arm are mirrored.
  return disc({64, 22}, 11) | stroke({{64, 44}, {64, 72}}, 19) |
         (stroke({{58, 72}, {53, 114}}, 10) | stroke({{54, 42}, {42, 72}}, 8)).mirrored(64);
}

Figure crouching() {
  return disc({80, 44}, 11) | stroke({{66, 60}, {46, 88}}, 19) |
         stroke({{46, 90}, {78, 88}, {62, 112}, {78, 113}}, 11) | stroke({{68, 62}, {84, 74}, {100, 70}}, 8);
}

/// In mid-stride, leaning into it.
Figure running() {
  return disc({80, 20}, 11) | stroke({{74, 40}, {60, 70}}, 19) | stroke({{60, 72}, {84, 86}, {80, 114}}, 10) |
         stroke({{56, 74}, {42, 94}, {18, 98}}, 10) | stroke({{72, 44}, {88, 60}, {102, 50}}, 8) |
         stroke({{66, 44}, {50, 58}, {36, 50}}, 8);
}

/// Arms up and knees drawn in, over the floor that he has left.
Figure jumping() {
  return disc({64, 20}, 11) | stroke({{64, 42}, {64, 66}}, 19) |
         (stroke({{58, 40}, {42, 16}}, 8) | stroke({{58, 68}, {44, 82}, {52, 98}}, 10)).mirrored(64) |
         stroke({{28, 118}, {100, 118}}, 6);
}

Figure eye() {
  // Two discs of radius 68, their centres 80 apart, overlap in a lens from y 36 to 92, about 110
  // wide, which is then outlined. The small disc cut from the pupil is a glint.
  return (disc({64, 104}, 68) & disc({64, 24}, 68)).outline(7) | (disc(middle, 18) - disc({70, 58}, 5));
}

/// Three quarters of a ring, which turns while something loads.
Figure spinner() {
  // The missing quarter is a square with one corner in the middle of the picture, which is also
  // the ring's centre, so the ring does not wobble when turned about it.
  return disc(middle, 46).outline(11) - polygon({middle, {64, 0}, {128, 0}, {128, 64}});
}

Painting plate(Color fill, Color edge) {
  const Figure shape = rectangle({2, 2}, {62, 62}, 5);
  Painting painting = blank({64, 64}, fill);
  // Shrinking by 1 before outlining keeps the line of 1.6 within the fill, from 0.2 to 1.8 inside
  // its edge.
  painting.paint(shape, fill).paint(shape.grown(-1).outline(1.6F), edge);
  return painting;
}

Painting round_plate() {
  Painting painting = blank({192, 192}, soot);
  painting.paint(disc({96, 96}, 92), soot.with_alpha(0.5F)).paint(disc({96, 96}, 90).outline(4), bone.with_alpha(0.7F));
  return painting;
}

Painting dot(float softness) {
  Painting painting = blank({128, 128}, colors::white);
  // Half the softness comes off the radius, so the fade always ends at 62, inside the picture. A
  // softness of 3 is solid up to 59; one of 62 fades all the way from the centre.
  painting.paint(disc(middle, 62 - softness / 2).soft(softness), colors::white);
  return painting;
}

/// The upper lid: solid above, with a blurred edge that arches.
Painting eyelid() {
  Painting painting = blank({256, 256}, colors::black);
  painting.wash([](Vec2 at) {
    const float off_centre = at.x / 128 - 1;
    // The edge is at y 168 in the middle and 224 at the sides. The fade takes 28 pixels either
    // way, so at the sides it ends at 252, just within the 256.
    const float edge = 168 + 56 * off_centre * off_centre;
    return colors::black.with_alpha(smooth(0.5F + (edge - at.y) / 56));
  });
  return painting;
}

void splash(Painting& painting, Vec2 centre, float radius) {
  const Color blood = Color::hex(0x6A0806, 0.85F);
  // A reference, so every draw moves the painting's own generator on and the next splash comes out
  // different.
  Random& random = painting.random();
  painting.paint(disc(centre, radius).ragged(radius * 0.45F, radius * 0.5F).soft(2), blood);
  painting.paint(stroke({centre, centre + Vec2{0, radius * random.range(2, 4)}}, radius * 0.3F, 2), blood);
  for (int drop = 0; drop < 9; ++drop) {
    const Vec2 at = centre + heading(random.range(0, 360)) * radius * random.range(1.2F, 2.6F);
    // The added 1 keeps the upper bound above 0.8 for small splashes: a radius of 5 gives 1.7.
    painting.paint(disc(at, random.range(0.8F, radius * 0.14F + 1)), blood);
  }
}

/// Red creeping in from the edges of the view.
Painting wound() {
  const Color blood = Color::hex(0x580404);
  Painting painting = blank({512, 288}, blood);
  const Vec2 half = painting.size() / 2.0F;
  // The length is 0 in the centre, 1 in the middle of a side and about 1.41 in a corner. The red
  // stays at 0.12 up to a length of about 0.42 and reaches its full 0.92 only towards the corners.
  painting.wash(
      [&](Vec2 at) { return blood.with_alpha(0.12F + 0.8F * smooth(length(at / half - 1.0F) * 1.2F - 0.5F)); });
  for (int i = 0; i < 26; ++i) {
    // In halves of the view, so the splashes follow its oblong shape. Beyond 1 the centre lies
    // outside and only part of the splash shows.
    const Vec2 way = heading(painting.random().range(0, 360)) * painting.random().range(0.75F, 1.15F);
    splash(painting, half + way * half, painting.random().range(5, 20));
  }
  return painting;
}

Painting dried_blood() {
  Painting painting = blank({256, 256}, Color::hex(0x6A0806));
  // Each entry is x, y and radius.
  for (const Vec3& spot : {Vec3{30, 24, 30}, Vec3{110, 30, 13}, Vec3{36, 120, 11}, Vec3{150, 70, 5}}) {
    splash(painting, Vec2{spot}, spot.z);
  }
  return painting;
}

const Chapter interface{[](Cookbook& book) {
  const auto add = [&](std::string_view name, std::function<Painting()> paint) {
    // The recipe owns its painter, because the lambda and the table below are gone once this
    // function returns.
    book.add("ui/" + std::string{name} + ".png",
             [paint = std::move(paint)](const std::string& path) { paint().bitmap().save_png(path); });
  };
  // Plain function pointers, which a lambda converts to only if it captures nothing.
  const std::pair<const char*, Figure (*)()> icons[] = {
      {"use", open_hand},
      {"break", hammer},
      {"cut", shears},
      {"shoot", sights},
      {"drop", letting_go},
      {"standing", standing},
      {"crouching", crouching},
      {"running", running},
      {"jumping", jumping},
      {"spinner", spinner},
      {"eye", eye},
      {"pause", [] { return rectangle({36, 28}, {56, 100}, 4).mirrored(64); }},
      {"crosshair", [] { return disc(middle, 44).outline(9); }},
      {"tick", [] { return stroke({{24, 66}, {52, 96}, {106, 30}}, 16); }},
      {"arrow", [] { return stroke({{44, 22}, {88, 64}, {44, 106}}, 15); }},
  };
  // Copies the pointer and calls it inside the recipe, so no figure is built while the book is
  // being filled.
  for (const auto& [name, figure] : icons) add(name, [figure] { return icon(figure()); });
  add("panel", [] { return plate(soot.with_alpha(0.93F), Color::hex(0x5A4634)); });
  add("button", [] { return plate(Color::hex(0x4A1612), Color::hex(0xB08A5C)); });
  add("field", [] { return plate(Color::hex(0x28201A), Color::hex(0x806850)); });
  add("round", round_plate);
  add("dot", [] { return dot(3); });
  add("glow", [] { return dot(62); });
  add("eyelid", eyelid);
  add("wound", wound);
  add("dried_blood", dried_blood);
}};

}  // namespace
}  // namespace encerrado::art
