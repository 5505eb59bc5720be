/*
 * Tests sound from two sides. The SilentAudio tests follow only what a source says of itself as
 * game time passes; the HeardAudio tests measure the mixed output for loudness, side, clicks and
 * gaps. Most of these compare two levels measured in the same test, so that only the ratio
 * matters, and they first let the output settle after a change.
 */
#include <numeric>

#include "engine/audio/sound_device.h"
#include "support/scenery.h"
#include "support/sound_test.h"

namespace encerrado {
namespace {

// A level below this counts as not heard.
constexpr float silence = 0.001F;

using SilentAudio = WorldTest;

TEST_F(SilentAudio, PlayingFollowsRealTimeAndPitchAndWaitsOutPauses) {
  auto& source = make<AudioSource>();
  source.pitch = 0.5F;
  source.play(tone(1));
  clock::set_scale(0);
  run_for(1);
  // With game time standing still, one real second at half pitch still plays half a second of the
  // clip.
  EXPECT_NEAR(source.time(), 0.5F, 0.03F);

  source.pause();
  EXPECT_FALSE(source.playing());
  run_for(3);
  source.unpause();
  listener::set_paused(true);
  run_for(3);
  listener::set_paused(false);
  // Neither pause used up any of the sound: the half second left takes one second at this pitch,
  // so it still plays after 0.9 and is over after 1.1.
  run_for(0.9F);
  EXPECT_TRUE(source.playing());
  run_for(0.2F);
  EXPECT_FALSE(source.playing());
}

TEST_F(SilentAudio, ADeactivatedSourceStopsAndStartsNothing) {
  auto& source = looping_source(tone(0.2F));
  run_for(1);
  EXPECT_TRUE(source.playing());
  source.object().set_active(false);
  source.play_one_shot(tone(1));
  EXPECT_FALSE(source.playing());
  // Once active again the looping source plays without a new call; the one-shot asked for
  // meanwhile is not heard of again.
  source.object().set_active(true);
  EXPECT_TRUE(source.playing());
}

TEST_F(SilentAudio, ASoundAtAPointClearsItselfAwayButNotWhilePaused) {
  wake();
  play_clip_at_point(tone(0.5F), {1, 2, 3});
  const Ref<AudioSource> source = find<AudioSource>();
  source->pause();
  run_for(1);
  // The pause outlasts the half-second clip, yet the source must not be cleared away, as it has
  // not finished.
  ASSERT_TRUE(source);
  source->unpause();
  run_for(0.6F);
  EXPECT_FALSE(source);
}

using HeardAudio = SoundTest;

TEST_F(HeardAudio, ASoundComesFromItsSideAndFadesWithDistance) {
  auto& source = looping_source(tone(1), {3, 0, 0});
  source.positional = true;
  const Heard on_the_right = steady();
  EXPECT_GT(on_the_right.right, 3 * on_the_right.left);

  ears.object().set_euler({0, 180, 0});
  const Heard turned_round = steady();
  EXPECT_GT(turned_round.left, 3 * turned_round.right);

  source.object().set_position({12, 0, 0});
  // From 3 to 12 is four times as far, and the level falls with the distance: 3 / 12.
  EXPECT_NEAR(steady().both() / turned_round.both(), 0.25F, 0.03F);
  source.object().set_position({source.max_distance, 0, 0});
  EXPECT_LT(steady().both(), silence);
}

TEST_F(HeardAudio, AWallTakesMoreOfAHighSoundThanOfALowOne) {
  const Layer walls{"Estatico"};
  listener::set_muffling_layers(walls);
  Object& wall = block({-2, -2, 1}, {2, 2, 1.2F}, walls).object();
  auto& source = looping_source(nullptr, {0, 0, 3});
  source.positional = true;
  // Measures the same tone with the wall away and in place, so that its own loudness cancels out.
  const auto share_let_through = [&](float frequency) {
    source.play(tone(1, frequency));
    wall.set_active(false);
    const float open = steady().both();
    wall.set_active(true);
    return steady().both() / open;
  };
  wake();
  EXPECT_THAT(share_let_through(120), testing::AllOf(testing::Gt(0.4F), testing::Lt(0.7F)));
  EXPECT_LT(share_let_through(5000), 0.1F);
}

TEST_F(HeardAudio, TheListenerAndAHeldWorldSilenceIt) {
  auto& source = looping_source(tone(1));
  const float full = steady().both();
  listener::set_volume(0.5F);
  EXPECT_NEAR(steady().both() / full, 0.5F, 0.02F);
  listener::set_paused(true);
  EXPECT_LT(steady().both(), silence);
  source.ignore_listener_pause = true;
  EXPECT_NEAR(steady().both() / full, 0.5F, 0.02F);
  // A suspended world silences even a source that ignores the listener's pause.
  World::current().set_suspended(true);
  EXPECT_LT(steady().both(), silence);
}

TEST_F(HeardAudio, StoppingCutsASoundOffButRunningOutLetsItFinish) {
  auto& source = make<AudioSource>();
  source.play(tone(2));
  listen(0.2F);
  source.stop();
  // Allows a moment for the device to fade the sound out.
  listen(0.05F);
  EXPECT_LT(listen(0.1F).both(), silence);

  source.play(tone(0.2F));
  run_for(0.3F);  // the device lags: it has mixed none of it yet
  EXPECT_FALSE(source.playing());
  EXPECT_GT(listen(0.15F).both(), 0.1F);
}

/// The sharpest bend from one frame to the next two, in either ear, against the loudest frame: a click is a sharp one.
float sharpest_bend(const std::vector<float>& output) {
  float bend = 0;
  float peak = 0;
  for (std::size_t at = 4; at < output.size(); ++at) {
    bend = std::max(bend, std::abs(output[at] - 2 * output[at - 2] + output[at - 4]));
    peak = std::max(peak, std::abs(output[at]));
  }
  return bend / peak;
}

/// The quietest and loudest hundredths of a second, against the whole.
std::pair<float, float> spread_of_level(const std::vector<float>& output) {
  // One hundredth of a second of both ears. An unfinished window at the end is left out, so the
  // output must hold at least one whole window.
  const std::size_t window = 2 * Speakers::rate() / 100;
  std::vector<float> levels;
  for (std::size_t from = 0; from + window <= output.size(); from += window) {
    float energy = 0;
    for (std::size_t at = from; at < from + window; ++at) energy += output[at] * output[at];
    levels.push_back(std::sqrt(energy / static_cast<float>(window)));
  }
  const float mean = std::accumulate(levels.begin(), levels.end(), 0.0F) / static_cast<float>(levels.size());
  return {std::ranges::min(levels) / mean, std::ranges::max(levels) / mean};
}

TEST_F(HeardAudio, ALongLoopIsReadAsItPlaysWithNoGapOrClickAtItsSeamsAndTheLevelOfAShortOne) {
  // Whole numbers of waves, so that the loop itself is seamless; the long one is read a stretch at a time.
  auto& source = looping_source(tone(2.25F));
  const float held = steady().both();
  source.play(tone(4.5F));
  listen(0.1F);
  // The recording starts 0.1 seconds in and lasts until 9.6, past the seams at 4.5 and 9.
  const std::vector<float> output = record(9.5F);  // across two seams
  const float step = 2 * pi * 440.0F / static_cast<float>(Speakers::rate());
  // A sine wave bends by at most its peak times the square of its step in radians. At 44100 frames
  // a second, for example, the step is 0.063 and the bend 0.0039; a click goes far beyond the
  // tenth allowed on top.
  EXPECT_LT(sharpest_bend(output), 1.1F * step * step);
  const auto [quietest, loudest] = spread_of_level(output);
  EXPECT_GT(quietest, 0.97F);
  EXPECT_LT(loudest, 1.03F);

  const float streamed = listen(0.5F).both();
  EXPECT_NEAR(streamed, held, held / 100);
}

TEST_F(HeardAudio, ALongSoundSetFarInPlaysFromThereAndEndsWithItsClip) {
  auto& source = make<AudioSource>();
  source.play(tone(5));
  listen(0.5F);
  // This leaves 1.5 seconds of the clip. The next 1.25 must be steady, and another 0.5 takes it
  // past the end.
  source.set_time(3.5F);
  listen(0.05F);  // the device fades a voice in as it starts, as it does any
  const auto [quietest, loudest] = spread_of_level(record(1.2F));
  EXPECT_GT(quietest, 0.9F);
  EXPECT_LT(loudest, 1.1F);
  listen(0.5F);
  EXPECT_LT(listen(0.2F).both(), silence);
}

TEST_F(HeardAudio, TheWaitsForDecodingAreCountedAsWhatAGameDoesOnAnotherThread) {
  using std::chrono::steady_clock;
  auto& source = make<AudioSource>();
  source.play(tone(1));
  listen(0.1F);
  const steady_clock::duration short_clip = the<Speakers>().waited_for_reading();
  EXPECT_GT(short_clip, steady_clock::duration{});  // even a short one keeps a game's frame waiting no more
  source.play(tone(3));
  listen(0.1F);
  EXPECT_GT(the<Speakers>().waited_for_reading(), short_clip);
}

TEST_F(HeardAudio, ALoudSoundTakesTheVoiceOfAFaintOneWhichLaterGetsItBack) {
  // All samples are zero, so these sources occupy voices without adding to what is heard.
  const Sound quiet = std::make_shared<AudioClip>("quiet", Samples{std::vector<std::int16_t>(4410)});
  looping_source(tone(1)).volume = 0.05F;
  // Together with the tone this fills every voice, and the tone has the lowest volume, so its
  // voice is the one to be taken.
  for (int i = 1; i < SoundDevice::voice_count; ++i) looping_source(quiet).volume = 0.1F;
  const float faint = steady().both();
  ASSERT_GT(faint, 5 * silence);

  play_clip_at_point(tone(0.5F), {0, 0, 1});
  EXPECT_GT(listen(0.4F).both(), 10 * faint);
  // The loud clip is over by now; the tone must be back at its former level.
  EXPECT_NEAR(steady().both(), faint, faint / 10);
}

TEST_F(HeardAudio, TheCompressorLowersOnlyWhatIsOverItsThreshold) {
  AudioMixer mixer;
  auto& source = looping_source(tone(1));
  const float full = steady().both();
  source.output = mixer.master();
  mixer.set_parameter("CompThreshold", -18);
  // The tone peaks 12 dB over it, and three quarters of that are taken away.
  EXPECT_NEAR(20 * std::log10(steady().both() / full), -9, 0.5F);

  // A fifth of the volume is 14 dB less, which puts the peak 2 dB under the threshold. After time
  // for the compressor to let go, the tone must pass unchanged.
  source.volume = 0.2F;
  listen(1.5F);
  EXPECT_NEAR(steady().both() / full, 0.2F, 0.01F);
}

TEST_F(HeardAudio, InAReverbZoneASoundRingsOn) {
  auto& zone = make<ReverbZone>({100, 0, 0});
  zone.preset = Reverb::cellar;
  // The clip lasts 0.2 seconds and 0.35 are let by, so what is measured afterwards is only what
  // rings on.
  const auto tail = [&] {
    steady();
    play_clip_at_point(tone(0.2F), {0, 0, 1});
    listen(0.35F);
    return listen(0.2F).both();
  };
  EXPECT_LT(tail(), silence);
  // The zone began 100 away, out of reach; from here it takes in the listener.
  zone.object().set_position({3, 0, 0});
  EXPECT_GT(tail(), 5 * silence);
}

}  // namespace
}  // namespace encerrado
