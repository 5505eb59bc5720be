/*
 * Builds pictures, clocks, trophies, instruments and other things to fill a room, with help from
 * parts, a coat from clutter and a skull from horrors. What hangs on a wall is laid out about the
 * origin and comes out along +z; what stands or lies starts at y = 0. The large standing pieces,
 * the cello apart, end with a solid box simpler than their outline. Sizes are mostly fixed numbers
 * that depend on each other, so a part that moves usually takes its neighbours along.
 */
#include "art/furniture/ornaments.h"

#include "art/furniture/clutter.h"
#include "art/furniture/horrors.h"
#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

/// The body of a stringed instrument, one unit high.
Outline waisted() {
  // Lists one half from bottom to top, and symmetric mirrors it in x: 0.31 makes the widest part
  // 0.62 across.
  return symmetric({{0.12F, 0},
                    {0.27F, 0.08F},
                    {0.31F, 0.25F},
                    {0.26F, 0.42F},
                    {0.16F, 0.48F},
                    {0.16F, 0.62F},
                    {0.24F, 0.68F},
                    {0.25F, 0.82F},
                    {0.17F, 0.96F},
                    {0.05F, 1}});
}

}  // namespace

void framed(Modeller m, std::string_view texture, Vec2 size) {
  // Picture and frames are all drawn from `hung`, so they share one slight tilt.
  const Modeller hung = m.at({0, 0, 0.025F}, {0, 0, m.random().range(-4, 4)});
  const float border = 0.03F + size.x * 0.05F;
  hung.with(picture(texture)).panel(size);
  // The border is added on both sides, so the frame's inner edge meets the picture's. A picture 1
  // wide gets a border of 0.08.
  frame(hung, size + border * 2, border, 0.04F);
  // A narrow, deeper moulding over the outer edge of the first frame, from 0.8 to 1.2 borders away
  // from the picture.
  frame(hung.shaded(0.6F), size + border * 2.4F, border * 0.4F, 0.07F);
}

void rug(Modeller m, std::string_view texture, Vec2 size) {
  // Lifted by 0.004 so that it does not share a plane with the floor.
  lying(m.with(picture(texture)).at({0, 0.004F, 0})).panel(size);
}

void grandfather_clock(Modeller m) {
  m.block({-0.3F, 0, 0.03F}, {0.3F, 0.55F, 0.42F}, 0.02F);
  raised_field(m.at({0, 0.28F, 0.42F}), {0.42F, 0.38F});
  // Plinth, case and hood meet at 0.55 and 1.65, so a change to one height moves everything above
  // it.
  carcass(m.at({0, 0.55F, 0.05F}), {0.46F, 1.1F, 0.32F}, 0.07F);
  m.block({-0.31F, 1.65F, 0.03F}, {0.31F, 2.22F, 0.42F}, 0.02F);
  m.at({0, 2.2F, 0.23F})
      .extrude(symmetric({{0.35F, 0}, {0.35F, 0.06F}, {0.2F, 0.1F}, {0.08F, 0.22F}, {0.05F, 0.13F}, {0, 0.13F}}),
               0.44F);
  for (const Modeller& side : m.both_sides()) turned_leg(side.at({0.27F, 1.67F, 0.44F}), 0.53F, 0.026F);
  mark(m.at({0, 1.94F, 0.42F}), "clock_face", {0.46F, 0.46F});

  // Held 4 degrees off plumb, as if in mid-swing. The bob's edge comes to about 0.056 + 0.09 =
  // 0.146 from the middle, within the case's half width of 0.23.
  const Modeller pendulum = m.with(finish::brass).at({0, 1.6F, 0.27F}, {0, 0, 4});
  pendulum.rod({0, 0, 0}, {0, -0.75F, 0}, 0.008F, 4);
  pendulum.ball({0, -0.8F, 0}, {0.09F, 0.09F, 0.02F});
  m.solid({-0.3F, 0, 0}, {0.3F, 2.3F, 0.42F});
}

