#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/platform/screen.h"
#include "engine/video/video_file.h"

namespace encerrado {

class AudioSource;
class Texture;

/// A video file among the assets, such as "videos/intro_capture.mp4".
struct VideoClip {
  std::string asset;

  explicit operator bool() const { return !asset.empty(); }
};

/// Plays a video file into a texture, which an interface image or a mesh shows, and its sound through an audio
/// source. The file is read and decoded on another thread; the pictures keep step with the sound when there is some,
/// and with game time otherwise.
class VideoPlayer : public Component {
public:
  enum class Source { clip, url };

  Source source = Source::clip;
  VideoClip clip;
  /// A path of the file system, for `Source::url`.
  std::string url;
  /// Where the pictures go. Without one, the player makes its own when it is prepared.
  std::shared_ptr<Texture> target_texture;
  /// Where the sound goes. Without one the video plays silently.
  Ref<AudioSource> audio_output;
  bool play_on_awake = true;
  bool looping = false;
  /// A picture that is late is passed over for a later one.
  bool skip_on_drop = true;
  /// Time stands still until the first picture is there.
  bool wait_for_first_frame = true;
  /// Whether `frame_ready` is raised.
  bool send_frame_ready_events = false;

  Event<> prepare_completed;
  Event<std::string> error_received;
  /// The index of the picture that the texture now shows.
  Event<long> frame_ready;
  /// The end was reached; a looping player starts again after it.
  Event<> loop_point_reached;

  VideoPlayer();
  ~VideoPlayer() override;

  /// Starts reading the file at the frame's video phase; `prepare_completed` follows in a later frame, or
  /// `error_received`.
  void prepare();
  /// Prepares first, if need be.
  void play();
  void pause();
  /// Back to the start, and the file is let go. Its sound track is kept for the next time it is played.
  void stop();
  /// Goes to `seconds` into the video: what is read from the file, or prepared next, begins there.
  void set_time(double seconds);

  bool is_prepared() const { return prepared_; }
  bool is_playing() const { return playing_; }
  /// Seconds into the video.
  double time() const { return time_; }
  /// The index of the picture shown; -1 before the first.
  long frame() const { return frame_; }
  /// 0 until it is prepared.
  double length() const { return length_; }
  PixelSize size() const { return size_; }
  int audio_track_count() const { return has_sound_ ? 1 : 0; }
  /// The texture that the pictures go into.
  const std::shared_ptr<Texture>& texture() const { return target_texture; }

  void on_start() override;
  void on_disable() override;

  /// For the engine: picks up what the reader has, and shows the picture that is due.
  void advance();

  /// How long the game has waited in lockstep for the players' files to be read, which another thread does while a
  /// game goes on.
  static std::chrono::steady_clock::duration waited_for_reading();

private:
  std::string path() const;
  void open_file();
  void become_prepared();
  void show_due_pictures();
  void start_sound();
  void finish();

  std::unique_ptr<detail::VideoFile> file_;
  /// Taken from the reader, and not due yet.
  std::optional<detail::VideoFrame> waiting_;
  /// Prepared or being prepared: the file is opened at the next video phase.
  bool wanted_ = false;
  /// Where the file is read from.
  double start_ = 0;
  bool prepared_ = false;
  bool playing_ = false;
  bool has_sound_ = false;
  double time_ = 0;
  double length_ = 0;
  long frame_ = -1;
  PixelSize size_;
  Sound sound_;
  /// The file that `sound_` is the sound track of: decoded once, however often the file is read again.
  std::string sound_of_;
};

}  // namespace encerrado
