#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/bitmap.h"

// A light kind of video file for short clips: JPEG pictures one after another in one file, behind a small header
// that gives their size, how many a second and where each begins. Its sound, if it has one, is an ogg file beside it,
// of the same name. All numbers are four bytes, least significant first:
//
//     "PICROLL1"  width  height  pictures a second  count  offset of each picture ... offset of the end
//
// The offsets count from the start of the file, and each picture runs to the next one's.
namespace encerrado {

/// Writes a picture roll: pictures of one size at a steady rate.
class PictureRollWriter {
public:
  struct Settings {
    PixelSize size{320, 240};
    int frames_per_second = 15;
    /// Of the JPEG pictures, from 1 to 100.
    int quality = 80;
  };

  PictureRollWriter(std::string path, Settings settings);

  /// The next picture; one of another size is scaled to fit.
  void add(const Bitmap& picture);
  /// Writes the file. Throws if it cannot.
  void close();

private:
  std::string path_;
  Settings settings_;
  std::vector<std::string> pictures_;
};

/// Writes a sound track as an ogg file, such as the one beside a picture roll. Throws if it cannot.
void write_ogg(const std::string& path, const Samples& sound);
/// The sound track that goes beside the picture roll at `path`.
std::string sound_beside(const std::string& path);

namespace detail {

/// Whether the file at `path` is a picture roll, by its first bytes.
bool is_picture_roll(const std::string& path);

/// A picture roll opened for reading, one picture at a time. Throws if the file is damaged.
class PictureRoll {
public:
  explicit PictureRoll(const std::string& path);

  PixelSize size() const { return size_; }
  int frames_per_second() const { return rate_; }
  int count() const { return static_cast<int>(offsets_.size()) - 1; }
  /// Picture `index`, decoded. Throws if it is damaged.
  Bitmap picture(int index);

private:
  std::ifstream file_;
  PixelSize size_;
  int rate_ = 0;
  std::vector<std::uint32_t> offsets_;
};

}  // namespace detail
}  // namespace encerrado
