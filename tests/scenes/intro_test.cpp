/*
 * Plays the intro scene through in simulated time and checks its order: first film, skip by press,
 * timer or failed video, second film under two fades, prompt, then a tap that loads the next
 * scene. Each test loads the scene through the stage, and the timing checks look just before and
 * just after the expected moment. A stored preference carries the first launch over to later ones
 * and sets the length of the fades.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "game/effects/video_players.h"
#include "game/flow/exterior.h"
#include "scenes/intro/intro_scene.h"
#include "support/pointing.h"

namespace encerrado {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The intro, with an empty house after it.
class IntroTest : public WorldTest {
public:
  // The scene list must be set before the load by name. The second scene is an empty function,
  // enough to show that it was reached.
  void launch() {
    stage::set_scenes({{1, "EscenaPatio", scenes::build_intro_scene}, {2, "EscenaJuego", [] {}}});
    load_scene("EscenaPatio");
    run_frames(1);
  }

  static Exterior& intro() { return *find<Exterior>(); }
  static bool prompt_shown() { return intro().skipText->object().active(); }
  void press_skip() { tap_on(*this, *find_named("Skip")); }
  void tap() { tap_at(*this, Vec2{300, 300}); }
};

TEST_F(IntroTest, TheFirstLaunchFadesSlowerAndEveryLaterOneAsUsual) {
  launch();
  EXPECT_EQ(intro().fadeDuration, 19);
  // Written before the skip is pressed, so an intro that is left early still counts as the first
  // launch.
  EXPECT_EQ(preferences::get_int("FirstTime"), 1);
  press_skip();
  relaunch();
  launch();
  EXPECT_EQ(intro().fadeDuration, 10) << "even though the first intro was left early";
}

TEST_F(IntroTest, TheSkipShowsTheSecondVideoUnderTheFadesAndThenThePrompt) {
  launch();
  EXPECT_TRUE(find<UltraFastVideoPlayer>()->videoPlayer->is_playing());
  press_skip();
  Exterior& exterior = intro();
  EXPECT_TRUE(exterior.saltado);
  EXPECT_FALSE(exterior.canvas->active());
  EXPECT_FALSE(exterior.audioSource->playing()) << "the first video's sound is stopped";
  EXPECT_TRUE(exterior.newVideoPlayer->is_playing());
  EXPECT_TRUE(exterior.loading->active());
  // With a fade of 19 seconds, 0.1 seconds clears only about a half per cent of the black.
  run_for(0.1F);
  EXPECT_GT(exterior.fadeImage->color.a, 0.9F) << "black at once, then clearing";
  run_for(19);
  EXPECT_LT(exterior.fadeImage->color.a, 0.01F);
  // Both fades take 19 seconds each, so they are over after about 38.
  run_for(19);
  EXPECT_FALSE(exterior.loading->active());
  // Now 42.9 seconds since the skip, and 43.3 after the next wait: the prompt has to appear
  // between the two, about 5 seconds after the fades.
  run_for(4.8F);
  EXPECT_FALSE(prompt_shown());
  run_for(0.4F);
  EXPECT_TRUE(prompt_shown());
  EXPECT_EQ(exterior.fadeImage->color, Color(0, 0, 0, 1));
}

TEST_F(IntroTest, AFirstVideoThatCannotBePlayedIsSkipped) {
  stage::set_scenes({{1, "EscenaPatio", [] {
                        scenes::build_intro_scene();
                        // Changed inside the scene's builder, so the bad name is in place before
                        // the first frame of the scene.
                        find<UltraFastVideoPlayer>()->videoFileName = "missing.mp4";
                      }}});
  load_scene("EscenaPatio");
  run_frames(3);
  EXPECT_TRUE(intro().saltado);
  EXPECT_TRUE(intro().newVideoPlayer->is_playing());
  // Taking the errors also shows that the failure was reported, not just passed over.
  EXPECT_THAT(take_errors(), Contains(HasSubstr("missing.mp4")));
}

TEST_F(IntroTest, WithoutAPressTheFirstFilmRunsUntilTheIntroSkipsByItself) {
  launch();
  const VideoPlayer& film = *find<UltraFastVideoPlayer>()->videoPlayer;
  // The skip must fall between 135.8 and 136.2 seconds, with the film still moving up to then.
  run_for(135.8F);
  EXPECT_TRUE(film.is_playing()) << "no still picture while the timer runs";
  EXPECT_GT(film.time(), 134);
  EXPECT_EQ(film.size(), (PixelSize{480, 270})) << "as wide as the screen";
  EXPECT_FALSE(intro().saltado);
  run_for(0.4F);
  EXPECT_TRUE(intro().saltado);
}

TEST_F(IntroTest, OnlyATapAfterThePromptLoadsTheHouse) {
  launch();
  press_skip();
  // Twenty seconds in, the second fade is still running, so this tap must not count.
  run_for(20);
  tap();
  run_for(25);
  ASSERT_TRUE(prompt_shown());
  EXPECT_EQ(stage::current(), "EscenaPatio") << "the tap during the fades was ignored";
  tap();
  EXPECT_EQ(find<Exterior>()->cargador->get<Animator>()->state(), "Cargar");
  // The load waits for the closing animation: not yet at 2.4 seconds after the tap, done by 2.7.
  run_for(2.4F);
  EXPECT_EQ(stage::current(), "EscenaPatio");
  run_for(0.3F);
  EXPECT_EQ(stage::current(), "EscenaJuego");
}

}  // namespace
}  // namespace encerrado
