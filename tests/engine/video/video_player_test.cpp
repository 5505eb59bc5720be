/*
 * Plays a two-colour clip through VideoPlayer and checks picture, sound and events as time runs
 * on. The fixture writes the clip in the format of the running parameter, sets up a player with an
 * AudioSource, and counts what the player reports. Red belongs to the first second and blue to the
 * second, so the colour in the middle of the texture tells where playback stands. Each test body
 * runs for both formats, which have to behave alike.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/video/picture_roll.h"
#include "engine/video/video_writer.h"
#include "support/picture_test.h"
#include "support/sound_test.h"

namespace encerrado {
namespace {

// Pictures a second; a clip has 2 * rate of them, numbered 0 to 19, and turns blue at number 10.
constexpr int rate = 10;

/// A second of red and a second of blue, over a steady tone: as an MP4 file, or as a picture roll with its sound
/// beside it.
std::string write_clip(const std::string& folder, std::string_view kind, bool with_sound = true) {
  const std::string path = fmt::format("{}/clip.{}", folder, kind);
  // Half the width and height that the writers are told, while the player is expected to report 64
  // by 48, so the pictures do not arrive at their final size.
  const auto picture = [](int i) { return Bitmap{32, 24, i < rate ? Color::hex(0xE02020) : Color::hex(0x2040E0)}; };
  if (kind == "roll") {
    PictureRollWriter writer{path, {.size = {64, 48}, .frames_per_second = rate}};
    for (int i = 0; i < 2 * rate; ++i) writer.add(picture(i));
    writer.close();
    if (with_sound) write_ogg(sound_beside(path), tone(2)->decode());
    return path;
  }
  // Here the sound goes into the same file, so it is handed over before close(); a roll's sound is
  // a file of its own and can follow after it.
  VideoWriter writer{path, {.size = {64, 48}, .frames_per_second = rate}};
  for (int i = 0; i < 2 * rate; ++i) writer.add(picture(i));
  if (with_sound) writer.set_sound(tone(2)->decode());
  writer.close();
  return path;
}

class VideoPlayerTest : public SoundTest, public testing::WithParamInterface<std::string_view> {
public:
  std::string write_clip(bool with_sound = true) {
    return encerrado::write_clip(folder.path(), GetParam(), with_sound);
  }

  // Builds a player for one file and hooks its three events to the fixture's counters. There is no
  // call to play(): the tests only let time run, and playback begins by itself.
  VideoPlayer& player(const std::string& path) {
    auto& made = make<VideoPlayer>();
    made.source = VideoPlayer::Source::url;
    made.url = path;
    made.audio_output = &made.object().add<AudioSource>();
    made.prepare_completed.add([this] { ++prepared; });
    made.loop_point_reached.add([this] { ++ended; });
    made.error_received.add([this](const std::string& why) { errors.push_back(why); });
    return made;
  }

  // The middle of a 64 by 48 picture, away from edges where scaling could blur the colour.
  Color shown(const VideoPlayer& video) const { return video.texture()->read().at(32, 24); }

  files::TemporaryFolder folder;
  int prepared = 0;
  int ended = 0;
  std::vector<std::string> errors;
};

TEST_P(VideoPlayerTest, ShowsEachPictureInTurnWithItsSoundAndEnds) {
  VideoPlayer& video = player(write_clip());
  run_for(0.5F);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(video.size(), (PixelSize{64, 48}));
  EXPECT_NEAR(video.length(), 2, 0.1);
  EXPECT_EQ(video.audio_track_count(), 1);
  EXPECT_THAT(shown(video), LooksLike(Color::hex(0xE02020), 0.08F));
  EXPECT_GT(steady().both(), 0.05F) << "the tone is heard through the source";
  EXPECT_TRUE(video.audio_output->playing());

  EXPECT_THAT(shown(video), LooksLike(Color::hex(0x2040E0), 0.08F));
  EXPECT_NEAR(video.time(), video.audio_output->time(), 0.1) << "the pictures keep step with the sound";
  EXPECT_EQ(ended, 0);

  run_for(0.7F);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(video.is_playing());
  // The last picture is number 19; 18 is let through too, so one picture of slack remains at the
  // end.
  EXPECT_GE(video.frame(), 2 * rate - 2);
  EXPECT_THAT(shown(video), LooksLike(Color::hex(0x2040E0), 0.08F)) << "the last picture stays";
  EXPECT_TRUE(errors.empty());
}

TEST_P(VideoPlayerTest, LoopsAndPlaysSilentVideosSilently) {
  VideoPlayer& video = player(write_clip(false));
  video.looping = true;
  // 2.6 s of a 2 s clip is one full pass and 0.6 s of the next, hence one end and red again.
  run_for(2.6F);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(video.is_playing());
  EXPECT_THAT(shown(video), LooksLike(Color::hex(0xE02020), 0.08F)) << "back at the start";
  EXPECT_LT(steady().both(), 0.01F);
}

TEST_P(VideoPlayerTest, ALoopReadsItsFileAgainButDecodesItsSoundTrackOnce) {
  VideoPlayer& video = player(write_clip());
  video.looping = true;
  run_for(0.3F);
  // Kept from the first pass, to be compared with the clip in use after the loop at 2 s.
  const Sound track = video.audio_output->clip;
  ASSERT_TRUE(track);
  run_for(2.3F);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(video.audio_output->clip, track) << "the speakers keep each clip they are given, so a new one would stay";
  EXPECT_TRUE(video.audio_output->playing());
  EXPECT_THAT(shown(video), LooksLike(Color::hex(0xE02020), 0.08F)) << "back at the start";
}

TEST_P(VideoPlayerTest, GoesOnFromAGivenTimeAfterAStopOrInTheMiddleOfPlaying) {
  VideoPlayer& video = player(write_clip());
  run_for(0.3F);
  video.stop();
  // 1.4 lies in the blue second, and the time is set while stopped, so play() has to begin there
  // and not at 0.
  video.set_time(1.4);
  video.play();
  run_frames(1);
  EXPECT_THAT(shown(video), LooksLike(Color::hex(0x2040E0), 0.08F)) << "the picture of that moment comes first";
  EXPECT_NEAR(video.time(), 1.4, 0.1);
  EXPECT_NEAR(video.audio_output->time(), video.time(), 0.1) << "and the sound goes on from there";

  // A jump back into the red second without stopping. It adds no preparation: the count of 2 below
  // comes from the first start and from the play() after the stop.
  video.set_time(0.2);
  run_frames(1);
  EXPECT_THAT(shown(video), LooksLike(Color::hex(0xE02020), 0.08F));
  EXPECT_NEAR(video.audio_output->time(), video.time(), 0.1);
  EXPECT_EQ(prepared, 2) << "once for each time it was played";
  EXPECT_TRUE(errors.empty());
}

TEST_P(VideoPlayerTest, AFileThatIsNoVideoIsReportedAndShowsNothing) {
  const std::string path = fmt::format("{}/clip.{}", folder.path(), GetParam());
  files::write_safely(path, GetParam() == "roll" ? "PICROLL1 and then nothing" : "not a video");
  VideoPlayer& video = player(path);
  run_for(0.2F);
  // One error although many frames have run, so the report is not repeated each frame.
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_THAT(errors[0], testing::HasSubstr(path));
  EXPECT_EQ(prepared, 0);
  EXPECT_FALSE(video.is_playing());
}

// The generator names each instance after its format, so a failing run shows whether it was mp4 or
// roll.
INSTANTIATE_TEST_SUITE_P(Kinds, VideoPlayerTest, testing::Values("mp4", "roll"),
                         [](const auto& kind) { return std::string{kind.param}; });

}  // namespace
}  // namespace encerrado
