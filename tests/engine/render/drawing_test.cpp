/*
 * Draws small scenes and checks the colours of the pixels that come out. A test places cards,
 * lamps, cameras or overlay callbacks, then takes a picture or asks seen_at for the colour at a
 * point in the world, and each of these draws anew. Edits made between two pictures therefore show
 * whether the renderer noticed them. Counts of triangles and the seen_lately flags tell what was
 * skipped as hidden, which the colours alone cannot. The picture is 160 by 90 pixels, with its
 * rows counted from the top.
 */
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/render_target.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/picture_test.h"

namespace encerrado {
namespace {

constexpr Color green{0, 1, 0, 1};
constexpr Color blue{0, 0, 1, 1};

using Drawing = PictureTest;

/// Red at the top left and blue elsewhere.
std::shared_ptr<Texture> marked_corner() {
  // Without smoothing or smaller levels the four texels keep hard edges, so a pixel shows one of
  // the two colours and no blend.
  Bitmap pixels{2, 2, blue};
  pixels.set(0, 0, colors::red);
  return std::make_shared<Texture>(pixels, Sampling{.smooth = false, .mipmaps = false});
}

// Reads the last frame drawn, so a picture has to be taken first. A card is two triangles, so a
// result of 2 means that one card was drawn.
int triangles_drawn() {
  return the<Graphics>().last_frame().triangles - 1;  // less the copy to the screen
}

TEST_F(Drawing, PicturesStandTheRightWayRoundInTheWorldAndOnTheOverlay) {
  MeshRenderer& poster = card({0, 0, 2}, colors::white);
  poster.materials[0]->set_texture(marked_corner());
  the<Overlay>().drawing.add([](Painter& painter) {
    // The overlay measures upwards from the bottom left. Picture row 75 is about 14.5 up, in the
    // upper half of the 20 high rectangle, and row 85 about 4.5 up, in the lower. The clip ends at
    // x 15, so x 17 stays black although the rectangle reaches 20.
    painter.set_clip(Painter::Box{{0, 0}, {15, 20}});
    painter.rectangle(marked_corner(), {{0, 0}, {20, 20}}, colors::white);
  });
  const Bitmap shot = picture();
  EXPECT_THAT(shot.at(70, 35), LooksLike(colors::red));
  EXPECT_THAT(shot.at(90, 35), LooksLike(blue));
  EXPECT_THAT(shot.at(70, 55), LooksLike(blue));
  EXPECT_THAT(shot.at(5, 75), LooksLike(colors::red));
  EXPECT_THAT(shot.at(5, 85), LooksLike(blue));
  EXPECT_THAT(shot.at(17, 85), LooksLike(colors::black));

  poster.object().set_euler({0, 180, 0});
  EXPECT_THAT(picture().at(70, 35), LooksLike(colors::black)) << "its back is not drawn";
}

TEST_F(Drawing, AnEditToAMeshsTrianglesOrToItsCornersAloneShows) {
  MeshRenderer& card = PictureTest::card({0, 0, 2}, green);
  Mesh& mesh = *card.mesh;
  const Vec3 upper_left{-0.3F, 0.3F, 2};
  const Vec3 lower_right{0.3F, -0.3F, 2};
  EXPECT_THAT(seen_at(upper_left), LooksLike(green));
  Mesh::Indices& triangles = mesh.sub_meshes[0];
  triangles.erase(triangles.begin(), triangles.begin() + 3);  // as many indices, and the upper left half gone
  mesh.changed();
  EXPECT_THAT(seen_at(upper_left), LooksLike(colors::black));
  EXPECT_THAT(seen_at(lower_right), LooksLike(green));
  mesh.positions[3].y = 0.1F;  // the lower right corner rises past the point
  mesh.changed();
  EXPECT_THAT(seen_at(lower_right), LooksLike(colors::black));
}

TEST_F(Drawing, APatchAfterTheUploadGoesToTheDeviceAloneAndShowsWhereItWasPut) {
  const auto texture = std::make_shared<Texture>(Bitmap{2, 2, blue}, Sampling{.smooth = false, .mipmaps = false});
  the<Overlay>().drawing.add(
      [&texture](Painter& painter) { painter.rectangle(texture, {{0, 0}, {20, 20}}, colors::white); });
  // This first picture uploads the texture, and from then on its pixels are no longer kept in
  // memory.
  EXPECT_THAT(picture().at(5, 75), LooksLike(blue));

  // The patch waits until the next picture is drawn, which is why uploaded is false until then. It
  // covers the top left texel alone, so the neighbours to the right and below must stay blue.
  texture->update(0, 0, Bitmap{1, 1, colors::red});
  EXPECT_FALSE(texture->uploaded());
  EXPECT_TRUE(texture->read().rgba.empty()) << "the device holds the only copy";
  const Bitmap shot = picture();
  EXPECT_TRUE(texture->uploaded());
  EXPECT_THAT(shot.at(5, 75), LooksLike(colors::red));
  EXPECT_THAT(shot.at(15, 75), LooksLike(blue));
  EXPECT_THAT(shot.at(5, 85), LooksLike(blue));
  // Two texels starting at column 1 would end at column 3 of a texture 2 wide.
  EXPECT_THROW(texture->update(1, 1, Bitmap{2, 1}), std::out_of_range);
}

TEST_F(Drawing, ScreenPointsAndRaysAgree) {
  camera->object().set_position({1, 2, 3}).set_euler({20, 70, 0});
  // A round trip: a point on the ray through pixel (30, 70) has to project back onto that pixel.
  // The third coordinate is dropped, as it is no position on the screen.
  const Vec3 found = camera->to_screen(camera->ray_through({30, 70}).at(5));
  EXPECT_THAT(Vec3(found.x, found.y, 0), IsNear({30, 70, 0}, 0.01F));
  // The boxes are tiny so that neither straddles the edge: one lies just inside the corner of the
  // picture, the other five pixels off its left side.
  EXPECT_TRUE(camera->frustum().touches(Bounds::around(camera->ray_through({1, 1}).at(5), Vec3{0.01F})));
  EXPECT_FALSE(camera->frustum().touches(Bounds::around(camera->ray_through({-5, 1}).at(5), Vec3{0.01F})));
}

TEST_F(Drawing, HeldThingsAreInFrontOfWallsAndMaskedLayersAreNotDrawn) {
  const Layer hands{"Manos"};
  card({0, 0, 0.3F}, blue);
  card({0, 0, 1}, green).object().set_layer(hands);
  EXPECT_THAT(seen_at({0, 0, 1}), LooksLike(blue));
  // The green card is still the farther one, at 1 against 0.3; only its layer brings it to the
  // front.
  camera->held_layers = hands;
  EXPECT_THAT(seen_at({0, 0, 1}), LooksLike(green));
  // The mask also applies to held layers, so the blue card shows again.
  camera->culling_mask = ~LayerMask{hands};
  EXPECT_THAT(seen_at({0, 0, 1}), LooksLike(blue));
}

TEST_F(Drawing, WhatAWallHidesIsNotDrawnButWhatPeepsPastItIs) {
  // The wall reaches x 1 at depth 2 and so hides everything up to x 2 at depth 4. Moved to x 1.95,
  // the thing spans 1.8 to 2.1, and the point at 2.05 peeps past the edge.
  card({0, 0, 2}, blue, 2);
  MeshRenderer& thing = card({0, 0, 4}, green, 0.3F);
  picture();
  EXPECT_EQ(triangles_drawn(), 2);
  thing.object().set_position({1.95F, 0, 4});
  EXPECT_THAT(seen_at({2.05F, 0, 4}), LooksLike(green));
  // One centimetre in front of the wall must not count as behind it.
  thing.object().set_position({0, 0, 1.99F});
  EXPECT_THAT(seen_at({0, 0, 2}), LooksLike(green));
}

TEST_F(Drawing, ALongThinThingBehindAWallSeenAslantIsNotDrawn) {
  // Looked at aslant, the wall runs away to the right; a rail along its far side, above the eye, is seen nearly edge on
  // from below.
  camera->object().set_euler({0, 30, 0});
  card({0, 0, 6}, blue, 30);
  // The rail lies just 0.2 behind the wall, while its depth as seen from the camera changes by
  // more than that along its length. Comparing one nearest depth of the rail with one farthest
  // depth of the wall would not prove it hidden.
  card({1.5F, 0.4F, 6.2F}, green).object().set_local_scale({4, 0.02F, 1});
  picture();
  EXPECT_EQ(triangles_drawn(), 2);
}

TEST_F(Drawing, ARendererKnowsWhetherTheScreensCameraHadItInViewLately) {
  MeshRenderer& ahead = card({-1.2F, 0, 3}, blue, 0.5F);
  MeshRenderer& behind = card({0, 0, -3}, green);
  MeshRenderer& walled_off = card({3, 0, 4}, colors::red, 0.3F);
  // The line from the eye to (3, 0, 4) crosses depth 2 at x 1.5, right where this card stands.
  card({1.5F, 0, 2}, blue);
  EXPECT_FALSE(ahead.seen_lately()) << "nothing is seen before a picture is drawn";
  picture();
  EXPECT_TRUE(ahead.seen_lately());
  EXPECT_FALSE(behind.seen_lately());
  EXPECT_FALSE(walled_off.seen_lately()) << "hidden by a nearer wall";
  // Frames run this way draw no picture, so the last sighting grows older: one frame later it
  // still counts, two frames later it does not.
  run_frames(1);
  EXPECT_TRUE(ahead.seen_lately()) << "in the frame after";
  run_frames(1);
  EXPECT_FALSE(ahead.seen_lately()) << "and no longer";
}

TEST_F(Drawing, FogAndSeeThroughThingsBlendFromFarToNear) {
  // The cards are added nearest first, so drawing them in the order they were made would blend
  // them wrongly.
  card({0, 0, 1}, colors::red.with_alpha(0.5F)).materials[0]->blend = Blend::alpha;
  card({0, 0, 2}, green.with_alpha(0.5F)).materials[0]->blend = Blend::alpha;
  card({0, 0, 6}, blue);
  // The blue card at 6 is halfway between 4 and 8, so the fog takes half of it and leaves 0.5
  // blue. Half green over that gives (0, 0.5, 0.25), and half red on top (0.5, 0.25, 0.125). Both
  // see-through cards stand nearer than 4 and are not fogged.
  environment().fog = {.enabled = true, .start = 4, .end = 8};
  EXPECT_THAT(seen_at({0, 0, 1}), LooksLike({0.5F, 0.25F, 0.125F}));
}

TEST_F(Drawing, ALampLightsWhatItReaches) {
  // With no stray light, what reaches the wall comes from the lamp: full red on a grey of 0.5
  // gives 0.5 red.
  environment().stray_light = colors::black;
  card({0, 0, 3}, colors::white, 6).materials = {Material::lit(nullptr, Color::grey(0.5F))};
  Light& lamp = make<Light>({0, 0, 1.5F}, colors::red, 1.0F, 50.0F);
  EXPECT_THAT(seen_at({0, 0, 3}), LooksLike({0.5F, 0, 0}));
  // The point checked next is 2 to the side of the lamp with the wall 1.5 ahead of it, about 53
  // degrees off straight ahead and outside the cone. The card is 6 wide, so the point is still on
  // it.
  lamp.kind = Light::Kind::spot;
  EXPECT_THAT(seen_at({2, 0, 3}), LooksLike(colors::black));
  lamp.set_enabled(false);
  // With the lamp off, half the ambient light on a grey of 0.5 leaves 0.25.
  environment().ambient_intensity = 0.5F;
  EXPECT_THAT(seen_at({0, 0, 3}), LooksLike(Color::grey(0.25F)));
}

TEST_F(Drawing, AVertexTintBrighterThanWhiteAndALongNormalSurviveThePacking) {
  MeshRenderer& tinted = card({-0.6F, 0, 2}, Color::grey(0.5F));
  // The tint multiplies the grey: 1.6 times 0.5 is 0.8. Cut off at white, it would come out as
  // 0.5.
  tinted.mesh->colors.assign(tinted.mesh->positions.size(), Color{1.6F, 1, 0.5F, 1});
  environment().stray_light = colors::black;
  MeshRenderer& lit = card({0.6F, 0, 2}, colors::white);
  lit.materials = {Material::lit(nullptr, Color::grey(0.5F))};
  // The normal is three times too long, about (0.95, 0, -2.85). Clamping each part to 1 would turn
  // it to another direction and change the light, so it has to be shortened as a whole.
  lit.mesh->normals.assign(lit.mesh->positions.size(), normalize(Vec3{1, 0, -3}) * 3.0F);
  make<Light>({0.6F, 0, 1}, colors::white, 1.0F, 50.0F);
  // Taken before the normals are replaced, to be compared with what the same normals at length one
  // give.
  const Color flat = seen_at({0.6F, 0, 2});
  EXPECT_THAT(seen_at({-0.6F, 0, 2}), LooksLike({0.8F, 0.5F, 0.25F}));
  lit.mesh->normals.assign(lit.mesh->positions.size(), normalize(Vec3{1, 0, -3}));
  lit.mesh->changed();
  EXPECT_THAT(flat, LooksLike(seen_at({0.6F, 0, 2})));
}

TEST_F(Drawing, AMaterialIsSharedUntilARendererAsksForItsOwn) {
  MeshRenderer& left = card({-1, 0, 3}, blue);
  card({1, 0, 3}, blue).materials = left.materials;
  // The first call gives this renderer a material of its own, so the green does not reach the card
  // on the right. Later calls return the same one, which keeps what was set on it.
  left.own_material().set_color(green);
  EXPECT_EQ(&left.own_material(), &left.own_material());
  EXPECT_THAT(seen_at({-1, 0, 3}), LooksLike(green));
  EXPECT_THAT(seen_at({1, 0, 3}), LooksLike(blue));
}

TEST_F(Drawing, FromAfarAPictureIsTheMeanOfItsTexelsAndNearByItsOwnTexels) {
  // Sides of 63 and 21 do not halve evenly, so the smaller levels have to weigh their texels for
  // the mean to hold.
  for (const PixelSize size : {PixelSize{64, 64}, PixelSize{63, 21}}) {
    Bitmap checker{size.width, size.height};
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) checker.set(x, y, (x + y) % 2 == 0 ? colors::red : blue);
    }
    const auto texture = std::make_shared<Texture>(checker, Sampling{.smooth = false});
    MeshRenderer& near = card({0, 0, 0.6F}, colors::white);
    near.materials[0]->set_texture(texture);
    MeshRenderer& far = card({0, 0, 60}, colors::white, 1.5F);
    far.materials[0]->set_texture(texture);
    // The near card stands on the same line of sight and would cover the far one.
    near.object().set_active(false);
    EXPECT_THAT(seen_at({0, 0, 60}), LooksLike({0.5F, 0, 0.5F}, 0.06F)) << size.width;
    near.object().set_active(true);
    const Bitmap shot = picture();
    for (int x = 70; x < 90; ++x) {
      const Color seen = shot.at(x, 45);
      // Each pixel must be wholly red or wholly blue; a middling value in both would mean that
      // neighbouring texels were mixed.
      EXPECT_TRUE(std::min(seen.r, seen.b) < 0.02F && std::max(seen.r, seen.b) > 0.98F) << size.width << " at " << x;
    }
    // Both cards go out of sight because the next size puts its own in the same places.
    near.object().set_active(false);
    far.object().set_active(false);
  }
}

