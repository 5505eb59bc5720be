#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"

namespace encerrado::detail {

/// What a video file holds, as its reader found it.
struct VideoFacts {
  PixelSize size;
  double frames_per_second = 0;
  double seconds = 0;
  /// The whole sound track, decoded; empty without one.
  std::optional<Samples> sound;
};

/// One picture of a video, and when it is to be shown.
struct VideoFrame {
  double time = 0;
  Bitmap picture;
};

/// Reads a video file on a thread of its own: first what it holds and its whole sound track, then its pictures, a few
/// ahead of the one on the screen. A picture roll is read by the engine itself; any other kind with the video
/// libraries, which are open only while it reads.
class VideoFile {
public:
  /// From `from` seconds in, or as near before it as the file can begin; without the sound track if that is known.
  explicit VideoFile(std::string path, double from = 0, bool with_sound = true);
  /// Stops the thread, which may be in the middle of a picture.
  ~VideoFile();
  VideoFile(const VideoFile&) = delete;
  VideoFile& operator=(const VideoFile&) = delete;

  /// The facts, once they are known; empty before, and after a failure.
  const VideoFacts* facts() const;
  /// Waits until the facts are known, the file has failed or `limit` seconds have passed.
  void await_facts(double limit) const;
  /// Why the file cannot be played, once that is known.
  std::optional<std::string> failure() const;
  /// The next picture, if the thread has it by now, or within `limit` seconds.
  std::optional<VideoFrame> next(double limit = 0);
  /// Every picture has been handed out.
  bool exhausted() const;

private:
  static constexpr std::size_t ahead = 6;

  void read();
  /// A picture roll, and the sound beside it.
  void read_roll();
  /// Any other kind, with the video libraries.
  void read_with_ffmpeg();
  void publish(VideoFacts facts);
  bool stopping() const;
  void fail(std::string why);
  /// False once the reader is to stop.
  bool hand_over(VideoFrame frame);

  std::string path_;
  double from_ = 0;
  bool with_sound_ = true;
  mutable std::mutex mutex_;
  std::condition_variable room_;
  /// A picture, the facts, the end or a failure came.
  mutable std::condition_variable news_;
  std::deque<VideoFrame> frames_;
  VideoFacts facts_;
  bool known_ = false;
  bool finished_ = false;
  bool stopping_ = false;
  std::optional<std::string> failure_;
  std::thread thread_;
};

}  // namespace encerrado::detail
