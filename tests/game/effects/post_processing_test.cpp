/*
 * Renders one small scene with camera effects switched on and off and compares the pictures. The
 * fixture builds the scene and keeps a shot of it as `plain` before the camera carries a step; a
 * test then adds steps to the camera's object, draws another frame and measures how far it is from
 * that shot. Where pixels alone would not tell which pass did the work, the tests read the
 * keywords and numbers of the post process material. The outline test at the end builds its own
 * scene without these steps.
 */
#include "game/effects/post_processing.h"

#include "engine/render/render_target.h"
#include "game/effects/camera_filters.h"
#include "game/effects/camera_motion.h"
#include "game/effects/horror_effect.h"
#include "game/effects/mesh_outline.h"
#include "game/effects/old_screens.h"
#include "support/picture_test.h"

namespace encerrado {
namespace {

using testing::ElementsAre;

/// Above the rounding of a channel in a few pixels, and below what any effect does.
constexpr float noticeable = 0.002F;

/// A view with something for every effect to work on: many colours, sharp edges, a bright lamp, near and far.
class ImageSteps : public PictureTest {
public:
  ImageSteps() {
    Random random;
    Bitmap patchwork{16, 16};
    // Scaled to 0.6, the patchwork stays darker than the pure white card in front of it, which
    // serves as the lamp.
    for (int i = 0; i < 256; ++i)
      patchwork.set(i % 16, i / 16, Color{random.value(), random.value(), random.value()}.scaled(0.6F));
    card({0, 0, 50}, colors::white, 110)
        .materials[0]
        ->set_texture(std::make_shared<Texture>(patchwork, Sampling{.smooth = false}));
    card({0.5F, 0.3F, 3}, colors::white, 0.6F);
    // Taken last, once both cards stand, and before a test can add a step, because the differences
    // are measured from it.
    plain = picture();
  }

  PostProcessing& add_post() {
    auto& post = camera->object().add<Nightmare_PostProcessing>();
    post.postProcessShader = Shader::find("Hidden/PostProcess");
    return post;
  }

  Bitmap next_picture() {
    run_frames(1);
    return picture();
  }

