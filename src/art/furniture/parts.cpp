/*
 * Builds the small pieces that larger furniture is put together from, placing boxes, lathed
 * profiles, rings and sheets through a Modeller. `carcass` is made from `frame` plus a back board.
 * `lying`, `row` and `strewn` add no geometry: they hand back placed Modellers for the caller to
 * build on.
 */
#include "art/furniture/parts.h"

namespace encerrado::art {

void turned_leg(Modeller m, float height, float radius) {
  m.scaled({radius, height, radius}).lathe({{0.5F, 0}, {0.95F, 0.62F}, {0.55F, 0.7F}, {1.1F, 0.78F}, {1, 1}}, 5);
}

void knob(Modeller m) {
  m.with(finish::brass).at({0, 0, 0}, {90, 0, 0}).lathe({{0.008F, 0}, {0.022F, 0.026F}, {0, 0.04F}}, 5);
}

void frame(Modeller m, Vec2 size, float border, float depth) {
  const Vec2 inner = size / 2.0F - border;
  // The sides take the full height and the ends fit between them, so the corners do not overlap.
  // At 1.35 by 0.75 with a border of 0.03, the sides are centred at 0.66 and the ends are 1.29
  // long.
  for (const Modeller& side : m.both_sides()) side.box({inner.x + border / 2, 0, 0}, {border, size.y, depth});
  for (const float end : {-1.0F, 1.0F}) m.box({0, end * (inner.y + border / 2), 0}, {inner.x * 2, border, depth});
}

void raised_field(Modeller m, Vec2 size, float height) {
  const Vec2 foot = size / 2.0F;
  // Capping the inset at half the half-size keeps the bevels from crossing on a narrow panel.
  const Vec2 top = foot - std::min({0.03F, foot.x / 2, foot.y / 2});
  const std::array<Vec2, 4> corners{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}};
  Path field;
  Vec2 last = corners.back();
  for (const Vec2& corner : corners) {
    field.emplace_back(corner * top, height);
    m.shaded(last.y + corner.y > 0 ? 1.1F : 0.6F)
        .face({{last * foot, 0}, {corner * foot, 0}, field.back(), {last * top, height}});
    last = corner;
  }
  m.face(field);
}

void carcass(Modeller m, Vec3 size, float board) {
  frame(m.at({0, size.y / 2, size.z / 2}), size, board, size.z);
  m.shaded(0.6F).block({board - size.x / 2, board, 0}, {size.x / 2 - board, size.y - board, 0.02F});
}

void chain(Modeller m, float length) {
  constexpr float link = 0.085F;
  // The last link may hang past `length`: 0.2 gives three links, 0.255 in all. Zero gives none.
  for (int i = 0; static_cast<float>(i) * link < length; ++i) {
    const Vec3 centre{0, -link * (static_cast<float>(i) + 0.5F), 0};
    m.with(finish::iron).at(centre, {90, i % 2 * 90, 0}).scaled({1, 1, 2.4F}).ring(0.026F, 0.007F, 4, 3);
  }
}

void drape(Modeller m, int columns, int rows, const std::function<Vec3(float, float)>& point_at) {
  constexpr Vec3 thickness{0.003F};
  m.sheet(columns, rows, point_at);
  // Running u backwards makes this sheet face the other way. `point_at` is called for both sheets,
  // so it must answer alike each time.
  m.sheet(columns, rows, [&](float u, float v) { return point_at(1 - u, v) - thickness; });
}

Modeller lying(const Modeller& m) {
  return m.at({0, 0, 0}, {-90, 0, 0});
}

std::vector<Modeller> row(const Modeller& m, int count, float width) {
  std::vector<Modeller> places;
  for (int i = 0; i < count; ++i) {
    // A single place goes in the middle, which also avoids dividing by zero.
    const float share = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5F;
    places.push_back(m.at({(share - 0.5F) * width, 0, 0}));
  }
  return places;
}

std::vector<Modeller> strewn(const Modeller& m, int count, float radius) {
  Random random = m.random();
  std::vector<Modeller> places;
  for (int i = 0; i < count; ++i) {
    const float lift = 0.001F * static_cast<float>(i);  // so that flat things do not flicker through each other
    places.push_back(m.at(horizontal(random.inside_sphere(radius)) + Vec3{0, lift, 0}, {0, random.range(0, 360), 0}));
  }
  return places;
}

}  // namespace encerrado::art