void coat_stand(Modeller m) {
  m.lathe({{0.22F, 0}, {0.2F, 0.04F}, {0.035F, 0.1F}, {0.022F, 1.8F}, {0.04F, 1.88F}, {0, 1.94F}}, 6);
  for (const Modeller& hook : m.around(4)) hook.tube({{0, 1.6F, 0}, {0, 1.62F, 0.14F}, {0, 1.76F, 0.2F}}, 0.012F, 4);
  coat(m.at({0, 1.66F, 0.04F}));
  // The hat sits over the hook that points to +z, tipped forward by 18 degrees.
  m.with(finish::cloth.tinted(0x383430))
      .at({0, 1.72F, 0.13F}, {18, 0, 0})
      .lathe({{0, 0}, {0.19F, 0}, {0.1F, 0.02F}, {0.09F, 0.12F}, {0, 0.14F}}, 8);
  m.solid({-0.18F, 0, -0.18F}, {0.18F, 1.8F, 0.18F});
}

void antlers(Modeller m) {
  m.at({0, 0, 0.02F})
      .extrude(symmetric({{0, -0.3F}, {0.17F, -0.14F}, {0.2F, 0.16F}, {0.08F, 0.2F}, {0, 0.26F}}), 0.04F);
  const Modeller skull = m.with(finish::bone);
  // The turn of 140 degrees points the profile's y down and away from the plaque, so the nose ends
  // about 0.34 out from the wall.
  skull.at({0, 0.12F, 0.06F}, {140, 0, 0})
      .lathe({{0, 0}, {0.09F, 0.05F}, {0.1F, 0.15F}, {0.05F, 0.27F}, {0.035F, 0.42F}, {0, 0.44F}}, 6);
  for (const Modeller& side : skull.both_sides()) {
    side.with(finish::rubber).ball({0.068F, 0.03F, 0.195F}, 0.032F, 5);
    const Path beam =
        spline({{0.05F, 0.1F, 0.12F}, {0.26F, 0.24F, 0.16F}, {0.42F, 0.46F, 0.2F}, {0.33F, 0.7F, 0.3F}}, 2);
    side.shaded(0.75F).tube(beam, 0.024F, 4, 0.005F);
    // These count points of the smoothed path and not the four given above, so the tines stay on
    // the beam when its shape changes. The path has to keep at least five points.
    for (const int fork : {1, 2, 4})
      side.shaded(0.75F).tube({beam[fork], beam[fork] + Vec3{-0.05F, 0.17F, 0.13F}}, 0.015F, 4, 0.002F);
  }
}

void bearskin(Modeller m) {
  const Modeller fur = m.with(finish::grass.tinted(0xD08C70));
  // Laid flat by the turn, with the outline's y along +z: the neck ends at 0.9, and the head is
  // set on there.
  fur.at({0, 0.012F, 0}, {90, 0, 0})
      .extrude(symmetric({{0, -1},
                          {0.25F, -0.82F},
                          {0.7F, -1.12F},
                          {0.9F, -0.92F},
                          {0.56F, -0.45F},
                          {0.54F, 0.2F},
                          {1, 0.55F},
                          {0.88F, 0.8F},
                          {0.36F, 0.62F},
                          {0.17F, 0.9F}}),
               0.02F);
  fur.ball({0, 0.13F, 0.98F}, {0.19F, 0.15F, 0.2F});
  fur.ball({0, 0.12F, 1.18F}, {0.09F, 0.065F, 0.14F}, 6);
  m.with(finish::rubber).ball({0, 0.14F, 1.31F}, 0.03F, 5);
  for (const Modeller& side : fur.both_sides()) {
    side.ball({0.14F, 0.26F, 0.92F}, {0.05F, 0.055F, 0.02F}, 5);
    side.with(finish::bone).ball({0.08F, 0.2F, 1.125F}, 0.017F, 4);
    side.with(finish::bone).tube({{0.045F, 0.09F, 1.26F}, {0.045F, 0.02F, 1.27F}}, 0.012F, 3, 0.001F);
  }
}

