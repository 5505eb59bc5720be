/*
 * Builds toys from balls, rods, tubes and outlines, each in the frame its caller passes in, with y
 * up. The frame is narrowed step by step: one call picks the finish, another moves and tilts, and
 * what is drawn at +x is repeated on the other side. The sitting and the hanging doll share one
 * body and differ in where its feet go. Only the rocking horse and the dolls' house also mark a
 * solid box.
 */
#include "art/furniture/toys.h"

#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

/// With its hips at the origin and its legs reaching for `feet`.
void doll_body(Modeller m, Vec3 feet) {
  constexpr std::array frocks{0xB8A8A0U, 0x884848U, 0x687890U};
  const Modeller china = m.with(finish::porcelain);
  m.with(finish::cloth.tinted(m.random().pick(frocks)))
      .lathe({{0, 0}, {0.12F, 0}, {0.05F, 0.13F}, {0.06F, 0.2F}, {0, 0.23F}}, 7);
  // The head has a tilted frame of its own, so hair, mouth and eyes lean with it.
  const Modeller head = china.at({0, 0.29F, 0}, {6, 0, 17});
  head.ball({0, 0, 0}, 0.072F);
  head.with(finish::cloth.tinted(0x38241C)).ball({0, 0.008F, -0.026F}, {0.082F, 0.08F, 0.072F}, 7);
  head.with(finish::blood).ball({0, -0.036F, 0.056F}, {0.016F, 0.008F, 0.008F}, 4);
  for (const Modeller& side : head.both_sides())
    side.with(finish::rubber.shaded(0.3F)).ball({0.027F, 0.004F, 0.055F}, 0.018F, 5);
  for (const Modeller& side : china.both_sides()) {
    side.rod({0.055F, 0.19F, 0}, {0.11F, 0.06F, 0.04F}, 0.015F, 4);
    // `feet` is the +x foot; the other leg takes its mirror image.
    side.rod({0.035F, 0.025F, 0}, feet, 0.02F, 4);
    side.with(finish::rubber).ball(feet, 0.028F, 4);
  }
}

}  // namespace

void rocking_horse(Modeller m) {
  const Modeller coat = m.with(finish::paint);
  const Modeller red = m.with(finish::paint.tinted(0x943028));
  const Modeller hair = m.with(finish::cloth.tinted(0x302824));
  coat.ball({0, 0.6F, 0}, {0.14F, 0.15F, 0.38F});
  coat.tube({{0, 0.62F, 0.24F}, {0, 0.82F, 0.36F}, {0, 0.99F, 0.4F}}, 0.11F, 6, 0.065F);
  coat.tube({{0, 1, 0.35F}, {0, 0.94F, 0.5F}, {0, 0.84F, 0.62F}}, 0.08F, 6, 0.042F);
  // The outline is flat in x and y. The turn lays its x along z, so the mane follows the neck from
  // z = 0.1 to 0.4.
  hair.turned(-90).extrude({{0.1F, 0.72F}, {0.3F, 0.76F}, {0.4F, 1.1F}, {0.27F, 1.05F}, {0.2F, 0.9F}}, 0.04F);
  hair.tube({{0, 0.66F, -0.34F}, {0, 0.64F, -0.48F}, {0, 0.32F, -0.52F}}, 0.04F, 5, 0.012F);
  red.ball({0, 0.68F, -0.02F}, {0.15F, 0.09F, 0.16F}, 7);
  for (const Modeller& side : m.both_sides()) {
    side.with(finish::paint).tube({{0.04F, 1.04F, 0.38F}, {0.055F, 1.15F, 0.37F}}, 0.024F, 4, 0.002F);
    side.with(finish::rubber).ball({0.06F, 0.98F, 0.47F}, 0.018F, 4);
    for (const float end : {-1.0F, 1.0F})
      side.with(finish::paint).tube({{0.07F, 0.56F, 0.22F * end}, {0.19F, 0.1F, 0.4F * end}}, 0.055F, 5, 0.024F);
    // The rocker is an arc whose lowest point is 1.23 - 1.2 = 0.03, the tube's own radius, so it
    // just touches the floor. At z = 0.4 it has risen to about 0.1, where the legs end.
    side.with(finish::paint.tinted(0x943028))
        .at({0.19F, 0, 0}, {0, 90, 0})
        .tube(at_depth(arc({0, 1.23F}, 1.2F, 235, 305)), 0.03F, 4);
  }
  m.solid({-0.2F, 0, -0.55F}, {0.2F, 0.75F, 0.6F});
}

