/*
 * Runs three video components in a test world: one that plays a named file into a texture with its
 * sound, one that draws a clip with a matching text, and one that swaps a video for another object
 * at a button press. Wrong setups are checked through the errors they log.
 */
#include "game/effects/video_players.h"

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class VideoPlayersTest : public WorldTest {};

TEST_F(VideoPlayersTest, TheFilePlayerPlaysTheIntroIntoItsTextureWithItsSound) {
  EXPECT_THAT(UltraFastVideoPlayer::url_of("video_INTRO.mp4"), testing::EndsWith("/videos/video_INTRO.mp4"));
  // The address is a plain path, without the file scheme in front.
  EXPECT_EQ(UltraFastVideoPlayer::url_of("video_INTRO.mp4").find("file://"), std::string::npos);

  auto& player = make<UltraFastVideoPlayer>();
  player.renderTexture = std::make_shared<Texture>(Bitmap{2, 2});
  player.audioSource = player.object().add<AudioSource>();
  run_for(1);
  ASSERT_TRUE(player.videoPlayer);
  EXPECT_TRUE(player.videoPlayer->is_playing());
  EXPECT_GT(player.videoPlayer->frame(), 5);
  // The texture began as 2 by 2 pixels, so the player must have resized it to the video's own
  // size.
  EXPECT_EQ(player.renderTexture->size(), player.videoPlayer->size());
  EXPECT_GT(player.renderTexture->read().average().r, 0.01F) << "a picture, not the black it started with";
  EXPECT_TRUE(player.audioSource->playing());
  // Sound and picture may drift apart by at most a tenth of a second.
  EXPECT_NEAR(player.audioSource->time(), player.videoPlayer->time(), 0.1);
}

TEST_F(VideoPlayersTest, AMissingFileIsLogged) {
  make<UltraFastVideoPlayer>().videoFileName = "none.mp4";
  run_for(0.2F);
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("Ошибка видео: ")));
}

TEST_F(VideoPlayersTest, TheRandomPlayerPlaysAClipWithItsOwnTextOrNothingWhenTheListsDiffer) {
  struct Case {
    int clips;
    int texts;
    bool plays;
  };
  for (const Case& row : {Case{1, 1, true}, Case{3, 2, false}, Case{0, 0, false}}) {
    // A relaunch gives each row a fresh world and a seed of its own: 2, 4 and 1.
    relaunch(static_cast<std::uint64_t>(row.clips) + 1);
    auto& random = make<RandomVideoPlayer>();
    random.videoPlayer = random.object().add<VideoPlayer>();
    random.videoPlayer->play_on_awake = false;
    // Only the first clip names a real file. The "x" entries just make up the count, since a row
    // with unequal lists must not start a clip.
    for (int i = 0; i < row.clips; ++i) random.videoClips.push_back({i == 0 ? "videos/intro_house.mp4" : "x"});
    for (int i = 0; i < row.texts; ++i) random.textObjects.emplace_back(&Object::create("Text").set_active(false));
    run_for(0.3F);
    EXPECT_EQ(random.videoPlayer->is_playing(), row.plays) << row.clips << " clips, " << row.texts << " texts";
    if (row.plays) {
      EXPECT_TRUE(random.textObjects[0]->active());
    } else {
      EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("videoClips")));
    }
  }
}

TEST_F(VideoPlayersTest, TheToggleTakesTheVideoAwayOnceAndKeepsTheReplacementShown) {
  auto& toggle = make<VideoToggle>();
  toggle.videoPlayer = Object::create("Video").add<VideoPlayer>();
  toggle.videoPlayer->play_on_awake = false;
  toggle.replacementObject = Object::create("Picture").set_active(false);
  toggle.toggleButton = Object::create("Button").add<Button>();
  run_frames(1);
  toggle.toggleButton->clicked();
  run_frames(1);
  // The reference turns empty because the player itself is gone, not just stopped. That is why the
  // second press logs an error, yet it must not hide the replacement.
  EXPECT_FALSE(toggle.videoPlayer);
  EXPECT_TRUE(toggle.replacementObject->active());
  toggle.toggleButton->clicked();
  EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("Видеоплеер")));
  EXPECT_TRUE(toggle.replacementObject->active());
}

TEST_F(VideoPlayersTest, AToggleWithoutItsButtonSaysSo) {
  // Nothing is wired up here, and the missing button is the one error expected.
  make<VideoToggle>();
  run_frames(1);
  EXPECT_THAT(take_errors(), ElementsAre("ToggleButton не привязан в инспекторе!"));
}

}  // namespace
}  // namespace encerrado