void globe(Modeller m) {
  for (const Modeller& leg : m.around(3))
    leg.tube({{0, 0, 0.32F}, {0, 0.3F, 0.1F}, {0, 0.55F, 0.24F}, {0, 0.9F, 0.35F}}, 0.022F, 4);
  m.at({0, 0.9F, 0}).scaled({1, 0.5F, 1}).ring(0.35F, 0.035F, 12, 4);
  // Ball and brass ring share this tilt, close to that of the Earth's axis. The ring's 0.315
  // leaves room around the ball's 0.29 and still fits within the stand.
  const Modeller tilted = m.at({0, 0.92F, 0}, {0, 0, 23});
  tilted.with(picture("map")).ball({0, 0, 0}, 0.29F, 12);
  tilted.with(finish::brass).at({0, 0, 0}, {90, 0, 0}).ring(0.315F, 0.01F, 12, 3);
  m.solid({-0.3F, 0, -0.3F}, {0.3F, 1.2F, 0.3F});
}

void gramophone(Modeller m) {
  m.with(finish::mahogany).box({0, 0.07F, 0}, {0.36F, 0.14F, 0.36F}, 0.015F);
  m.with(finish::rubber).at({0, 0.14F, 0}).cylinder(0.15F, 0.012F, 10);
  const Modeller brass = m.with(finish::brass);
  brass.tube({{0.05F, 0.17F, 0.05F}, {0, 0.2F, -0.18F}, {0, 0.33F, -0.22F}, {0, 0.42F, -0.14F}}, 0.012F, 5, 0.03F);
  // The horn starts where the tube ends and with the same radius, 0.03. Its profile flares to 0.27
  // and then doubles back to the axis, which gives the mouth an inside.
  brass.at({0, 0.42F, -0.14F}, {58, 0, 0})
      .lathe({{0.03F, 0}, {0.07F, 0.2F}, {0.14F, 0.34F}, {0.27F, 0.42F}, {0.13F, 0.35F}, {0, 0.1F}}, 10);
}

void telephone(Modeller m) {
  const Modeller black = m.with(finish::rubber);
  black.lathe({{0.13F, 0}, {0.125F, 0.03F}, {0.06F, 0.12F}, {0, 0.12F}}, 4);
  // With four sides the body has a flat front, which at this height is about 0.065 out and leans
  // back by 27 degrees. The dial lies just in front of it, so a change to the profile needs new
  // numbers here.
  mark(m.at({0, 0.075F, 0.066F}, {-27, 0, 0}), "dial", {0.09F, 0.09F});
  black.tube({{-0.1F, 0.14F, 0}, {0, 0.165F, 0}, {0.1F, 0.14F, 0}}, 0.016F, 5);
  for (const Modeller& end : row(black, 2, 0.21F)) end.ball({0, 0.125F, 0}, 0.035F, 5);
}

void typewriter(Modeller m) {
  const Modeller iron = m.with(finish::iron.shaded(0.6F));
  // A side view, turned so that its x becomes the depth, with the front at 0.2, and extruded to
  // the full width.
  iron.turned(-90).extrude({{-0.16F, 0}, {0.2F, 0}, {0.2F, 0.025F}, {0.02F, 0.09F}, {0, 0.16F}, {-0.16F, 0.16F}},
                           0.34F);
  iron.rod({-0.23F, 0.18F, -0.1F}, {0.23F, 0.18F, -0.1F}, 0.028F);
  for (const float tier : {0.0F, 1.0F, 2.0F}) {
    // Each row is 0.018 higher and 0.05 further back, the same slope as the body beneath, so all
    // three float equally far above it.
    for (const Modeller& key :
         row(m.with(finish::bone).at({0, 0.05F + tier * 0.018F, 0.17F - tier * 0.05F}), 8, 0.27F)) {
      lying(key).panel({0.022F, 0.022F});
    }
  }
  m.with(picture("letter")).at({0, 0.3F, -0.14F}, {-15, 0, 0}).panel({0.22F, 0.24F});
}

