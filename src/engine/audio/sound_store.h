#pragma once

#include <chrono>
#include <future>
#include <map>

#include "engine/audio/sound_device.h"

namespace encerrado {

/// A clip that is on the device: whole, or only its first stretch if it is read as it plays.
struct LoadedSound {
  SoundDevice::Buffer buffer = 0;
  Sound streamed;            ///< the clip, if it is too long to hold whole
  std::vector<float> peaks;  ///< one for each short stretch

  /// The highest level from `time` to a moment later.
  float peak_ahead(double time) const;
};

/// Decodes each clip on another thread when it is first heard, so that it starts a frame or so later, from its start. A
/// clip of more than a few seconds is not kept decoded: its first stretch is, so that it starts at once, and the rest
/// is read as it plays.
class SoundStore {
public:
  explicit SoundStore(SoundDevice& device) : device_{device} {}

  /// Null while it is being decoded.
  const LoadedSound* get(const Sound& clip);
  /// How long lockstep has waited here for clips, which a game decodes on another thread while it goes on.
  std::chrono::steady_clock::duration waited_for_decoding() const { return waited_; }

private:
  struct Decoded {
    Samples samples;  ///< all of it, or the first stretch
    std::vector<float> peaks;
    bool streamed = false;  ///< too long to be held whole
  };
  struct Entry {
    std::future<Decoded> decoding;
    LoadedSound loaded;
  };

  SoundDevice& device_;
  std::map<Sound, Entry> entries_;
  std::chrono::steady_clock::duration waited_{};
};

}  // namespace encerrado