  Bitmap plain;
};

TEST_F(ImageSteps, AFreshPostProcessOnlyGradesAndChangesNothing) {
  PostProcessing& post = add_post();
  EXPECT_LT(difference(next_picture(), plain), 0.0005F);
  EXPECT_THAT(post.Material()->keywords(), ElementsAre("COLOR_GRADING_ON"));

  // Without a shader even an enabled inversion must leave the picture equal to the last bit, not
  // merely close.
  post.postProcessShader = nullptr;
  post.colorInvert.enabled = true;
  post.set_enabled(false);
  post.set_enabled(true);
  EXPECT_EQ(next_picture().rgba, plain.rgba);
}

TEST_F(ImageSteps, EachOfTheTwentyEightEffectsChangesThePictureInItsOwnWay) {
  PostProcessing& post = add_post();
  // Grading with its default values changes nothing, so it gets a low saturation here to be
  // visible when its turn comes in the loop.
  post.colorGrading = {.enabled = false, .saturation = 0.3F};
  post.pixelation.resolution = 20;
  post.scanlines.count = 30;
  std::vector<Bitmap> seen{plain};
  for (const PostEffect& effect : effects_of(post)) {
    *effect.enabled = true;
    const Bitmap shot = next_picture();
    EXPECT_EQ(post.Material()->keywords().size(), 1U) << effect.name;
    // An effect is held against `plain` and the shots of the effects before it, so two that draw
    // the same picture fail: 1 + 2 + ... + 28 = 406 comparisons.
    for (const Bitmap& other : seen) EXPECT_GT(difference(shot, other), noticeable) << effect.name;
    seen.push_back(shot);
    *effect.enabled = false;
  }
  EXPECT_EQ(seen.size(), 1U + 28U);
}

TEST_F(ImageSteps, DepthEffectsSpareWhatIsNearAndAskForDepthUntilDisabled) {
  PostProcessing& post = add_post();
  post.depthFog = {.enabled = true, .color = colors::red, .density = 50};
  run_frames(1);
  // The white card at z 3 stays clear of the fog, while the backdrop at z 50 takes its colour
  // entirely.
  EXPECT_THAT(seen_at({0.5F, 0.3F, 3}), LooksLike(colors::white));
  EXPECT_THAT(seen_at({-10, 0, 50}), LooksLike(colors::red));
  post.set_enabled(false);
  EXPECT_FALSE(camera->depth_texture);
}

TEST_F(ImageSteps, BloomAndFlaresShareOneBrightPass) {
  struct Case {
    bool bloom;
    float bloom_threshold;
    bool flares;
    float threshold_sent;
    float intensity_sent;
  };
  PostProcessing& post = add_post();
  post.ue5Flares.threshold = 0.7F;
  // Bloom's threshold wins when both are on: 0.2 is sent, not the flares' 0.7. Flares alone send
  // their own 0.7 with a bloom intensity of 0, so the bright pass runs without a glow. A threshold
  // of 150 arrives as 1.
  for (const Case& row :
       {Case{true, 150, false, 1, 1}, Case{false, 0.2F, true, 0.7F, 0}, Case{true, 0.2F, true, 0.2F, 1}}) {
    post.bloom = {.enabled = row.bloom, .threshold = row.bloom_threshold};
    post.ue5Flares.enabled = row.flares;
    next_picture();
    EXPECT_EQ(post.Material()->number("_BloomThreshold"), row.threshold_sent);
    EXPECT_EQ(post.Material()->number("_BloomIntensity"), row.intensity_sent);
    EXPECT_EQ(post.Material()->has_keyword("BLOOM_ON"), row.bloom);
  }
}

TEST_F(ImageSteps, EveryOtherStepChangesThePictureWhileItIsEnabled) {
  Object& lens = camera->object();
  // Steps stay on the camera after their check, merely disabled, so the exact match with `plain`
  // also gives the next step a clean start.
  const auto check = [&](ImageStep& step) {
    EXPECT_GT(difference(next_picture(), plain), noticeable) << class_name(typeid(step));
    step.set_enabled(false);
    EXPECT_EQ(next_picture().rgba, plain.rgba);
  };
  BrightnessFilter::shared_brightness = 1.2F;
  check(lens.add<BrightnessFilter>());
  check(lens.add<AnalogGlitch>());
  check(lens.add<FishEye>());
  check(lens.add<TV_Effect>());
  check(lens.add<VHS_Effect>());
  auto& lined = lens.add<VHS_Effect>();
  lined._scan = true;
  check(lined);
  auto& glitch = lens.add<GlitchCamera>();
  glitch.lagIntensity = 0;
  glitch.chromaticAberrationShader = Shader::find("Hidden/ChromaticAberration");
  check(glitch);
  auto& horror = lens.add<HorrorEffect>();
  horror.effectMaterial = Material::make("Hidden/Horror");
  // At its initial intensity the horror step must not touch the picture, so it is raised only
  // after this.
  EXPECT_EQ(next_picture().rgba, plain.rgba);
  horror.intensity = 0.5F;
  check(horror);
}

TEST_F(ImageSteps, APostProcessDrawsFearAndAGlitchsFringesInItsOwnPass) {
  PostProcessing& post = add_post();
  // Grading would add its own keyword to the exact lists expected below.
  post.colorGrading.enabled = false;
  Object& lens = camera->object();
  auto& horror = lens.add<HorrorEffect>();
  horror.effectMaterial = Material::make("Hidden/Horror");
  horror.intensity = 0.7F;
  // With the post process off the horror step has to draw for itself, which gives the picture that
  // the shared pass must come close to.
  post.set_enabled(false);
  const Bitmap alone = next_picture();
  EXPECT_TRUE(horror.changes_image());

  post.set_enabled(true);
  const Bitmap carried = next_picture();
  EXPECT_FALSE(horror.changes_image());
  EXPECT_TRUE(post.Material()->has_keyword("HORROR_ON"));
  // The pulse and the grain move from one frame to the next.
  EXPECT_LT(difference(carried, alone), difference(alone, plain) * 0.25F);

  horror.intensity = 0;
  auto& glitch = lens.add<GlitchCamera>();
  glitch.lagIntensity = 0;
  glitch.chromaticAberrationIntensity = 0.2F;
  glitch.chromaticAberrationShader = Shader::find("Hidden/ChromaticAberration");
  EXPECT_GT(difference(next_picture(), plain), noticeable);
  EXPECT_FALSE(glitch.changes_image());
  EXPECT_THAT(post.Material()->keywords(), ElementsAre("CHROMATIC_ABERRATION_ON"));
  glitch.set_enabled(false);
  EXPECT_LT(difference(next_picture(), plain), noticeable);
  EXPECT_TRUE(post.Material()->keywords().empty());
}

TEST_F(ImageSteps, StepsRunInTheOrderOfAdding) {
  // The order shows in the white card: inverted to black first, it stays black at half brightness.
  // The other way round, white would drop to 0.5 and invert to 0.5, a grey.
  add_post().colorInvert.enabled = true;
  camera->object().add<BrightnessFilter>().Brightness = 0.5F;
  EXPECT_THAT(seen_at({0.5F, 0.3F, 3}), LooksLike(colors::black));
}

using Outlines = PictureTest;

TEST_F(Outlines, RunAlongTheRimOfAHiddenMeshAndNotAcrossIt) {
  MeshRenderer& puddle = card({0, 0, 2}, colors::white);
  // The mesh's own renderer is off, so whatever is seen at the rim comes from the outline, and the
  // middle stays black.
  puddle.set_enabled(false);
  auto& outline = puddle.object().add<MeshOutline>();
  outline.width = 0.05F;
  EXPECT_THAT(seen_at({0.5F, 0, 2}), LooksLike(outline.color));
  EXPECT_THAT(seen_at({0, 0, 2}), LooksLike(colors::black));
  outline.set_enabled(false);
  EXPECT_THAT(seen_at({0.5F, 0, 2}), LooksLike(colors::black));
}

}  // namespace
}  // namespace encerrado
