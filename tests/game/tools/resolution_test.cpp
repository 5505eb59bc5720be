/*
 * Runs the world at chosen frame rates and checks how large a picture the resolution helpers let
 * the scene be drawn at. Time is simulated, so the rate is simply the length of each step and does
 * not depend on the machine. The size is read back from the last frame drawn, with the read-out
 * text and quality settings checked beside it.
 */
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/render/render_target.h"
#include "game/tools/dynamic_resolution.h"
#include "game/tools/mobile_camera_optimizer.h"
#include "support/picture_test.h"

namespace encerrado {
namespace {

class Resolution : public PictureTest {
public:
  void run_at(float frames_per_second, float seconds) {
    wake();
    // At 30 a second for 3 s this makes 90 steps of 1/30 s. A part of a frame is dropped.
    for (int i = 0; i < static_cast<int>(frames_per_second * seconds); ++i) {
      World::current().advance(1 / frames_per_second);
    }
  }
  PixelSize pixels_drawn() {
    // A picture is drawn first, so the size belongs to the present state and not to an earlier
    // frame.
    picture();
    return the<Graphics>().last_frame().scene_size;
  }
};

TEST_F(Resolution, FollowsTheFrameRateUnlessItsToggleIsOff) {
  auto& resolution = make<DynamicResolution>();
  Object& canvas = add_canvas("Settings").object();
  resolution.screenText = add_widget(canvas, "Read-out").add<Text>();
  resolution.resolutionToggle = add_widget(canvas, "Toggle").add<Toggle>();
  resolution.resolutionToggle->set_on(true);

  run_at(30, 1.3F);
  // The full picture is 160x90, as 80x45 at scale 0.500 shows, so this is a first step down to
  // 0.8.
  EXPECT_EQ(pixels_drawn(), (PixelSize{128, 72}));
  run_at(30, 3);
  EXPECT_EQ(pixels_drawn(), (PixelSize{80, 45}));
  EXPECT_THAT(resolution.screenText->text, testing::HasSubstr("ENABLED\nScale: 0.500x0.500\nResolution: 80x45\n"));
  // Fifty is in the band between: not slow enough to go lower, not fast enough to go back up.
  run_at(50, 2);
  EXPECT_EQ(pixels_drawn(), (PixelSize{80, 45}));
  run_at(60, 3);
  EXPECT_EQ(pixels_drawn(), picture_size);

  run_at(30, 1);
  // The rate stays at 30, so the full size comes from the toggle and not from a recovery.
  resolution.resolutionToggle->set_on(false);
  run_at(30, 2);
  EXPECT_EQ(pixels_drawn(), picture_size);
  EXPECT_THAT(resolution.screenText->text, testing::HasSubstr("DISABLED"));
}

TEST_F(Resolution, IsWholeAgainOnceItsComponentIsGone) {
  auto& resolution = make<DynamicResolution>();
  run_at(30, 2);
  resolution.object().destroy();
  run_frames(1);
  EXPECT_EQ(pixels_drawn(), picture_size);
}

TEST_F(Resolution, TheOptimizerShowsItsSmallerTargetAndLowersShadowsAndSamples) {
  card({0, 0, 2}, colors::red);
  auto& optimizer = camera->object().add<MobileCameraOptimizer>();
  run_at(60, 3);
  EXPECT_EQ(pixels_drawn(), picture_size);
  EXPECT_EQ(quality().samples, 4);
  EXPECT_EQ(quality().shadow_distance, 50);

  // A long slow stretch takes it to the bottom: half size, samples from 4 to 2 and shadow distance
  // from 50 to 15.
  run_at(30, 60);
  EXPECT_EQ(pixels_drawn(), (PixelSize{80, 45}));
  EXPECT_EQ(camera->target->format().samples, 2);
  EXPECT_EQ(quality().shadow_distance, 15);
  EXPECT_THAT(seen_at({0, 0, 2}), LooksLike(colors::red));

  optimizer.set_enabled(false);
  // The target must be dropped at once when the component goes off, and the camera must still draw
  // without it.
  EXPECT_FALSE(camera->target);
  EXPECT_THAT(seen_at({0, 0, 2}), LooksLike(colors::red));
}

}  // namespace
}  // namespace encerrado