void television(Modeller m) {
  constexpr Finish snow{.texture = "snow", .metres = 0, .look = Finish::Look::glowing};
  for (const Modeller& leg : m.corners(0.3F, 0.17F)) leg.tube({{0.06F, 0, 0.05F}, {0, 0.42F, 0}}, 0.012F, 5, 0.028F);
  m.box({0, 0.72F, 0}, {0.84F, 0.62F, 0.5F}, 0.03F);
  // 0.005 in front of the cabinet, and slightly larger than the frame's opening so that no gap
  // shows. It is off centre to leave room for the knobs.
  m.with(snow).at({0.09F, 0.73F, 0.255F}).panel({0.54F, 0.44F});
  frame(m.with(finish::iron).at({0.09F, 0.73F, 0.25F}), {0.59F, 0.49F}, 0.03F, 0.03F);
  for (const float y : {0.72F, 0.86F}) knob(m.at({-0.3F, y, 0.25F}).scaled(1.4F));
  for (const Modeller& side : m.with(finish::steel).both_sides())
    side.rod({0, 1.03F, -0.1F}, {0.28F, 1.5F, -0.15F}, 0.005F, 3);
  m.at({0, 0.75F, 0.7F}).lamp({.color = Color::hex(0xA8C4F0), .intensity = 0.5F, .range = 5, .softness = 0.25F});
  m.solid({-0.42F, 0, -0.25F}, {0.42F, 1.03F, 0.25F});
}

void cello(Modeller m) {
  // Leans back by 13 degrees so that the head comes near z = 0. The spike below, 0.12 * 0.85 long,
  // just reaches the floor from a height of 0.1; a new scale or lean has to keep that.
  const Modeller body = m.with(finish::wood.tinted(0xB85C28)).at({0, 0.1F, 0.42F}, {-13, 0, 0}).scaled(0.85F);
  body.extrude(waisted(), 0.2F);
  body.ball({0, 1.66F, 0.06F}, {0.03F, 0.06F, 0.05F}, 6);
  const Modeller ebony = body.with(finish::rubber);
  ebony.beam({0, 0.6F, 0.13F}, {0, 1.62F, 0.08F}, {0.055F, 0.04F});
  ebony.at({0, 0, 0.11F}).extrude({{0, 0.04F}, {0.045F, 0.3F}, {-0.045F, 0.3F}}, 0.02F);
  ebony.rod({0, -0.12F, 0}, {0, 0, 0}, 0.008F, 3);
  for (const Modeller& side : ebony.both_sides()) {
    side.tube({{0.14F, 0.32F, 0.1F}, {0.1F, 0.36F, 0.1F}, {0.09F, 0.55F, 0.1F}, {0.06F, 0.59F, 0.1F}}, 0.009F, 3);
    side.with(finish::steel).tube({{0.015F, 0.3F, 0.12F}, {0.02F, 0.44F, 0.18F}, {0.01F, 1.58F, 0.105F}}, 0.004F, 3);
  }
}

void harp(Modeller m) {
  const Modeller gilt = m.with(finish::brass.shaded(0.8F));
  gilt.box({0, 0.06F, 0}, {0.5F, 0.12F, 0.36F}, 0.03F);
  // A lean of 4 degrees brings the column's top to about x = -0.3, where the neck begins.
  gilt.at({-0.18F, 0.1F, 0}, {0, 0, 4})
      .lathe({{0.06F, 0}, {0.035F, 0.15F}, {0.035F, 1.5F}, {0.08F, 1.62F}, {0.05F, 1.72F}, {0, 1.72F}}, 6);
  const Vec3 foot{0.02F, 0.14F, 0};
  const Path neck = spline({{-0.28F, 1.7F, 0}, {0, 1.7F, 0}, {0.3F, 1.42F, 0}, {0.55F, 1.42F, 0}, {0.72F, 1.45F, 0}});
  gilt.tube(neck, 0.045F, 5);
  m.with(finish::mahogany).tube({foot, neck.back()}, 0.12F, 6, 0.045F);
  // The first and last points are left out, as the neck meets the column at one and the soundbox
  // at the other. Writing it as i + 1 avoids subtracting from an unsigned size.
  for (std::size_t i = 1; i + 1 < neck.size(); ++i) {
    // The neck's x sets how far up the soundbox a string ends: x = 0.3 gives 0.55 / 0.97 = 0.57 of
    // the way. Low strings therefore end near the foot, and the strings shorten towards the far
    // end.
    m.with(finish::bone).rod(neck[i], lerp(foot, neck.back(), inverse_lerp(-0.25F, 0.72F, neck[i].x)), 0.004F, 3);
  }
  m.solid({-0.28F, 0, -0.18F}, {0.5F, 1.7F, 0.18F});
}

