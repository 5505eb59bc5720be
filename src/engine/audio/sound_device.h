#pragma once

#include <chrono>
#include <map>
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
  /// A streamed voice is fed this much of its clip at a time, some stretches ahead: more than a scene's load.
  static constexpr float stretch_seconds = 0.5F;
  static constexpr int stretches_ahead = 4;
  /// How often, in real seconds at pitch 1, a streamed voice with stretches to spare is asked what it has played.
  static constexpr double stream_look_seconds = 0.1;

  /// How a voice sounds at this moment.
  struct Tone {
    float gain = 0;
    float pitch = 1;
    float brightness = 1;       ///< the gain of the high frequencies
    std::optional<Vec3> place;  ///< as seen from the ears
    bool loops = false;
    bool reverberates = false;
    bool held = false;

    bool operator==(const Tone&) const = default;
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
  /// Plays `clip` from `head`, its first stretch, and then reads it as it goes. From further in, it begins once that
  /// stretch is read, as far into it as the time that took.
  void stream(Voice voice, Buffer head, Sound clip, float offset, const Tone& tone);
  void shape(Voice voice, const Tone& tone);
  void silence(Voice voice);
  /// Reads ahead for the streamed voices; once a frame.
  void feed();

  static void set_volume(float volume);
  void set_reverb(Reverb preset, float strength);

  /// The next stretch of a loopback device's output: left, right, left and so on.
  std::vector<float> render(float seconds);
  /// How long `feed` has waited in lockstep for stretches that a device's own thread reads while the game goes on.
  std::chrono::steady_clock::duration waited_for_reading() const { return waited_; }

private:
  struct Handles;
  struct Reader;
  struct Stretch;
  class ReadingThread;
  struct Stream {
    std::shared_ptr<Reader> reader;    ///< shared with the reading under way
    std::shared_ptr<Stretch> reading;  ///< the next stretch, once it is read
    std::vector<Buffer> buffers;
    std::vector<Buffer> unused;
    Buffer head = 0;
    int queued = 0;  ///< as far as it knows: played buffers count until it next looks
    double next_look = 0;
    Tone tone;
    bool over = false;  ///< all of a clip that does not loop has been read
    /// Until its first stretch is read, when it began, from where.
    std::optional<std::chrono::steady_clock::time_point> waiting_since;
  };

  explicit SoundDevice(std::unique_ptr<Handles> handles);
  static std::unique_ptr<SoundDevice> with_context(void* device, const int* attributes);

  void feed(Voice voice, Stream& stream);
  /// Unqueues what it has played, if it is time to ask; whether it asked.
  bool look(Voice voice, Stream& stream);
  /// Unqueues its buffers; a reading under way is left to finish on its own.
  void end_stream(Voice voice);

  std::unique_ptr<Handles> handles_;
  std::map<Voice, Stream> streams_;
  std::map<Voice, Tone> shaped_;            ///< as each voice was last shaped since it was started
  std::unique_ptr<ReadingThread> reading_;  ///< one for all the streams, from the first
  std::vector<Buffer> buffers_;
  std::vector<Voice> voices_;
  std::vector<Voice> unheld_;
  std::optional<Reverb> reverb_;
  std::chrono::steady_clock::duration waited_{};
};

}  // namespace encerrado
