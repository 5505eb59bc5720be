#pragma once

#include <future>
#include <map>

#include "engine/audio/sound_device.h"

namespace encerrado {

/// A clip that is on the device.
struct LoadedSound {
  SoundDevice::Buffer buffer = 0;
  std::vector<float> peaks;  ///< one for each short stretch

  /// The highest level from `time` to a moment later.
  float peak_ahead(double time) const;
};

/// Decodes each clip when it is first heard: a short one at once, a long one on another thread.
class SoundStore {
public:
  explicit SoundStore(SoundDevice& device) : device_{device} {}

  /// Null while it is being decoded.
  const LoadedSound* get(const Sound& clip);

private:
  struct Decoded {
    Samples samples;
    std::vector<float> peaks;
  };
  struct Entry {
    std::future<Decoded> decoding;
    LoadedSound loaded;
  };

  SoundDevice& device_;
  std::map<Sound, Entry> entries_;
};

}  // namespace encerrado
