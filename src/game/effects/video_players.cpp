/*
 * Drives video players in three ways. The first component loads a file by its URL and goes on
 * through the player's callbacks, starting playback only when the video is prepared. The second
 * draws a clip together with its text, and the third replaces a video with another object at the
 * press of a button.
 */
#include "game/effects/video_players.h"

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/ui/controls.h"

namespace encerrado {

std::string UltraFastVideoPlayer::url_of(std::string_view file_name) {
  const std::string path = assets::path(fmt::format("videos/{}", file_name));
#ifdef __ANDROID__
  return "file://" + path;
#else
  return path;
#endif
}

void UltraFastVideoPlayer::on_start() {
  SetupVideoPlayer();
}

// The settings and handlers are all in place before `prepare`, whose completion leads to
// `OnPrepared`. A player is added to the object only if the scene gave none.
void UltraFastVideoPlayer::SetupVideoPlayer() {
  if (!videoPlayer) videoPlayer = &object().add<VideoPlayer>();
  VideoPlayer& player = *videoPlayer;
  player.source = VideoPlayer::Source::url;
  player.url = url_of(videoFileName);
  player.target_texture = renderTexture;
  // Playback is left to `OnPrepared`, which first has to route the sound.
  player.play_on_awake = false;
  player.wait_for_first_frame = false;
  player.skip_on_drop = true;
  player.send_frame_ready_events = true;

  player.prepare_completed.add(*this, [this] { OnPrepared(*videoPlayer); });
  player.error_received.add(*this, [this](const std::string& message) { OnVideoError(*videoPlayer, message); });
  player.frame_ready.add(*this, [this](long frame) { OnNewFrame(*videoPlayer, frame); });
  player.prepare();
}

void UltraFastVideoPlayer::OnPrepared(VideoPlayer& player) {
  log::info("Видео загружено!");
  // The source is connected only if the video has a sound track and a source was given, and before
  // `play`, so that playback begins with its output set.
  if (player.audio_track_count() > 0 && audioSource) {
    player.audio_output = audioSource;
    audioSource->set_enabled(true);
    audioSource->play_on_enable = false;
  }
  player.play();
  if (audioSource) audioSource->play();
}

void UltraFastVideoPlayer::OnVideoError(VideoPlayer& /*player*/, const std::string& message) {
  log::error("Ошибка видео: {}", message);
}

void UltraFastVideoPlayer::OnNewFrame(VideoPlayer& player, long /*frame*/) {
  if (player.texture()) player.texture()->discard_contents();
}

void RandomVideoPlayer::on_start() {
  // The lists are matched by index, so unequal lengths would leave a clip without its text. It
  // returns before the player is touched.
  if (videoClips.empty() || videoClips.size() != textObjects.size()) {
    return log::error("Проверьте списки videoClips и textObjects. Они должны быть одного размера и не пустыми!");
  }
  std::vector<VideoTextPair> pairs;
  for (std::size_t i = 0; i < videoClips.size(); ++i) pairs.emplace_back(videoClips[i], textObjects[i]);
  // Clip and text are already joined in one pair, so shuffling cannot part them. Only the first
  // pair is used: of three clips, each has one chance in three.
  ShuffleList(pairs);
  const VideoTextPair& chosen = pairs.front();
  videoPlayer->source = VideoPlayer::Source::clip;
  videoPlayer->clip = chosen.videoClip;
  set_active(chosen.textObject, true);
  videoPlayer->play();
}

void VideoToggle::on_start() {
  if (!toggleButton) return log::error("ToggleButton не привязан в инспекторе!");
  toggleButton->clicked.add(*this, &VideoToggle::ToggleVideoAndObject);
}

// The two halves are independent: a missing player is logged, and the replacement is still shown.
void VideoToggle::ToggleVideoAndObject() {
  if (videoPlayer) {
    videoPlayer->stop();
    // Destroys the whole object that holds the player, along with whatever other components it
    // has.
    destroy(&videoPlayer->object());
    log::info("Видеоплеер удалён.");
  } else {
    log::error("Видеоплеер не назначен!");
  }
  if (replacementObject) {
    replacementObject->set_active(true);
    log::info("ReplacementObject активирован.");
  } else {
    log::error("ReplacementObject не привязан в инспекторе!");
  }
}

}  // namespace encerrado
