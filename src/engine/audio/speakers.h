#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/system.h"

namespace encerrado {

class AudioSource;
class AudioSystem;

/// Makes the world heard: `install<Speakers>()`. Without it the same things play for the same time, in silence.
/// Nothing flows back from here into the game.
class Speakers : public System {
public:
  enum class Output { device, memory };

  /// If the machine has no sound device, it says so and stays silent.
  explicit Speakers(Output output = Output::device);
  ~Speakers() override;

  /// Brings the device into line with what is playing.
  void play(const AudioSystem& audio);

  /// For `Output::memory`: mixes the next stretch, at `rate()` frames a second: left, right, left and so on.
  std::vector<float> record(float seconds);
  static int rate();
  /// For `Output::memory`: how long the game has waited in lockstep for long sounds to be decoded or read, which
  /// another thread does while a game goes on.
  std::chrono::steady_clock::duration waited_for_reading() const;

private:
  class Mix;

  std::unique_ptr<Mix> mix_;
};

/// How loud a positional source is where the ears are, from 0 to its volume, once the speakers have settled on the
/// walls between: as it is mixed, but for a mixer group's compression. With or without speakers.
float heard_gain(const AudioSource& source);

}  // namespace encerrado
