/*
 * Plays a four-second timeline with one track of each kind and reads back what it did. Signals and
 * the end of playing are written as letters into one string, so a single comparison checks which
 * came, how often and in what order. The tests differ in how playing is started, held, moved or
 * cut short.
 */
#include "engine/animation/timeline.h"

#include "support/sound_test.h"

namespace encerrado {
namespace {

struct Timelines : WorldTest {
  Timelines() {
    // The figure's x equals the time in seconds, so its position shows where the timeline stands.
    director.timeline.position(figure, {{0, {}}, {4, {4, 0, 0}, Ease::linear}})
        .show(figure, 1, 3)
        .sound(1, tone(10), 1, speaker)
        .signal(0, [this] { signals += 'a'; })
        .signal(2, [this] { signals += 'b'; })
        .signal(4, [this] { signals += 'c'; });
    director.stopped.add([this](TimelineDirector&) { signals += '.'; });
  }

  Object& figure = Object::create("Figure");
  AudioSource& speaker = make<AudioSource>();
  TimelineDirector& director = make<TimelineDirector>();
  std::string signals;
};

TEST_F(Timelines, PlaysEveryTrackOnceHoweverOftenItIsToldToPlay) {
  EXPECT_EQ(director.duration(), 4);
  // 150 frames make 2.5 seconds; the repeated calls must not start it anew.
  for (int frame = 0; frame < 150; ++frame) {
    director.play();
    run_frames(1);
  }
  EXPECT_NEAR(figure.position().x, 2.5F, 0.01F);
  EXPECT_TRUE(figure.active());
  run_for(2);
  EXPECT_EQ(signals, "abc.");
  EXPECT_EQ(figure.position().x, 4);
  EXPECT_FALSE(figure.active());
  EXPECT_TRUE(speaker.playing()) << "a sound rings out after the end";

  // After the end, play begins again from 0, so every signal comes a second time.
  director.play();
  run_for(5);
  EXPECT_EQ(signals, "abc.abc.");
}

TEST_F(Timelines, PausingOrStandingStillHoldsItAndItsSound) {
  director.play();
  run_for(2.5F);
  const float held_at = director.time();
  director.pause();
  run_for(1);
  EXPECT_FALSE(speaker.playing());
  director.set_time(held_at);
  director.play();
  // At speed 0 the timeline counts as playing but its time must not move at all, hence the exact
  // comparison.
  director.speed = 0;
  run_for(1);
  EXPECT_EQ(director.time(), held_at);
  director.speed = 1;
  run_frames(2);
  EXPECT_TRUE(speaker.playing());

  director.stop();
  EXPECT_FALSE(speaker.playing());
  // Stopping early reports the end but does not catch up on the signal at 4.
  EXPECT_EQ(signals, "ab.");
  EXPECT_EQ(director.time(), 0);
}

TEST_F(Timelines, AJumpLeavesSignalsOutAndAGoneObjectIsSkipped) {
  // The jump passes 0 and 2 without their signals; only the one at 4 is still ahead.
  director.set_time(2.5F);
  director.play();
  run_frames(1);
  EXPECT_NEAR(figure.position().x, 2.5F, 0.05F);
  figure.destroy();
  run_for(2);
  EXPECT_EQ(signals, "c.");
}

TEST_F(Timelines, ItMaySwitchItsOwnObjectOff) {
  // Switching off its own object stops the director at 1.5, so the end is reported and the signals
  // at 2 and 4 never come.
  director.timeline.hide(director.object(), 1.5F);
  director.play_on_enable = true;
  run_for(5);
  EXPECT_EQ(signals, "a.");
}

}  // namespace
}  // namespace encerrado