void doll(Modeller m) {
  // The feet are balls of radius 0.028, so at this height they rest on y = 0.
  doll_body(m, {0.08F, 0.028F, 0.22F});
}

void hanged_doll(Modeller m, float drop) {
  m.with(finish::sacking).rod({0, 0, 0}, {0, -drop, 0}, 0.005F, 3);
  // The hips hang 0.24 below the cord's end, which puts the frock's top, at 0.23, just under it. A
  // drop of 0.5 has the hips at -0.74 and the head's middle at -0.45.
  doll_body(m.at({0, -drop - 0.24F, 0.04F}), {0.04F, -0.18F, 0.01F});
}

void teddy(Modeller m) {
  const Modeller plush = m.with(finish::cloth.tinted(0x946C40));
  plush.ball({0, 0.13F, 0}, {0.12F, 0.14F, 0.1F}, 7);
  const Modeller head = plush.at({0, 0.33F, 0.02F}, {14, 0, -14});
  head.ball({0, 0, 0}, 0.095F, 7);
  head.shaded(1.3F).ball({0, -0.025F, 0.085F}, 0.04F, 5);
  head.with(finish::rubber).ball({0.038F, 0.025F, 0.08F}, 0.014F, 4);
  for (const Modeller& side : head.both_sides()) side.ball({0.075F, 0.08F, 0}, {0.038F, 0.038F, 0.016F}, 5);
  for (const Modeller& side : plush.both_sides()) {
    side.rod({0.09F, 0.22F, 0}, {0.17F, 0.1F, 0.08F}, 0.036F, 5);
    side.rod({0.05F, 0.05F, 0.03F}, {0.13F, 0.045F, 0.2F}, 0.045F, 5);
  }
}

void building_blocks(Modeller m) {
  constexpr std::array colours{0xA04038U, 0x486890U, 0xC0A048U, 0x588058U};
  Random random = m.random();
  for (const Modeller& place : strewn(m, 7, 0.55F)) {
    // Raised by half its edge of 0.1, to stand on the floor.
    const Modeller block = place.with(finish::paint.tinted(random.pick(colours))).at({0, 0.05F, 0});
    block.box({0, 0, 0}, Vec3{0.1F});
    raised_field(lying(block.tinted(0xD8D0B8).at({0, 0.05F, 0})), {0.07F, 0.07F}, 0.004F);
  }
}

void dolls_house(Modeller m) {
  const Modeller middle = m.at({0, 0, 0.28F});
  middle.with(finish::paint.tinted(0xB89890)).extrude(symmetric({{0.42F, 0}, {0.42F, 0.72F}, {0, 1.05F}}), 0.44F);
  for (const Modeller& side : middle.both_sides()) side.beam({0.5F, 0.67F, 0}, {0, 1.07F, 0}, {0.52F, 0.03F});
  // The house is 0.44 deep about its middle, so its face is at 0.22 and this frame lies just in
  // front.
  const Modeller front = middle.at({0, 0, 0.222F});
  raised_field(front.at({0, 0.13F, 0}), {0.13F, 0.26F});
  for (const Vec2& place : {Vec2{-0.26F, 0.2F}, Vec2{0.26F, 0.2F}, Vec2{-0.26F, 0.54F}, Vec2{0.26F, 0.54F},
                            Vec2{0, 0.54F}, Vec2{0, 0.82F}}) {
    const Modeller pane = front.at({place, 0});
    // Of the six windows only the upper right one, at x = 0.26 and y = 0.54, passes both tests and
    // glows.
    pane.with(place.x > 0 && place.y > 0.5F ? finish::glow : finish::rubber).panel({0.12F, 0.15F});
    frame(pane.with(finish::paint), {0.15F, 0.18F}, 0.018F, 0.016F);
  }
  m.solid({-0.42F, 0, 0}, {0.42F, 0.9F, 0.5F});
}

}  // namespace encerrado::art
