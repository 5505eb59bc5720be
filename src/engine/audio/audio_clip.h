#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace encerrado {

/// Sound as numbers, one frame after another. Only a single channel can be placed in the world.
struct Samples {
  std::vector<std::int16_t> values;
  int channels = 1;
  int rate = 44100;

  float seconds() const { return static_cast<float>(values.size()) / static_cast<float>(channels * rate); }
};

/// A recording. Its file is not opened until somebody asks for its length, nor decoded until it is heard.
class AudioClip {
public:
  AudioClip(std::string name, std::string file) : name_{std::move(name)}, file_{std::move(file)} {}
  AudioClip(std::string name, Samples samples) : name_{std::move(name)}, samples_{std::move(samples)} {}

  const std::string& name() const { return name_; }
  /// In seconds, at pitch 1. Any thread: the first to open the file, to ask or to read it, learns it for all.
  float length() const;
  /// Any thread. A damaged file is a `FatalError`.
  Samples decode() const;

private:
  friend class SoundReader;

  std::string name_;
  std::string file_;
  Samples samples_;
  static constexpr float unknown = -1;
  mutable std::atomic<float> length_ = unknown;
};

/// What a clip field holds; null is no clip.
using Sound = std::shared_ptr<const AudioClip>;
using Sounds = std::vector<Sound>;

/// Reads a clip a stretch at a time, from any moment of it: any thread, but one at a time. The clip must outlive it.
class SoundReader {
public:
  SoundReader(const AudioClip& clip, double from);

  /// Up to `seconds` more of it, and from its beginning again at its end if it `loops`. Empty once a clip that does
  /// not loop is over.
  Samples next(double seconds, bool loops) { return take(std::llround(seconds * rate_), loops); }
  /// All that is left of it.
  Samples rest() { return take(frames_ - at_, false); }

private:
  Samples take(std::int64_t frames, bool loops);
  void seek(std::int64_t frame);
  void read(std::int64_t frames, std::vector<std::int16_t>& values);

  const AudioClip* clip_;
  std::shared_ptr<void> file_;  ///< none for a clip made in memory
  int channels_ = 1;
  int rate_ = 44100;
  std::int64_t frames_ = 0;
  std::int64_t at_ = 0;
};

/// The asset "sounds/NAME.ogg"; a missing one is a `FatalError`.
Sound load_sound(std::string_view name);
/// All the takes of a sound: NAME_1, NAME_2 and so on.
Sounds load_sounds(std::string_view name);

}  // namespace encerrado
