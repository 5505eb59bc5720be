/*
 * Builds the outdoor set for scenes on the lane: house, garden wall, ground, wood and lights, all
 * under one root object. Each piece is modelled round its own origin and then placed along z. The
 * lane's curve is a single function of z, which the ground and the plants follow here and which
 * callers can use to keep a camera on the path. The sky is added separately, because it hangs from
 * the viewer and not from the world.
 */
#include "scenes/exit/night_lane.h"

#include "art/furniture/garden.h"
#include "art/furniture/lamps.h"
#include "art/modelling/model.h"
#include "engine/render/light.h"

namespace encerrado::scenes {

float lane_x(float z) {
  // One full bend takes about 88 metres, nearly the whole lane: 2.2 to one side at z = 22, the
  // middle again at 44, 2.2 to the other side at 66.
  return 2.2F * std::sin(z / 14);
}

namespace {

using art::Modeller;
namespace finish = art::finish;

/// The house, far behind at the lane's foot: two storeys of dark brick, a steep roof, two lit windows and the open
/// door with the hall's light in it.
void house_behind(Modeller m) {
  const Modeller brick = m.with(finish::brick.shaded(0.55F));
  // The front wall is at z = 0, so the house can be placed by its front, and whatever has a
  // positive z stands out from the brick.
  brick.block({-9, 0, -6}, {9, 6.6F, 0});
  const Modeller roof = m.with(finish::rough_boards.shaded(0.35F));
  roof.at({0, 6.6F, 0.4F}).extrude({{-9.6F, 0}, {9.6F, 0}, {0, 4.6F}}, 6.8F);
  // The chimneys start at 8, below the roof's surface, which is at about 8.5 to 9 there, so no gap
  // shows under them.
  for (const float x : {-5.5F, 4.8F}) m.with(finish::brick.shaded(0.4F)).block({x, 8, -3.5F}, {x + 0.9F, 12.2F, -2.6F});
  m.with(finish::stone.shaded(0.6F)).block({-9.2F, 6.5F, -6.2F}, {9.2F, 6.7F, 0.2F});
  // The windows: frames, dark panes, and two that are lit.
  const std::array<Vec2, 8> windows{{{-6.6F, 1.2F},
                                     {-3.3F, 1.2F},
                                     {3.3F, 1.2F},
                                     {6.6F, 1.2F},
                                     {-6.6F, 4.3F},
                                     {-2.4F, 4.3F},
                                     {2.4F, 4.3F},
                                     {6.6F, 4.3F}}};
  for (std::size_t i = 0; i < windows.size(); ++i) {
    const Vec2 at = windows[i];
    // Chosen by place in the list: one window downstairs on the left and one upstairs on the
    // right. Reordering the list moves the light.
    const bool lit = i == 1 || i == 6;
    // Frame, pane and bar reach 0.08, 0.1 and 0.12 out from the wall, each in front of the one
    // before, so none is hidden or shares a face.
    m.with(finish::wood.shaded(0.5F)).block({at.x - 0.6F, at.y - 0.1F, 0}, {at.x + 0.6F, at.y + 1.6F, 0.08F});
    const Modeller pane = lit ? m.with(finish::glow.tinted(0xFFB060)) : m.with(finish::glass.shaded(0.2F));
    pane.block({at.x - 0.5F, at.y, 0.05F}, {at.x + 0.5F, at.y + 1.5F, 0.1F});
    m.with(finish::wood.shaded(0.5F)).block({at.x - 0.04F, at.y, 0.1F}, {at.x + 0.04F, at.y + 1.5F, 0.12F});
  }
  // The front door, wide open on the lit hall.
  m.with(finish::glow.tinted(0xE09050)).block({-0.8F, 0, -0.05F}, {0.8F, 2.5F, 0.02F});
  m.with(finish::wood.shaded(0.45F)).block({-1, 0, 0}, {1, 2.7F, 0.1F});
  art::porch(m, 3.8F);
  m.solid({-9, 0, -6}, {9, 6.6F, 0});
}

/// The garden wall with its gate standing open, across the foot of the lane.
void garden_wall(Modeller m) {
  const Modeller stone = m.with(finish::stone.shaded(0.7F));
  for (const float side : {-1.0F, 1.0F}) {
    stone.block({side * 1.4F, 0, -0.2F}, {side * 14, 2.2F, 0.2F});
    stone.block({side * 1.4F, 0, -0.3F}, {side * 1.9F, 2.6F, 0.3F});
    // The coping is centred on its wall: 7.7 is midway between 1.4 and 14, and 12.6 is the length
    // between them.
    art::wall_coping(m.at({side * 7.7F, 2.2F, 0}), 12.6F);
  }
  // The leaf turns about its edge at x = 1.4, so it swings clear of the opening.
  m.with(finish::iron).at({1.4F, 0, 0.1F}, {0, -70, 0}).block({0, 0.1F, -0.03F}, {2.7F, 2, 0.03F});
}

/// Earth between two banks of grass, with ruts and stones.
void lane(Modeller m) {
  m.with(finish::grass.shaded(0.55F)).block({-40, -0.2F, -30}, {40, 0, lane_end + 30});
  const Modeller earth = m.with(finish::earth.shaded(0.8F));
  constexpr float stretch = 3;
  for (float z = -4; z < lane_end; z += stretch) {
    const Vec3 from{lane_x(z), 0.01F, z};
    const Vec3 to{lane_x(z + stretch), 0.01F, z + stretch};
    // The lane is laid in straight pieces, each turned along its chord. From z = -1 to 2 the
    // middle shifts by 0.47, which gives about 9 degrees.
    const float yaw = std::atan2(to.x - from.x, to.z - from.z) * 180 / pi;
    // The extra 0.05 at both ends makes neighbours overlap; without it gaps would open where the
    // lane turns.
    earth.at((from + to) / 2.0F, {0, yaw, 0})
        .block({-lane_width / 2, 0, -stretch / 2 - 0.05F}, {lane_width / 2, 0.02F, stretch / 2 + 0.05F});
  }
}

/// Dead trees on both sides, thicker as the lane goes into the wood.
void wood(Object& root) {
  // A fixed seed gives the same wood every time. Trees and weeds draw from one sequence, so an
  // added or removed draw moves everything after it.
  Random draw{17};
  for (int i = 0; i < 46; ++i) {
    const float z = draw.range(4, lane_end + 10);
    const float side = draw.happens(0.5F) ? 1.0F : -1.0F;
    // Trunks keep at least 1.5 metres from the lane's edge, so the path stays open.
    const float x = lane_x(z) + side * draw.range(lane_width / 2 + 1.5F, 18);
    const int kind = i % 4;
    art::show(root.add_child("Tree", {x, 0, z}, {0, draw.range(0, 360), 0}),
              art::model(fmt::format("exit tree {}", kind),
                         [kind](Modeller m) { art::dead_tree(m, 5 + static_cast<float>(kind) * 1.4F); }));
  }
  for (int i = 0; i < 14; ++i) {
    const float z = draw.range(0, lane_end);
    art::show(root.add_child("Weeds", {lane_x(z) + draw.range(-4, 4), 0, z}),
              art::model(fmt::format("exit weeds {}", i % 3), [](Modeller m) { art::weeds(m, 40, 3); }));
  }
}

}  // namespace

Object& build_night_lane() {
  Object& world = Object::create("Lane");
  art::show(world.add_child("Ground"), art::model("exit lane", lane));
  art::show(world.add_child("House", {0, 0, house_front}), art::model("exit house", house_behind));
  art::show(world.add_child("Garden wall", {0, 0, -3}), art::model("exit garden wall", garden_wall));
  wood(world);
  Light& moon = world.add_child("Moon", Vec3{0}, {38, 200, 0}).add<Light>(Color::hex(0x9AB0E8), 1.1F, 0.0F);
  moon.kind = Light::Kind::directional;
  Light& door_light =
      world.add_child("Hall light", {0, 2.4F, house_front + 1.4F}).add<Light>(Color::hex(0xFFB070), 1.6F, 9);
  door_light.dynamic = true;
  return world;
}

void add_night_sky(Object& eyes_root, float eye) {
  // With the root at eye height, this puts the sky's origin 6 metres below the ground whatever
  // `eye` is.
  art::show(eyes_root.add_child("Sky", {0, -eye - 6, 0}).set_local_scale(Vec3{45}),
            art::model("night sky", art::night_sky));
  art::show(eyes_root.add_child("Sky behind", {0, -eye - 6, 0}, {0, 180, 0}).set_local_scale(Vec3{45}),
            art::model("night sky", art::night_sky));
}

}  // namespace encerrado::scenes
