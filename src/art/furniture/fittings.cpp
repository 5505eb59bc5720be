/*
 * Builds hearths, plumbing and machines, with the lights and solids that belong to them. Small
 * helpers for such parts as taps, bowls, grates and valve wheels are drawn at a modeller that the
 * larger functions have already placed, scaled or given a finish. Solids are plain boxes or hulls
 * around the main bulk and do not follow the details. The fan is in two parts, since its blades
 * turn: grille and blades are drawn separately and meet through fan_axle.
 */
#include "art/furniture/fittings.h"

#include "art/furniture/parts.h"

namespace encerrado::art {
namespace {

constexpr Color firelight = Color::hex(0xFF6C28);
constexpr Finish embers{.texture = "embers", .metres = 0.6F, .look = Finish::Look::glowing};

void tap(Modeller m) {
  const Modeller brass = m.with(finish::brass.shaded(0.8F));
  brass.tube({{0, 0, 0}, {0, 0.1F, 0}, {0, 0.12F, 0.08F}, {0, 0.07F, 0.12F}}, 0.014F, 5);
  for (const float yaw : {45.0F, 135.0F})
    brass.at({0, 0.14F, 0}, {0, yaw, 0}).rod({-0.04F, 0, 0}, {0.04F, 0, 0}, 0.008F, 3);
}

/// Of radius 1, with `share` of its height of 1 filled.
void bowl(Modeller m, float share, const Finish& contents) {
  // Drawn at unit size and stretched by the caller's scale. The profile climbs the outside, goes
  // over the rim and comes down the inside as far as the surface of the contents. Below a height
  // of about 0.29 the outer wall is narrower than the 0.82 of the contents, so a smaller share
  // would push them out through the side.
  m.lathe(
      {{0, 0}, {0.7F, 0.04F}, {0.9F, 0.45F}, {0.96F, 0.92F}, {1.04F, 0.95F}, {1, 1.02F}, {0.9F, 0.98F}, {0.8F, share}},
      12);
  m.with(contents).lathe({{0.82F, share}, {0, share}}, 12);
}

void oven_door(Modeller m, Vec2 size) {
  raised_field(m, size, 0.025F);
  m.with(finish::steel).rod({-size.x * 0.3F, size.y * 0.3F, 0.05F}, {size.x * 0.3F, size.y * 0.3F, 0.05F}, 0.012F, 4);
}

void fire_grate(Modeller m, Vec2 size) {
  m.with(embers).at({0, 0, 0.01F}).panel(size, {0, 0}, size * 2.0F);
  frame(m, size + 0.1F, 0.05F, 0.06F);
  // The count loses its fraction: a grate 0.34 wide gets 3 bars and one 0.58 wide gets 6, with the
  // end bars 0.06 in from its sides. A width under 0.09 would give none.
  for (const Modeller& bar : row(m, static_cast<int>(size.x / 0.09F), size.x - 0.12F))
    bar.box({0, 0, 0.02F}, {0.03F, size.y, 0.02F});
}

void valve_wheel(Modeller m) {
  const Modeller wheel = m.with(finish::paint.tinted(0x983024)).at({0, 0, 0.12F}, {90, 0, 0});
  wheel.ring(0.11F, 0.014F, 8, 3);
  for (const Modeller& spoke : wheel.around(3)) spoke.rod({0, -0.1F, 0}, {0.11F, 0, 0}, 0.01F, 3);
}

void hanging_tool(Modeller m, const Outline& blade, float grip_length) {
  m.with(finish::steel.shaded(0.7F)).extrude(blade, 0.014F);
  m.with(finish::wood).rod({0, 0, 0.005F}, {0, grip_length, 0.005F}, 0.018F, 5);
}

}  // namespace

void fireplace(Modeller m) {
  const Modeller brick = m.with(finish::brick);
  const Modeller marble = m.with(finish::plaster.shaded(0.75F));
  brick.block({-0.95F, 0.95F, 0}, {0.95F, 3, 0.42F});
  brick.shaded(0.3F).block({-0.6F, 0, 0}, {0.6F, 0.95F, 0.06F});
  for (const Modeller& side : m.both_sides()) {
    side.with(finish::brick).block({0.55F, 0, 0}, {0.95F, 0.95F, 0.42F});
    side.with(finish::plaster.shaded(0.75F)).block({0.68F, 0, 0.42F}, {0.94F, 1.1F, 0.52F}, 0.02F);
  }
  // Measured down from mantel_height, as the shelf is, so that both move with the solid and the
  // spot when it changes. The lower edge is fixed at 1.08, so mantel_height has to stay above
  // 1.15.
  marble.block({-0.96F, 1.08F, 0.42F}, {0.96F, mantel_height - 0.07F, 0.53F});
  marble.block({-1.08F, mantel_height - 0.07F, 0.3F}, {1.08F, mantel_height, 0.68F}, 0.02F);
  m.with(finish::flagstones).block({-1.05F, 0, 0}, {1.05F, 0.04F, 0.95F});

  m.with(embers).ball({0, 0.04F, 0.3F}, {0.42F, 0.14F, 0.22F}, 7);
  const Modeller charred = m.with(finish::wood.tinted(0x282018));
  charred.rod({-0.38F, 0.14F, 0.42F}, {0.3F, 0.24F, 0.3F}, 0.06F);
  charred.rod({0.38F, 0.13F, 0.44F}, {-0.15F, 0.33F, 0.2F}, 0.05F);
  m.at({0, 0.45F, 0.62F}).lamp({.color = firelight, .intensity = 1, .range = 7, .softness = 0.25F});
  m.solid({-0.96F, 0, 0}, {0.96F, 3, 0.43F});
  // This second box closes the opening as well, so that nothing can walk into the fire. It stops
  // at the mantel, above which only the shallower chimney breast is in the way.
  m.solid({-1.05F, 0, 0}, {1.05F, mantel_height, 0.66F});
  m.spot("mantelpiece", {0.35F, mantel_height, 0.57F});
}

void cooking_range(Modeller m) {
  const Modeller iron = m.with(finish::iron);
  iron.block({-0.7F, 0.14F, 0.05F}, {0.7F, 0.86F, 0.72F}, 0.02F);
  iron.shaded(0.7F).block({-0.75F, 0.86F, 0.02F}, {0.75F, 0.92F, 0.77F}, 0.015F);
  for (const Modeller& foot : iron.at({0, 0, 0.38F}).corners(0.62F, 0.27F)) turned_leg(foot, 0.15F, 0.05F);
  oven_door(iron.at({-0.28F, 0.5F, 0.72F}), {0.68F, 0.54F});
  oven_door(iron.at({0.38F, 0.3F, 0.72F}), {0.42F, 0.18F});
  fire_grate(iron.at({0.38F, 0.61F, 0.72F}), {0.34F, 0.2F});
  for (const Modeller& hob : row(iron.at({0, 0.92F, 0.45F}), 3, 0.9F)) hob.cylinder(0.15F, 0.012F);
  iron.at({0, 0.92F, 0.05F}).extrude(symmetric({{0.72F, 0}, {0.72F, 0.25F}, {0.3F, 0.42F}}), 0.03F);
  pipe(iron, {{0, 0.92F, 0.18F}, {0, 2.4F, 0.18F}, {0, 2.6F, 0.1F}, {0, 2.65F, -0.1F}}, 0.085F);
  m.at({0.38F, 0.6F, 1}).lamp({.color = firelight, .intensity = 0.3F, .range = 4});
  m.solid({-0.75F, 0, 0}, {0.75F, 0.92F, 0.77F});
}

void icebox(Modeller m) {
  const Modeller enamel = m.with(finish::paint.tinted(0xD0D8C8));
  enamel.block({-0.4F, 0.08F, 0.05F}, {0.4F, 1.75F, 0.66F}, 0.06F);
  enamel.block({-0.38F, 0.3F, 0.64F}, {0.38F, 1.22F, 0.73F}, 0.035F);
  enamel.block({-0.38F, 1.24F, 0.64F}, {0.38F, 1.7F, 0.73F}, 0.035F);
  m.with(finish::iron).block({-0.35F, 0, 0.1F}, {0.35F, 0.26F, 0.67F});
  for (const float y : {0.9F, 1.3F})
    m.with(finish::steel).tube({{0.29F, y, 0.72F}, {0.29F, y + 0.03F, 0.79F}, {0.29F, y + 0.24F, 0.78F}}, 0.016F, 4);
  m.with(decal("handprints")).at({0, 0.9F, 0.735F}).panel({0.6F, 0.6F});
  m.solid({-0.4F, 0, 0}, {0.4F, 1.75F, 0.73F});
}

void bathtub(Modeller m) {
  // The scale puts the rim at 0.12 + 1.02 * 0.56 = 0.69 and the blood at 0.12 + 0.72 * 0.56 =
  // 0.52. The arm below starts under that surface, at 0.48, and bends over the rim, so a change of
  // scale or share has to be carried to it.
  bowl(m.with(finish::porcelain).at({0, 0.12F, 0}).scaled({0.98F, 0.56F, 0.44F}), 0.72F, finish::blood);
  for (const Modeller& foot : m.with(finish::brass.shaded(0.6F)).corners(0.52F, 0.2F)) {
    foot.tube({{0, 0.22F, 0}, {0.07F, 0.1F, 0.06F}, {0.06F, 0, 0.05F}}, 0.05F, 5, 0.028F);
  }
  for (const Modeller& place : row(m.at({-0.9F, 0.68F, 0}, {0, 90, 0}), 2, 0.16F)) tap(place);
  const Modeller arm = m.with(finish::porcelain.tinted(0xA8A090));
  arm.tube({{0.2F, 0.48F, 0.1F}, {0.26F, 0.72F, 0.36F}, {0.3F, 0.68F, 0.5F}, {0.33F, 0.42F, 0.53F}}, 0.048F, 6, 0.028F);
  for (const Modeller& finger : row(arm.at({0.335F, 0.43F, 0.53F}), 4, 0.055F))
    finger.tube({{0, 0, 0}, {0, -0.09F, 0.015F}, {0, -0.16F, -0.01F}}, 0.013F, 4, 0.008F);
  m.solid({-0.95F, 0, -0.42F}, {0.95F, 0.55F, 0.42F});
}

void lavatory(Modeller m) {
  const Modeller china = m.with(finish::porcelain);
  const Modeller pan = china.at({0, 0, 0.42F}).scaled({1, 1, 1.25F});
  pan.lathe({{0.15F, 0}, {0.1F, 0.1F}, {0.12F, 0.22F}}, 8);
  bowl(pan.at({0, 0.2F, 0}).scaled(0.21F), 0.4F, finish::porcelain.tinted(0x40341C));
  pan.with(finish::walnut).at({0, 0.43F, 0}).scaled({1, 0.5F, 1}).ring(0.18F, 0.04F, 10, 4);
  china.block({-0.27F, 1.95F, 0.02F}, {0.27F, 2.28F, 0.26F}, 0.03F);
  pipe(m.with(finish::copper.shaded(0.6F)), {{0, 1.95F, 0.1F}, {0, 0.4F, 0.1F}, {0, 0.32F, 0.22F}}, 0.022F);
  chain(m.at({0.32F, 2.15F, 0.15F}).scaled(0.6F), 1.1F);
  m.solid({-0.22F, 0, 0}, {0.22F, 0.45F, 0.68F});
}

void washbasin(Modeller m) {
  const Modeller china = m.with(finish::porcelain);
  china.at({0, 0, 0.24F}).lathe({{0.15F, 0}, {0.08F, 0.12F}, {0.07F, 0.55F}, {0.12F, 0.72F}}, 7);
  bowl(china.at({0, 0.7F, 0.31F}).scaled({0.34F, 0.2F, 0.25F}), 0.35F, finish::porcelain.tinted(0x70482C));
  china.block({-0.36F, 0.82F, 0}, {0.36F, 0.92F, 0.13F}, 0.02F);
  for (const Modeller& place : row(m.at({0, 0.92F, 0.07F}), 2, 0.24F)) tap(place);
  m.solid({-0.34F, 0, 0}, {0.34F, 0.8F, 0.55F});
  // Between the water, at 0.7 + 0.35 * 0.2 = 0.77, and the rim, at about 0.9, so that the spot is
  // inside the bowl.
  m.spot("basin", {0, 0.8F, 0.31F});
}

void radiator(Modeller m) {
  const Modeller iron = m.with(finish::paint.shaded(0.55F));
  for (const Modeller& rib : row(iron.at({0, 0.08F, 0.14F}), 9, 0.8F)) {
    rib.scaled({1, 1, 2.2F}).lathe({{0.02F, 0}, {0.042F, 0.06F}, {0.042F, 0.6F}, {0, 0.67F}}, 4);
  }
  iron.tube({{-0.46F, 0, 0.14F}, {-0.46F, 0.16F, 0.14F}, {0.46F, 0.16F, 0.14F}, {0.46F, 0, 0.14F}}, 0.025F, 4);
}

void boiler(Modeller m) {
  const Modeller shell = m.with(finish::rust);
  m.with(finish::brick).block({-1, 0, -1}, {1, 0.25F, 1});
  shell.lathe({{0.85F, 0.25F}, {0.85F, 1.85F}, {0.7F, 2.15F}, {0.26F, 2.35F}, {0.24F, 3}}, 12);
  const Modeller iron = m.with(finish::iron);
  for (const float y : {0.3F, 1.25F, 1.85F}) iron.at({0, y, 0}).ring(0.85F, 0.035F, 12, 3);
  iron.block({-0.42F, 0.38F, 0.6F}, {0.42F, 1.12F, 0.92F}, 0.03F);
  fire_grate(iron.at({0, 0.75F, 0.92F}), {0.58F, 0.46F});
  for (const Modeller& side : iron.both_sides()) {
    pipe(side, {{0.6F, 1.6F, 0}, {1.1F, 1.65F, 0}, {1.25F, 1.85F, 0}, {1.25F, 3, 0}}, 0.11F);
    // Turned first and then moved out, so that the gauge faces outward from the round shell. At
    // 0.83 it is sunk 0.02 into the shell's 0.85, and the dial at 0.074 stands just clear of the
    // case, which is 0.07 deep.
    const Modeller gauge = side.turned(17).at({0, 1.55F, 0.83F});
    gauge.with(finish::brass).at({0, 0, 0}, {90, 0, 0}).cylinder(0.115F, 0.07F, 10);
    gauge.with(decal("dial")).at({0, 0, 0.074F}).panel({0.2F, 0.2F});
  }
  valve_wheel(m.at({1.25F, 2.1F, 0.08F}));
  m.at({0, 0.75F, 1.3F}).lamp({.color = firelight, .intensity = 1.8F, .range = 9, .softness = 0.25F});
  m.solid({-1, 0, -1}, {1, 3, 1});
}

void pipe(Modeller m, const Path& through, float radius) {
  m.tube(through, radius, 6);
  for (std::size_t i = 1; i < through.size(); ++i) {
    // One radius long, back along the piece that arrives at this point. The flange spans 1.2 to 2
    // radii before the point: for a radius of 0.05, from 0.06 to 0.1 short of it. The last point
    // gets one too, the first does not. Neighbouring points must differ, or there is no direction
    // to normalise.
    const Vec3 back = normalized(through[i - 1] - through[i]) * radius;
    m.shaded(0.7F).rod(through[i] + back * 1.2F, through[i] + back * 2.0F, radius * 1.4F);
  }
}

void pipe_run(Modeller m, float length) {
  const float half = length / 2;
  // The inner points lie on the straight line and bend nothing; what they add is a flange each.
  pipe(m.with(finish::rust), {{-half, 0, 0.12F}, {-half / 3, 0, 0.12F}, {half / 3, 0, 0.12F}, {half, 0, 0.12F}}, 0.07F);
  pipe(m.with(finish::copper.shaded(0.6F)), {{-half, -0.2F, 0.07F}, {0, -0.2F, 0.07F}, {half, -0.2F, 0.07F}}, 0.03F);
  valve_wheel(m.at({half / 2, 0, 0.14F}));
}

Modeller fan_axle(const Modeller& m) {
  // The turn makes the upright point out of the wall, along +z. The grille and the blades must
  // both use this pose and the same radius to fit each other.
  return m.at({0, 0, 0.01F}, {90, 0, 0});
}

void fan(Modeller m, float radius) {
  const Modeller out = fan_axle(m.with(finish::iron)).scaled(radius);
  out.with(finish::glow.tinted(0x6884B8)).lathe({{1, 0}, {0, 0}}, 12);
  out.at({0, 0.08F, 0}).ring(1, 0.09F, 12, 4);
  m.at({0, 0, 0.5F}).lamp({.color = Color::hex(0x88A8E8), .intensity = 0.45F, .range = 6});
}

void fan_blades(Modeller m, float radius) {
  const Modeller out = m.with(finish::iron).scaled(radius);
  out.cylinder(0.18F, 0.25F);
  for (const Modeller& blade : out.around(5)) {
    // The first turn lays the outline's length outwards from the hub, and the second, about that
    // length, gives the blade its pitch of 18 degrees.
    blade.at({0, 0.1F, 0}, {90, 0, 0})
        .turned(18)
        .extrude({{-0.06F, 0.1F}, {0.06F, 0.1F}, {0.32F, 0.75F}, {0, 0.9F}, {-0.25F, 0.8F}}, 0.02F);
  }
}

void coal_heap(Modeller m) {
  const Modeller coal = m.with(finish::earth.tinted(0x485468));
  coal.scaled({1, 1, 0.8F}).lathe({{0.95F, 0}, {0.6F, 0.3F}, {0.25F, 0.62F}, {0, 0.68F}}, 7);
  for (const Modeller& lump : strewn(m.with(finish::iron.shaded(0.5F)), 30, 1.15F)) {
    // The lumps follow a cone: 0.7 high at the middle, 0.7 - 0.85 * 0.5 = 0.275 at half a metre,
    // and from 0.8 outwards they lie on the floor at 0.02.
    const float height = std::max(0.7F - 0.85F * distance(lump.pose().position, m.pose().position), 0.02F);
    lump.ball({0, height, 0}, {0.11F, 0.07F, 0.08F}, 3);
  }
  m.solid({{-0.7F, 0, -0.55F}, {0.7F, 0, -0.55F}, {-0.7F, 0, 0.55F}, {0.7F, 0, 0.55F}, {0, 0.65F, 0}});
}

void tool_board(Modeller m) {
  m.with(finish::rough_boards).box({0, 0, 0.015F}, {1.9F, 0.95F, 0.03F});
  const Modeller hooks = m.at({0, 0.2F, 0.05F});
  Outline saw{{0.04F, 0}, {0.03F, -0.58F}};
  for (int tooth = 0; tooth < 12; ++tooth) {
    const auto t = static_cast<float>(tooth);
    // Goes back up the cutting edge. Odd teeth stand out by 0.025 and the blade widens by 0.005 a
    // step, so x is -0.03 for tooth 0, -0.06 for tooth 1 and -0.11 for tooth 11, beside the grip.
    saw.emplace_back(-0.03F - 0.005F * t - (tooth % 2 ? 0.025F : 0), -0.58F + 0.052F * t);
  }
  hanging_tool(hooks.at({0.72F, 0, 0}), saw, 0.14F);
  hanging_tool(hooks.at({0.36F, 0.1F, 0}, {0, 0, 180}),
               {{-0.04F, 0.04F}, {-0.04F, -0.04F}, {0.06F, -0.04F}, {0.17F, -0.1F}, {0.17F, 0.12F}, {0.06F, 0.04F}},
               0.62F);
  for (const Modeller& chisel : row(hooks, 3, 0.2F)) {
    hanging_tool(chisel, {{-0.012F, 0}, {0.012F, 0}, {0.016F, -chisel.random().range(0.16F, 0.3F)}, {-0.016F, -0.18F}},
                 0.13F);
  }
  hanging_tool(
      hooks.at({-0.32F, 0, 0}),
      {{0.012F, 0}, {0.08F, -0.1F}, {0.06F, -0.28F}, {-0.14F, -0.36F}, {0, -0.24F}, {0.03F, -0.12F}, {-0.012F, 0}},
      0.15F);
  const Modeller rope = m.with(finish::sacking).at({-0.7F, 0.02F, 0.06F}, {90, 0, 0}).scaled({1, 1, 1.9F});
  for (const float radius : {0.1F, 0.13F}) rope.ring(radius, 0.017F, 8, 4);
}

void tyres(Modeller m, int count) {
  float height = 0.1F;
  for (const Modeller& place : strewn(m.with(finish::rubber.shaded(1.3F)), count, 0.07F)) {
    place.at({0, height, 0}).ring(0.27F, 0.11F, 11, 5);
    // Less than a tyre's thickness of 0.22, so that each sinks 0.02 into the one below. After the
    // loop height is one step past the top tyre, hence the 0.1 taken off for the solid: 0.7 - 0.1
    // = 0.6 for 3 tyres.
    height += 0.2F;
  }
  m.solid({-0.33F, 0, -0.33F}, {0.33F, height - 0.1F, 0.33F});
}

void broom(Modeller m) {
  // Leaning back 12 degrees over 1.55 takes the top of the handle about 0.32 back, from z = 0.36
  // to just short of the wall. The length, the angle and the offset belong together.
  const Modeller leaning = m.at({0, 0, 0.36F}, {-12, 0, 4});
  leaning.with(finish::pine).rod({0, 0.3F, 0}, {0, 1.55F, 0}, 0.015F, 5);
  leaning.with(finish::sacking)
      .scaled({1, 1, 0.5F})
      .lathe({{0.16F, 0}, {0.09F, 0.26F}, {0.03F, 0.36F}, {0.04F, 0.42F}}, 7);
}

void leaning_planks(Modeller m) {
  for (const Modeller& place : row(m, 4, 0.6F)) {
    Random random = place.random();
    place.with(finish::driftwood.shaded(random.range(0.6F, 1)))
        .beam({0, 0, random.range(0.25F, 0.45F)}, {random.range(-0.15F, 0.15F), random.range(1.5F, 2.15F), 0.04F},
              {0.17F, 0.03F});
  }
}

}  // namespace encerrado::art
