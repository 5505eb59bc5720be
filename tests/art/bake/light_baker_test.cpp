/*
 * Bakes the lamplight of two closed rooms and judges it by the brightness of points seen through a
 * camera. The fixture builds the rooms from static blocks; a test may alter them, then calls
 * bake(), which captures the scene, encodes the result and hands the decoded copy back to the
 * scene. Each brightness reading moves the camera first, so it belongs to the scene as it stands
 * at that moment. Later tests follow mesh data into the batch and back, count draws, compare scene
 * fingerprints and feed the decoder shortened bytes.
 */
#include "art/bake/light/light_baker.h"

#include "engine/render/environment.h"
#include "engine/render/geometry.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/render/scene_light.h"
#include "support/picture_test.h"

namespace encerrado::art {
namespace {

/// Two closed rooms side by side on one floor slab, from x = -4 to 4, with a lamp in the left one.
class BakedRooms : public PictureTest {
public:
  BakedRooms() {
    // With no fill or sky, light can only start at the lamp, so any brightness in the right room
    // is a leak.
    lighting.fill = lighting.sky = colors::black;
    // Blocks are given by centre and size: this one spans y = -0.3 to 0, which puts the floor's
    // surface at the height floor_at looks at.
    block({0, -0.15F, 0}, {8, 0.3F, 4});
    block({0, 3.15F, 0}, {8, 0.3F, 4});
    // The middle wall reaches from x = -0.15 to 0.15, so the floor samples at x = -0.17 and 0.17
    // lie 0.02 from its two faces.
    for (const float x : {-4.0F, 0.0F, 4.0F}) block({x, 1.5F, 0}, {0.3F, 3, 4});
    for (const float z : {-2.0F, 2.0F}) block({0, 1.5F, z}, {8, 3, 0.3F});
    lamp = house.add_child("Lamp", {-2, 2.5F, 0}).add<Light>(colors::white, 1.0F, 12.0F);
  }

