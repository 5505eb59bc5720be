#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"

namespace encerrado {

/// OpenAL, as far as the engine uses it: buffers, a fixed number of voices and one reverb.
class SoundDevice {
public:
  using Buffer = unsigned;
  using Voice = unsigned;

  static constexpr int voice_count = 48;
  static constexpr int loopback_rate = 44100;

  /// How a voice sounds at this moment.
  struct Tone {
    float gain = 0;
    float pitch = 1;
    float brightness = 1;       ///< the gain of the high frequencies
    std::optional<Vec3> place;  ///< as seen from the ears
    bool loops = false;
    bool reverberates = false;
    bool held = false;
  };

  /// Null if the machine has none.
  static std::unique_ptr<SoundDevice> open();
  /// One that mixes into memory, and only as `render` asks.
  static std::unique_ptr<SoundDevice> open_loopback();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  Buffer upload(const Samples& samples);

  /// One that nobody holds and that has fallen silent, if there is any.
  std::optional<Voice> take_voice();
  /// It is not handed out again before it has played to its end.
  void give_back(Voice voice);

  void start(Voice voice, Buffer buffer, float offset, const Tone& tone);
  void shape(Voice voice, const Tone& tone);
  static void silence(Voice voice);

  static void set_volume(float volume);
  void set_reverb(Reverb preset, float strength);

  /// The next stretch of a loopback device's output: left, right, left and so on.
  std::vector<float> render(float seconds);

private:
  struct Handles;

  explicit SoundDevice(std::unique_ptr<Handles> handles);
  static std::unique_ptr<SoundDevice> with_context(void* device, const int* attributes);

  std::unique_ptr<Handles> handles_;
  std::vector<Buffer> buffers_;
  std::vector<Voice> voices_;
  std::vector<Voice> unheld_;
  std::optional<Reverb> reverb_;
};

}  // namespace encerrado
