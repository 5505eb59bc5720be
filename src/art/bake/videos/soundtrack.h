#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace encerrado::art {

/// A video's sound, laid together from the game's baked sounds.
class Soundtrack {
public:
  static constexpr int rate = 44100;

  /// The sound NAME, or the first take of it, from `at` on; `pan` runs from -1, left, to 1.
  Soundtrack& add(std::string_view name, float at, float gain, float pan = 0);
  /// The sound over and over from `at` for `seconds`, faded in and out over `fade`, a second unless it is given.
  Soundtrack& bed(std::string_view name, float at, float seconds, float gain, float fade = 1);

  /// `seconds` of it, kept clear of full scale.
  Samples mixed(float seconds) const;

private:
  void lay(const Samples& sound, float at, float seconds, float gain, float pan, float fade);

  std::vector<float> left_;
  std::vector<float> right_;
};

}  // namespace encerrado::art