void dress_form(Modeller m) {
  m.lathe({{0.2F, 0}, {0.03F, 0.08F}, {0.02F, 1.56F}, {0.04F, 1.6F}, {0, 1.64F}}, 6);
  const Modeller gown = m.with(finish::cloth).scaled({1, 1, 0.7F});
  gown.lathe({{0.16F, 0.98F}, {0.125F, 1.1F}, {0.19F, 1.3F}, {0.21F, 1.43F}, {0.06F, 1.5F}, {0.05F, 1.56F}}, 8);
  gown.sheet(16, 2, [](float u, float v) {
    // With 16 columns the cosine alternates between 1 and -1, so the hem goes in and out between
    // 0.47 and 0.37. Squaring v keeps the skirt wide and draws it in near the waist.
    const float radius = lerp(0.42F + 0.05F * std::cos(u * 16 * pi), 0.15F, v * v);
    // Both waves go round a whole number of times, so the edges at u = 0 and u = 1 meet. The top
    // at 1.02 overlaps the bodice, which starts at 0.98.
    return Vec3{std::cos(u * 2 * pi) * radius, lerp(0.2F + 0.08F * std::sin(u * 10 * pi), 1.02F, v),
                std::sin(u * 2 * pi) * radius};
  });
  m.solid({-0.25F, 0, -0.2F}, {0.25F, 1.5F, 0.2F});
}

void birdcage(Modeller m) {
  const Modeller wire = m.with(finish::brass.shaded(0.7F));
  wire.cylinder(0.19F, 0.04F, 10);
  wire.at({0, 0.34F, 0}).ring(0.18F, 0.006F, 10, 3);
  for (const Modeller& bar : wire.around(10))
    bar.tube({{0.18F, 0, 0}, {0.18F, 0.36F, 0}, {0.12F, 0.48F, 0}, {0, 0.53F, 0}}, 0.005F, 3);
  // Stands on the base, which is 0.04 thick, and at 0.8 of its size stays clear of the bars.
  skull(m.at({0, 0.04F, 0}).scaled(0.8F));
}

void vase(Modeller m) {
  // The profile turns back in from the lip to 0.3 on the axis, the height at which the stalks
  // start.
  m.with(finish::porcelain.tinted(0x8898B0))
      .lathe({{0.05F, 0}, {0.1F, 0.14F}, {0.04F, 0.28F}, {0.065F, 0.33F}, {0, 0.3F}}, 7);
  Random random = m.random();
  for (const Modeller& stalk : m.with(finish::sacking.shaded(0.5F)).around(5)) {
    // Drawn once for each stalk and used for both stem and head, so the head stays at the drooping
    // tip.
    const float top = random.range(0.5F, 0.72F);
    stalk.tube({{0, 0.3F, 0}, {0.07F, top, 0}, {0.16F, top + 0.02F, 0}, {0.2F, top - 0.07F, 0}}, 0.005F, 3);
    stalk.tinted(0x582424).ball({0.2F, top - 0.09F, 0}, 0.028F, 4);
  }
}

void crucifix(Modeller m) {
  m.box({0, 0, 0.015F}, {0.05F, 0.55F, 0.03F});
  // Set 0.003 further forward than the upright, so that their faces do not coincide where they
  // cross.
  m.box({0, 0.11F, 0.018F}, {0.32F, 0.05F, 0.03F});
}

}  // namespace encerrado::art
