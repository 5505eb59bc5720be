#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"

namespace encerrado {

/// Writes an MP4 file: pictures of one size at a steady rate, and a sound track.
class VideoWriter {
public:
  struct Settings {
    PixelSize size{320, 240};
    int frames_per_second = 15;
    /// Bits a second of the pictures; a low rate gives the blocks of an old console's videos.
    int picture_bits = 600'000;
    int sound_rate = 44100;
  };

  /// Throws if the file cannot be made.
  VideoWriter(const std::string& path, Settings settings);
  ~VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;

  /// The next picture; one of another size is scaled to fit.
  void add(const Bitmap& picture);
  /// The sound track, stereo or mono at any rate; written at `close`, as long as the pictures.
  void set_sound(Samples sound);
  /// Finishes the file. Throws if it cannot.
  void close();

private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace encerrado
