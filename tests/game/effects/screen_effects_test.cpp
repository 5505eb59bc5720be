/*
 * Checks effects that change over time by running the world for set spans and reading the
 * heartbeat's sound, the shaken camera's position and the flickering image's alpha.
 */
#include "game/effects/camera_motion.h"
#include "game/effects/horror_effect.h"
#include "game/effects/screen_flicker.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using ScreenEffects = WorldTest;

TEST_F(ScreenEffects, TheHeartBeatsHarderWithTheIntensityAndStopsWithIt) {
  auto& horror = make<HorrorEffect>();
  horror.audioSource = horror.object().add<AudioSource>();
  horror.heartbeatSound = std::make_shared<AudioClip>("heart", Samples{std::vector<std::int16_t>(44100)});
  horror.intensity = 0.005F;
  run_frames(1);
  EXPECT_FALSE(horror.audioSource->playing());
  horror.intensity = 0.55F;
  run_for(3);
  EXPECT_TRUE(horror.audioSource->playing());
  EXPECT_FLOAT_EQ(horror.audioSource->volume, 0.55F);
  EXPECT_FLOAT_EQ(horror.audioSource->pitch, 1.185F);
  // Exactly 0.01 already counts as silence, so the sound needs an intensity above it.
  horror.intensity = 0.01F;
  run_frames(1);
  EXPECT_FALSE(horror.audioSource->playing());
}

TEST_F(ScreenEffects, AShakeStartedAgainLastsItsWholeTimeAndEndsWhereItBeganOnWhatCarriesIt) {
  const Vec3 home{1, 2, 3};
  Object& body = Object::create("Body");
  auto& shake = body.add_child("Camera", home).add<CameraShake>();
  run_frames(1);
  shake.StartShake();
  run_for(0.8F);
  shake.StartShake();
  body.move_by({5, 0, 0});  // the one who carries it walks on
  // By now 1.6 s have passed since the first start but only 0.8 s since the second, and the camera
  // still shakes. At 1.1 s after the second it must be still.
  run_for(0.8F);
  EXPECT_NE(shake.object().local_position(), home);
  EXPECT_THAT(shake.object().local_position(), IsNear(home, 0.15F));
  run_for(0.3F);
  EXPECT_EQ(shake.position(), (home + Vec3{5, 0, 0}));
}

TEST_F(ScreenEffects, TheScreenRestsFlickersAndRestsAgain) {
  for (const bool smooth : {false, true}) {
    // Kept inactive until smoothFlicker is set, so the component does not wake with the default.
    Object& screen = Object::create("Flicker").set_active(false);
    const Image& image = screen.add<Image>();
    screen.add<ScreenFlickerAdvanced>().smoothFlicker = smooth;
    screen.set_active(true);
    wake();
    EXPECT_FALSE(run_until([&] { return image.color.a != 0; }, 1.9F));
    ASSERT_TRUE(run_until([&] { return image.color.a != 0; }, 5.2F));
    const float first = image.color.a;
    EXPECT_TRUE(run_until([&] { return image.color.a != first; }, 0.1F));
    // The tolerance lets alpha run from 0.2 to 0.9, with 0.001 to spare for rounding.
    EXPECT_THAT(image.color.a, testing::FloatNear(0.55F, 0.351F));
    EXPECT_TRUE(run_until([&] { return image.color.a == 0; }, 2.1F));
  }
}

}  // namespace
}  // namespace encerrado
