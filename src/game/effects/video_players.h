#pragma once

#include <string>
#include <vector>

#include "engine/core/chance.h"
#include "engine/core/object.h"
#include "engine/video/video_player.h"

namespace encerrado {

class AudioSource;
class Button;
class Texture;

/// Plays one file of the game's video folder into a texture, with its sound through a source, as soon as it can and
/// without ever holding the scene up.
class UltraFastVideoPlayer : public Component {
public:
  Ref<VideoPlayer> videoPlayer;
  std::shared_ptr<Texture> renderTexture;
  Ref<AudioSource> audioSource;
  std::string videoFileName = "video_INTRO.mp4";

  /// Where the file lies: the video folder, and on Android a URL of it.
  static std::string url_of(std::string_view file_name);

  void SetupVideoPlayer();
  void OnPrepared(VideoPlayer& player);
  void OnVideoError(VideoPlayer& player, const std::string& message);
  void OnNewFrame(VideoPlayer& player, long frame);

  void on_start() override;
};

/// Plays one clip drawn from a list, and shows the text that belongs to it.
class RandomVideoPlayer : public Component {
public:
  struct VideoTextPair {
    VideoTextPair(VideoClip videoClip, Ref<Object> textObject)
        : videoClip{std::move(videoClip)}, textObject{textObject} {}

    VideoClip videoClip;
    Ref<Object> textObject;
  };

  Ref<VideoPlayer> videoPlayer;
  /// Entry i of one list belongs to entry i of the other.
  Refs<Object> textObjects;
  std::vector<VideoClip> videoClips;

  /// In place, each order as likely as any other.
  template <class T>
  static void ShuffleList(std::vector<T>& list) {
    for (int i = 0; i < std::ssize(list); ++i) {
      const int j = chance().whole(i, static_cast<int>(std::ssize(list)));
      std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
  }

  void on_start() override;
};

/// A button that takes a video away and shows something else in its place.
class VideoToggle : public Component {
public:
  Ref<VideoPlayer> videoPlayer;
  Ref<Object> replacementObject;
  Ref<Button> toggleButton;

  void ToggleVideoAndObject();

  void on_start() override;
};

}  // namespace encerrado
