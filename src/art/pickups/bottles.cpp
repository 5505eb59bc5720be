/*
 * Models four bottles from a table of measurements, so that one routine draws them all. Each row
 * holds a lathe profile with its finishes and label, and the drawing code takes the stopper's
 * place, the neck and the solid box from fixed positions in that profile. A new row must therefore
 * keep the same order of points: the third at the widest radius, the third from last at the neck,
 * the last at the top.
 */
#include "art/pickups/bottles.h"

#include <array>

namespace encerrado::art {
namespace {

struct BottleShape {
  Outline profile;
  Finish glass;
  /// The label's band, as heights up the body, and the radius that it wraps.
  Vec2 label;
  // Each row sets this 0.0015 beyond the body's widest radius, so that the paper stands clear of
  // the glass.
  float label_radius;
  std::uint32_t label_tint;
  Finish stopper;
};

const std::array<BottleShape, 4>& shapes() {
  static const std::array<BottleShape, 4> all{{
      {.profile = {{0, 0.004F},
                   {0.036F, 0},
                   {0.037F, 0.2F},
                   {0.03F, 0.24F},
                   {0.013F, 0.27F},
                   {0.012F, 0.32F},
                   {0.015F, 0.322F},
                   {0.015F, 0.335F},
                   {0, 0.335F}},
       .glass = finish::bottle_glass,
       .label = {0.06F, 0.14F},
       .label_radius = 0.0385F,
       .label_tint = 0xD8C8A0,
       .stopper = finish::cloth.tinted(0x6A2020)},
      {.profile = {{0, 0.003F},
                   {0.034F, 0},
                   {0.035F, 0.17F},
                   {0.033F, 0.19F},
                   {0.014F, 0.23F},
                   {0.011F, 0.29F},
                   {0.013F, 0.3F},
                   {0, 0.3F}},
       .glass = finish::porcelain.tinted(0xA8C4C8),
       .label = {0.05F, 0.12F},
       .label_radius = 0.0365F,
       .label_tint = 0xC02A1E,
       .stopper = finish::steel},
      {.profile = {{0, 0.003F},
                   {0.031F, 0},
                   {0.032F, 0.13F},
                   {0.026F, 0.16F},
                   {0.012F, 0.19F},
                   {0.011F, 0.225F},
                   {0.013F, 0.23F},
                   {0, 0.23F}},
       .glass = finish::porcelain.tinted(0x6A3C14),
       .label = {0.045F, 0.1F},
       .label_radius = 0.0335F,
       .label_tint = 0xE8D8A8,
       .stopper = finish::brass.shaded(0.8F)},
      {.profile = {{0, 0.002F},
                   {0.04F, 0},
                   {0.045F, 0.03F},
                   {0.045F, 0.1F},
                   {0.03F, 0.125F},
                   {0.018F, 0.13F},
                   {0.018F, 0.15F},
                   {0, 0.15F}},
       .glass = finish::porcelain.tinted(0x284C88),
       .label = {0.04F, 0.085F},
       .label_radius = 0.0465F,
       .label_tint = 0xF0ECDC,
       .stopper = finish::wood.tinted(0xB08858)},
  }};
  return all;
}

}  // namespace

void bottle(Modeller m, int kind) {
  // The kind is the row's index, 0 to 3; for anything else, a negative one included, at() throws
  // std::out_of_range.
  const BottleShape& shape = shapes().at(static_cast<std::size_t>(kind));
  m.with(shape.glass).lathe(shape.profile, 10);
  const float top = shape.profile.back().y;
  const float neck = shape.profile[shape.profile.size() - 3].x;
  // The stopper starts 0.012 below the top and shows 0.006 above it: for kind 0, from 0.323 to
  // 0.341 at radius 0.017.
  m.with(shape.stopper).at({0, top - 0.012F, 0}).cylinder(neck + 0.002F, 0.018F, 8);
  m.with(finish::paper.tinted(shape.label_tint))
      .lathe({{shape.label_radius, shape.label.x}, {shape.label_radius, shape.label.y}}, 10);
  const float body = shape.profile[2].x;
  m.solid({-body, 0, -body}, {body, top, body});
}

}  // namespace encerrado::art