  // Makes a box of six quads by turning one face, at z = -1, to each side. The size is applied
  // after the turn, so it runs along the box's own axes: for {8, 0.3, 4} the first corner is {-4,
  // -0.15, -2}. It is marked static to take part in the bake; a test may change that through the
  // returned renderer.
  MeshRenderer& block(Vec3 centre, Vec3 size) {
    const auto mesh = std::make_shared<Mesh>();
    for (const Vec3& angles : {Vec3{0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
      const auto corner = [&](float x, float y) { return from_euler(angles) * Vec3{x, y, -1} * size / 2.0F; };
      mesh->add_quad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    }
    auto& renderer = house.add_child("Block", centre).add<MeshRenderer>(mesh, plaster);
    renderer.is_static = true;
    return renderer;
  }

  // Keeps the encoded bytes and the lightmap so that adopt_again can hand the same bake over once
  // more without capturing the scene.
  void bake() {
    BakedLight baked = bake_light(LightScene::capture(lighting), Effort::full());
    encoded = baked.bake.encode();
    lightmap = std::make_shared<Texture>(std::move(baked.lightmap), Sampling::flat());
    adopt_again();
  }
  /// The last bake, with no new look at the scene.
  void adopt_again() { lighting.adopt(detail::LightBake::decode(encoded).value(), lightmap); }

  float brightness(Vec3 point, Vec3 from) {
    // Many of these looks go straight down, where the usual up axis would lie along the line of
    // sight; forward does not. Green alone will do for brightness, as the lamp is white and the
    // plaster grey.
    camera->object().set_position(from).look_at(point, axis::forward);
    return seen_at(point).g;
  }
  // Looks from only 0.4 above the floor, which is below the blocks hung at y = 1, so it can see
  // into their shadows.
  float floor_at(float x, float z = 0) { return brightness({x, 0, z}, {x, 0.4F, z}); }

  // These members are set up in this order before the constructor's body runs, and the body needs
  // house, lighting and plaster.
  Object& house = Object::create("House");
  BakedLighting& lighting = house.add<BakedLighting>("rooms");
  std::shared_ptr<Material> plaster = Material::lit(nullptr, Color::grey(0.5F));
  Ref<Light> lamp;
  std::string encoded;
  std::shared_ptr<Texture> lightmap;
};

TEST_F(BakedRooms, LightFallsOffBouncesIntoShadowsAndDoesNotLeakThroughTheWall) {
  block({-3, 1, 1}, {1, 0.1F, 1});
  bake();
  EXPECT_GT(floor_at(-2), 0.33F);
  EXPECT_LT(floor_at(-0.3F, -1.7F), floor_at(-2) * 0.8F);
  // Both points are equally far from the lamp, but the line to z = 1.3 passes y = 1 at about
  // {-2.78, 1, 0.78}, inside the block, so only that one is in shadow.
  EXPECT_LT(floor_at(-3.3F, 1.3F), floor_at(-3.3F, -1.3F) * 0.7F);
  // The lamp cannot reach this point directly, so what is measured here has bounced.
  EXPECT_GT(floor_at(-3.3F, 1.3F), 0.05F);
  EXPECT_GT(floor_at(-0.17F), 0.12F) << "the dark under the wall stays there";
  EXPECT_LT(floor_at(0.17F), 0.01F);
}

/// As moonlight that comes in at a window from outside, and does not light the wall round it.
TEST_F(BakedRooms, ALightThatShinesThroughAPlaneLightsOnlyItsFarSide) {
  // The plane is placed relative to the lamp, so it stands at x = -2 and faces +x. The two samples
  // lie 0.8 to either side of it.
  lamp->through = Pose{Vec3{0}, from_euler({0, 90, 0})};
  bake();
  EXPECT_GT(floor_at(-1.2F), 0.2F);
  EXPECT_LT(floor_at(-2.8F), floor_at(-1.2F) * 0.5F);
}

TEST_F(BakedRooms, SmallThingsAreLitAtTheirCornersAndMovingOnesByTheProbesOnTheirSide) {
  block({-2, 0.1F, 0}, Vec3{0.2F});
  bake();
  EXPECT_NEAR(brightness({-2, 0.2F, 0}, {-2, 1, 0}), floor_at(-2, 0.5F), 0.08F);
  for (const float z : {-1.0F, 0.0F, 0.7F}) {
    // These points are 0.1 from either face of the wall; probes blended across it would darken the
    // one and light the other.
    EXPECT_GT(detail::light_at({-0.25F, 1, z})[1].g, 0.4F);
    EXPECT_LT(detail::light_at({0.25F, 1, z})[1].g, 0.03F);
  }
}

TEST_F(BakedRooms, WhatIsSwitchedOffTakesLightButCastsNoShadow) {
  // The shelf is off during the bake and hangs right between the lamp and the floor point measured
  // next, which must still be fully lit.
  Object& shelf = block({-2, 1, 0}, {1, 0.1F, 1}).object().set_active(false);
  bake();
  const float open = brightness({-2, 0, 0}, {-2, 2, 0});
  EXPECT_GT(open, 0.33F);
  shelf.set_active(true);
  // Its top is 1.45 below the lamp where the floor is 2.5 below, hence brighter.
  EXPECT_GT(brightness({-2, 1.05F, 0}, {-2, 2, 0}), open + 0.1F);
  shelf.move_by({4, 0, 0});
  EXPECT_LT(brightness({2, 1.05F, 0}, {2, 2, 0}), 0.03F) << "moved, it takes the light of the dark room";
}

/// A room's furniture is made anew at each load and drawn by its renderer alone: its batch keeps its channels.
TEST_F(BakedRooms, FurnitureLendsItsChannelsToTheBatchAndGetsThemBackToBeBatchedAgainOrToLeave) {
  MeshRenderer& shelf = block({-2, 1, 0}, {1, 0.1F, 1});
  Mesh& mesh = *shelf.mesh;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const auto step = static_cast<float>(i);
    // Every vertex gets its own values, so that one restored from the wrong place shows. The uv
    // also leave the range 0 to 1: vertex 10 has {3.7, -0.1}.
    mesh.normals[i] = normalized(mesh.normals[i] + 0.3F * Vec3{std::sin(step), std::cos(1.7F * step), 0.2F});
    mesh.uv[i] = {0.37F * step, 1 - 0.11F * step};
    mesh.colors[i] = Color{0.5F + 0.01F * step, 0.9F, 0.2F, 1};
  }
  // One whose step is off once it has been rounded twice, as the batch's copy is.
  const auto rounded = [](Vec3 normal) {
    detail::GpuVertex vertex;
    vertex.set_normal(normal);
    return vertex;
  };
  // Looks for a normal whose packed form after three roundings differs from that after one. With
  // it, unpacking the batch's copy and packing it again would not give back the value first drawn.
  for (int i = 1; i < 100000; ++i) {
    const Vec3 normal = normalized(Vec3{1, 0.001F * static_cast<float>(i), 0.5F});
    if (rounded(rounded(rounded(normal).unpacked_normal()).unpacked_normal()).normal != rounded(normal).normal) {
      mesh.normals[0] = normal;
      break;
    }
  }
  // A triangle of no area has no light laid out, so the batch leaves its vertices out.
  const auto lone = static_cast<std::uint32_t>(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), 3, Vec3{0.1F});
  mesh.normals.insert(mesh.normals.end(), 3, axis::forward);
  mesh.uv.insert(mesh.uv.end(), 3, Vec2{0.25F});
  mesh.colors.insert(mesh.colors.end(), 3, colors::red);
  mesh.sub_meshes.front().insert(mesh.sub_meshes.front().end(), {lone, lone + 1, lone + 2});
  mesh.sheds_into_batch = true;
  // The reference copy must be made before the bake, while the mesh still holds its channels.
  const Mesh made = mesh;
  // Compares vertices as packed for drawing, because a restored normal need only pack to the same
  // value, not match as floats.
  const auto drawn_alike = [&made](const Mesh& now) {
    for (std::size_t i = 0; i < made.positions.size(); ++i) {
      const detail::GpuVertex was = detail::GpuVertex::of(made, i);
      const detail::GpuVertex is = detail::GpuVertex::of(now, i);
      if (was.normal != is.normal || was.uv != is.uv || was.color != is.color) return false;
    }
    return true;
  };