TEST_F(Drawing, AGrainyOpaquePictureIsHeldInFewerBitsAndLooksTheSameNearAndFar) {
  // A page whose smaller levels have odd sides and a wallpaper may lose a little of each tone; a cobweb's soft edges
  // and a sky's slow gradients are held as they are.
  for (const auto& [asset, exact] : {std::pair{"textures/diary_page_1.png", false},
                                     {"textures/red_damask.png", false},
                                     {"textures/cobweb.png", true},
                                     {"textures/night_sky.png", true}}) {
    // Sampled alike: whoever first loads an asset chooses how it is sampled, as the page held in the hand does.
    const auto loaded = Texture::load(asset);
    // The copy is made before this test draws the texture, since read gives no pixels once the
    // device holds the only copy.
    const auto copy = std::make_shared<Texture>(loaded->read(), loaded->sampling());
    for (const float side : {90.0F, 9.0F}) {
      const auto shot = [&](const std::shared_ptr<Texture>& texture) {
        // The callback refers to the texture passed to this call, so the picture is taken before
        // returning, and the old callback is cleared before another is added.
        the<Overlay>().drawing.clear();
        the<Overlay>().drawing.add(
            [&](Painter& painter) { painter.rectangle(texture, {{0, 0}, {side * 1.6F, side}}, colors::white); });
        return picture();
      };
      const Bitmap seen = shot(loaded);
      const Bitmap wanted = shot(copy);
      float worst = 0;
      for (int y = 0; y < static_cast<int>(side); ++y) {
        for (int x = 0; x < static_cast<int>(side * 1.6F); ++x) {
          const Color a = seen.at(x, y);
          const Color b = wanted.at(x, y);
          worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
      }
      if (exact) {
        EXPECT_EQ(worst, 0) << asset << " at " << side;
      } else {
        if (side == 90) EXPECT_GT(worst, 0) << asset << " is held as it is";
        EXPECT_LE(worst, 5.0F / 255) << asset << " at " << side;
        EXPECT_LT(difference(seen, wanted), 1.5F / 255) << asset << " at " << side;
      }
    }
  }
  the<Overlay>().drawing.clear();
}

TEST_F(Drawing, ASkinFollowsItsBonesAndBlendShapesIntoView) {
  Object& body = Object::create("Body").set_position({0, 0, -5});
  Object& bone = body.add_child("Bone");
  const auto mesh = Mesh::quad();
  mesh->skin.resize(4);
  // Bind poses record where the bone is at rest, so they are taken before it is moved.
  mesh->bind_poses = bind_poses(body, {bone});
  mesh->blend_shapes = {{"Aside", std::vector<Vec3>(4, axis::right * 2.0F)}};
  auto& skin = body.add<SkinnedMeshRenderer>(mesh, Materials{Material::unlit(nullptr, green)}, Refs<Object>{bone});
  // The body stays behind the camera at -5; the bone alone carries the skin into view, so whether
  // it is visible cannot be judged from the body's place.
  bone.set_position({0, 0, 3});
  EXPECT_THAT(seen_at({0, 0, 3}), LooksLike(green));
  // The shape moves each corner 2 to the right and the weight is a percentage, so 50 moves the
  // skin by 1: nothing is left at x 0 and it shows at x 1.
  skin.set_blend_shape_weight(mesh->blend_shape_index("Aside"), 50);
  EXPECT_THAT(seen_at({0, 0, 3}), LooksLike(colors::black));
  EXPECT_THAT(seen_at({1, 0, 3}), LooksLike(green));
}

TEST_F(Drawing, ASpriteHasItsSizeAndCanBeFlipped) {
  auto& sprite = make<SpriteRenderer>({0, 0, 3}, std::make_shared<Sprite>(marked_corner()));
  // At one pixel per metre the 2 by 2 picture is 2 metres wide and reaches from -1 to 1, so -0.9
  // is on it and -1.1 is past its edge.
  sprite.sprite->pixels_per_metre = 1;
  EXPECT_THAT(seen_at({-0.9F, 0.9F, 3}), LooksLike(colors::red));
  EXPECT_THAT(seen_at({-1.1F, 0.9F, 3}), LooksLike(colors::black));
  sprite.flip_x = true;
  EXPECT_THAT(seen_at({0.9F, 0.9F, 3}), LooksLike(colors::red));
}

TEST_F(Drawing, ParticlesAreEmittedForTheirDurationAndLiveOutTheirTime) {
  auto& steam = make<ParticleSystem>({0, 0, 2});
  steam.looping = false;
  steam.duration = 0.55F;
  steam.size = {1, 1};
  steam.spread = 0;
  // Long enough for the emission to end, but short enough for all five particles to be alive
  // still.
  run_for(0.8F);
  EXPECT_FALSE(steam.emitting());
  EXPECT_EQ(steam.particle_count(), 5U);
  EXPECT_GT(seen_at({0, 0, 2}).r, 0.5F);
  run_for(1);
  EXPECT_THAT(seen_at({0, 0, 2}), LooksLike(colors::black));
}

TEST_F(Drawing, QualitySetsThePixelsDrawnAndSmoothsEdges) {
  card({0, 0, 2}, colors::white).object().set_euler({0, 0, 20});
  const auto greys = [this] {
    // Without smoothing, a white card on black has only levels of 0 and 255. Its tilt makes the
    // edges cut across pixels, so smoothing shows up as levels in between.
    return std::ranges::count_if(picture().rgba, [](int level) { return level > 0 && level < 255; });
  };
  EXPECT_EQ(greys(), 0);
  quality().set_level(2);
  EXPECT_GT(greys(), 100);
  // Equal bounds pin the scale at a half, which makes the 160 by 90 picture 80 by 45.
  quality().dynamic_scale = {0.5F, 0.5F};
  picture();
  EXPECT_EQ(the<Graphics>().last_frame().scene_size, (PixelSize{80, 45}));
}

TEST_F(Drawing, TheDeepestCameraIsSeenAndOneWithATargetFillsIt) {
  Camera& closer = make<Camera>();
  closer.background = blue;
  closer.depth = -1;
  // The first camera's depth lies between -1 and 1, so this one loses at first and wins once
  // raised.
  EXPECT_THAT(picture().at(0, 0), LooksLike(colors::black));
  closer.depth = 1;
  EXPECT_THAT(picture().at(0, 0), LooksLike(blue));
  // With a target it no longer competes for the screen, so the first camera's black returns there.
  closer.target = std::make_shared<RenderTarget>(PixelSize{8, 8});
  EXPECT_THAT(picture().at(0, 0), LooksLike(colors::black));
  EXPECT_THAT(closer.target->read().at(0, 0), LooksLike(blue));
}

TEST(Bitmap, SurvivesPngAndRefusesDamage) {
  const Bitmap original = marked_corner()->read();
  const std::string png = original.encode_png();
  EXPECT_EQ(Bitmap::decode(png).value().rgba, original.rgba);
  EXPECT_FALSE(Bitmap::decode(png.substr(0, png.size() / 2)));
  EXPECT_FALSE(Bitmap::decode("<html>"));
}

}  // namespace
}  // namespace encerrado