  bake();
  EXPECT_TRUE(mesh.uv.empty() && mesh.colors.empty()) << "the batch holds them";
  const float lit = brightness({-2, 1.05F, 0}, {-2, 2, 0});
  adopt_again();  // the new batch is built after the old one is let go
  EXPECT_TRUE(mesh.uv.empty()) << "lent again";
  EXPECT_EQ(brightness({-2, 1.05F, 0}, {-2, 2, 0}), lit);
  EXPECT_TRUE(drawn_alike(Mesh{mesh})) << "a copy takes them back";

  adopt_again();
  // Once moved, the shelf no longer fits its place in the batch. The reading after it is made for
  // the frame it draws, in which the mesh gets its channels back.
  shelf.object().move_by({4, 0, 0});
  brightness({2, 1.05F, 0}, {2, 2, 0});
  // An assertion, since drawn_alike goes through as many vertices as the reference has.
  ASSERT_EQ(mesh.uv.size(), made.positions.size()) << "drawn on its own, it has them back";
  EXPECT_EQ(mesh.uv, made.uv);
  EXPECT_EQ(mesh.colors, made.colors);
  EXPECT_TRUE(drawn_alike(mesh));
}

TEST_F(BakedRooms, TheRoomBehindTheWallIsNotDrawnAndTheRestIsOneDraw) {
  for (int i = 0; i < 20; ++i) block({2, 0.1F * static_cast<float>(i), 1}, Vec3{0.1F});
  bake();
  brightness({2, 1, 0}, {-2, 1, 0});
  EXPECT_EQ(the<Graphics>().last_frame().draw_calls, 2);  // and the copy to the screen
  // The rooms themselves are seven blocks of 12 triangles, so the 20 cubes behind the wall must be
  // left out, and some of the rooms too.
  EXPECT_LT(the<Graphics>().last_frame().triangles, 7 * 12);
}

TEST_F(BakedRooms, AMovingThingHasAShadowWithinTheShadowDistance) {
  bake();
  card({-2, 0.6F, 0}, colors::red, 1).shadow_radius = 0.5F;
  const float shaded = brightness({-2, 0, -0.1F}, {-2, 2.5F, -1.5F});
  // The camera is about 2.9 from the point, so at a distance of 1 the shadow is dropped and the
  // floor brightens.
  quality().shadow_distance = 1;
  EXPECT_GT(brightness({-2, 0, -0.1F}, {-2, 2.5F, -1.5F}), shaded + 0.05F);
}

TEST_F(BakedRooms, OnlyStaticThingsAndBakedLightsCallForANewBake) {
  const auto fingerprint = [this] { return LightScene::capture(lighting).fingerprint(); };
  const std::uint64_t first = fingerprint();
  MeshRenderer& crate = block({1, 1, 1}, Vec3{1});
  EXPECT_NE(fingerprint(), first);
  crate.is_static = false;
  house.add_child("Torch").add<Light>().dynamic = true;
  // The crate is still there but not static, and the new light is dynamic, so the value returns to
  // exactly the first one.
  EXPECT_EQ(fingerprint(), first);
  lamp->intensity = 2;
  EXPECT_NE(fingerprint(), first);
}

TEST_F(BakedRooms, ACutFileIsRefused) {
  const std::string bytes = bake_light(LightScene::capture(lighting), Effort::draft()).bake.encode();
  // Cuts near the start, further in, and one byte before the end, where only the last value is
  // incomplete.
  for (const std::size_t size : {std::size_t{3}, std::size_t{40}, bytes.size() - 1}) {
    EXPECT_FALSE(detail::LightBake::decode(bytes.substr(0, size)));
  }
}

}  // namespace
}  // namespace encerrado::art
