#include "engine/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx-presets.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace encerrado {
namespace {

/// A sound is a ball and not a point. So the far ear gets a little of it, and close by it does not leap between the
/// two.
float radius_at(Vec3 place) {
  return std::max(0.4F, 0.8F * length(place));
}

/// Without a device, the sound libraries write a page of complaints to standard error. The game says it in one line.
class HushedErrors {
public:
  HushedErrors() {
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (!log::verbose) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~HushedErrors() {
    dup2(original_, STDERR_FILENO);
    close(original_);
  }
  HushedErrors(const HushedErrors&) = delete;
  HushedErrors& operator=(const HushedErrors&) = delete;

private:
  int original_ = dup(STDERR_FILENO);
};

EFXEAXREVERBPROPERTIES properties_of(Reverb preset) {
  switch (preset) {
    case Reverb::hall: return EFX_REVERB_PRESET_WOODEN_HALL;
    case Reverb::cellar: return EFX_REVERB_PRESET_STONEROOM;
    case Reverb::duct: return EFX_REVERB_PRESET_PIPE_SMALL;
    case Reverb::cave: return EFX_REVERB_PRESET_CAVE;
    case Reverb::room: break;
  }
  return EFX_REVERB_PRESET_WOODEN_MEDIUMROOM;
}

void load_reverb(ALuint effect, const EFXEAXREVERBPROPERTIES& reverb) {
  alEffectf(effect, AL_REVERB_DENSITY, reverb.flDensity);
  alEffectf(effect, AL_REVERB_DIFFUSION, reverb.flDiffusion);
  alEffectf(effect, AL_REVERB_GAIN, reverb.flGain);
  alEffectf(effect, AL_REVERB_GAINHF, reverb.flGainHF);
  alEffectf(effect, AL_REVERB_DECAY_TIME, reverb.flDecayTime);
  alEffectf(effect, AL_REVERB_DECAY_HFRATIO, reverb.flDecayHFRatio);
  alEffectf(effect, AL_REVERB_REFLECTIONS_GAIN, reverb.flReflectionsGain);
  alEffectf(effect, AL_REVERB_REFLECTIONS_DELAY, reverb.flReflectionsDelay);
  alEffectf(effect, AL_REVERB_LATE_REVERB_GAIN, reverb.flLateReverbGain);
  alEffectf(effect, AL_REVERB_LATE_REVERB_DELAY, reverb.flLateReverbDelay);
}

ALint state_of(ALuint voice) {
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state;
}

ALint buffers_of(ALuint voice, ALenum which) {
  ALint count = 0;
  alGetSourcei(voice, which, &count);
  return count;
}

void fill(ALuint buffer, const Samples& samples) {
  alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
               static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
}

}  // namespace

/// What a stream reads with: opened by its first reading, so that opening the file does not hold up a frame either.
struct SoundDevice::Reader {
  Sound clip;
  double from = 0;
  std::optional<SoundReader> reader;

  Samples next(bool loops) {
    if (!reader) reader.emplace(*clip, from);
    return reader->next(stretch_seconds, loops);
  }
};

/// One stretch of a stream as it is read; the stream may have ended before it is.
struct SoundDevice::Stretch {
  Samples samples;
  std::exception_ptr failed;
  std::atomic<bool> ready = false;

  const Samples& take() const {
    if (failed) std::rethrow_exception(failed);
    return samples;
  }
};

/// Reads the streams' stretches in turn, on one thread for all of them: a thread started for each would cost the
/// frame more than the reading, and each would take a memory pool of its own.
class SoundDevice::ReadingThread {
public:
  ReadingThread() : thread_{[this] { serve(); }} {}
  ~ReadingThread() {
    {
      const std::scoped_lock lock{mutex_};
      quitting_ = true;
    }
    asked_.notify_one();
    thread_.join();
  }
  ReadingThread(const ReadingThread&) = delete;
  ReadingThread& operator=(const ReadingThread&) = delete;

  std::shared_ptr<Stretch> read(std::shared_ptr<Reader> reader, bool loops) {
    auto stretch = std::make_shared<Stretch>();
    {
      const std::scoped_lock lock{mutex_};
      jobs_.push_back({std::move(reader), stretch, loops});
    }
    asked_.notify_one();
    return stretch;
  }

  void wait(const Stretch& stretch) {
    std::unique_lock lock{mutex_};
    read_.wait(lock, [&] { return stretch.ready.load(); });
  }

private:
  struct Job {
    std::shared_ptr<Reader> reader;
    std::shared_ptr<Stretch> stretch;
    bool loops = false;
  };

  void serve() {
    std::unique_lock lock{mutex_};
    while (true) {
      asked_.wait(lock, [&] { return quitting_ || !jobs_.empty(); });
      if (quitting_) return;
      const Job job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      try {
        job.stretch->samples = job.reader->next(job.loops);
      } catch (...) {
        job.stretch->failed = std::current_exception();
      }
      lock.lock();
      job.stretch->ready = true;
      read_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable asked_;
  std::condition_variable read_;
  std::deque<Job> jobs_;
  bool quitting_ = false;
  std::thread thread_;  ///< last, so that it starts once the rest is made
};

struct SoundDevice::Handles {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ALuint low_pass = 0;  ///< a voice copies its settings, so one serves them all
  ALuint reverb = 0;
  ALuint reverb_slot = 0;
};

std::unique_ptr<SoundDevice> SoundDevice::open() {
  const HushedErrors hushed;
  return with_context(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::open_loopback() {
  constexpr std::array format{ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                              ALC_FLOAT_SOFT,           ALC_FREQUENCY,   loopback_rate,
                              ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
  return with_context(alcLoopbackOpenDeviceSOFT(nullptr), format.data());
}

std::unique_ptr<SoundDevice> SoundDevice::with_context(void* opened, const int* attributes) {
  auto* device = static_cast<ALCdevice*>(opened);
  if (!device) return nullptr;
  // A voice reaches the reverb and nothing else: each further send would cost every voice that the device keeps.
  std::vector<ALCint> asked;
  for (const int* pair = attributes; pair && pair[0]; pair += 2) asked.insert(asked.end(), {pair[0], pair[1]});
  asked.insert(asked.end(), {ALC_MAX_AUXILIARY_SENDS, 1, 0});
  ALCcontext* context = alcCreateContext(device, asked.data());
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::unique_ptr<SoundDevice>{new SoundDevice{std::make_unique<Handles>(Handles{device, context})}};
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : handles_{std::move(handles)}, voices_(voice_count) {
  alDistanceModel(AL_NONE);  // distance is in the gain already, so that the loudest sounds are known
  alGenSources(voice_count, voices_.data());
  for (const Voice voice : voices_) alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
  unheld_ = voices_;

  alGenFilters(1, &handles_->low_pass);
  alFilteri(handles_->low_pass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
  alGenEffects(1, &handles_->reverb);
  alEffecti(handles_->reverb, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
  alGenAuxiliaryEffectSlots(1, &handles_->reverb_slot);
}

SoundDevice::~SoundDevice() {
  while (!streams_.empty()) end_stream(streams_.begin()->first);
  alDeleteSources(voice_count, voices_.data());
  alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  alDeleteAuxiliaryEffectSlots(1, &handles_->reverb_slot);
  alDeleteEffects(1, &handles_->reverb);
  alDeleteFilters(1, &handles_->low_pass);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(handles_->context);
  alcCloseDevice(handles_->device);
}

SoundDevice::Buffer SoundDevice::upload(const Samples& samples) {
  Buffer& buffer = buffers_.emplace_back();
  alGenBuffers(1, &buffer);
  fill(buffer, samples);
  return buffer;
}

std::optional<SoundDevice::Voice> SoundDevice::take_voice() {
  const auto silent = std::ranges::find_if(unheld_, [](Voice voice) { return state_of(voice) != AL_PLAYING; });
  if (silent == unheld_.end()) return std::nullopt;
  const Voice voice = *silent;
  unheld_.erase(silent);
  return voice;
}

void SoundDevice::give_back(Voice voice) {
  unheld_.push_back(voice);
}

void SoundDevice::start(Voice voice, Buffer buffer, float offset, const Tone& tone) {
  end_stream(voice);
  shaped_.erase(voice);
  alSourceRewind(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice, AL_SEC_OFFSET, offset);
  shape(voice, tone);
}

void SoundDevice::stream(Voice voice, Buffer head, Sound clip, float offset, const Tone& tone) {
  end_stream(voice);
  shaped_.erase(voice);
  alSourceRewind(voice);
  alSourcei(voice, AL_BUFFER, 0);
  Stream& stream = streams_[voice];
  const bool in_head = offset < stretch_seconds;
  stream.reader = std::make_shared<Reader>(Reader{.clip = std::move(clip), .from = in_head ? stretch_seconds : offset});
  stream.head = head;
  stream.tone = tone;
  stream.buffers.resize(stretches_ahead);
  alGenBuffers(stretches_ahead, stream.buffers.data());
  stream.unused = stream.buffers;
  if (!reading_) reading_ = std::make_unique<ReadingThread>();
  if (in_head) {
    alSourceQueueBuffers(voice, 1, &head);
    stream.queued = 1;
  } else {
    stream.waiting_since = std::chrono::steady_clock::now();
  }
  feed(voice, stream);
  if (in_head) alSourcef(voice, AL_SEC_OFFSET, offset);
  shape(voice, tone);
}

void SoundDevice::feed() {
  for (auto each = streams_.begin(); each != streams_.end();) {
    auto& [voice, stream] = *each++;
    const bool looked = look(voice, stream);
    feed(voice, stream);
    if (!looked || state_of(voice) != AL_STOPPED) continue;
    if (stream.over) {
      end_stream(voice);
    } else if (stream.queued > 0) {
      alSourcePlay(voice);  // it ran dry, which only a frame longer than all it had read ahead can cause
    }
  }
}

bool SoundDevice::look(Voice voice, Stream& stream) {
  // A stretch lasts longer than the time between looks: with three queued, the next is still there at the next look.
  const double now = clock::detail::state.real_now;
  if (now < stream.next_look && stream.queued >= 3) return false;
  stream.next_look = now + stream_look_seconds / std::max(stream.tone.pitch, 1.0F);
  for (ALint played = buffers_of(voice, AL_BUFFERS_PROCESSED); played > 0; --played) {
    Buffer buffer = 0;
    alSourceUnqueueBuffers(voice, 1, &buffer);
    --stream.queued;
    if (buffer != stream.head) stream.unused.push_back(buffer);
  }
  return true;
}

void SoundDevice::feed(Voice voice, Stream& stream) {
  // In lockstep the device is fed as fast as frames come, so a stretch that is about to be needed is waited for.
  const bool lockstep = World::current().options().lockstep;
  while (!stream.over && !stream.unused.empty()) {
    if (!stream.reading) stream.reading = reading_->read(stream.reader, stream.tone.loops);
    const bool needed = stream.waiting_since || stream.queued < 2;
    if (lockstep && needed) {
      const auto began = std::chrono::steady_clock::now();
      reading_->wait(*stream.reading);
      waited_ += std::chrono::steady_clock::now() - began;
    }
    if (!stream.reading->ready) return;
    const std::shared_ptr<const Stretch> read = std::exchange(stream.reading, nullptr);
    const Samples& samples = read->take();
    if (samples.values.empty()) {
      stream.over = true;
      return;
    }
    fill(stream.unused.back(), samples);
    alSourceQueueBuffers(voice, 1, &stream.unused.back());
    stream.unused.pop_back();
    ++stream.queued;
    if (const auto since = std::exchange(stream.waiting_since, std::nullopt)) {
      const float late = lockstep ? 0 : std::chrono::duration<float>(std::chrono::steady_clock::now() - *since).count();
      alSourcef(voice, AL_SEC_OFFSET, std::min(late * stream.tone.pitch, 0.9F * samples.seconds()));
      if (!stream.tone.held) alSourcePlay(voice);
    }
  }
}

void SoundDevice::end_stream(Voice voice) {
  const auto found = streams_.find(voice);
  if (found == streams_.end()) return;
  Stream& stream = found->second;
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, 0);
  alDeleteBuffers(static_cast<ALsizei>(stream.buffers.size()), stream.buffers.data());
  streams_.erase(found);
}

void SoundDevice::shape(Voice voice, const Tone& tone) {
  // Most voices sound the same from one frame to the next, or differ in a setting or two, and each call takes the
  // device's lock: only what has changed since the voice was started is set.
  const auto [last, is_new] = shaped_.try_emplace(voice, tone);
  if (!is_new && last->second == tone) return;
  const Tone was = std::exchange(last->second, tone);
  const auto changed = [&](auto Tone::* setting) { return is_new || was.*setting != tone.*setting; };
  const auto streamed = streams_.find(voice);
  const bool is_streamed = streamed != streams_.end();
  if (is_streamed) streamed->second.tone = tone;
  if (changed(&Tone::place)) {
    const Vec3 place = tone.place.value_or(Vec3{0});
    alSource3f(voice, AL_POSITION, place.x, place.y, -place.z);
    alSourcef(voice, AL_SOURCE_RADIUS, tone.place ? radius_at(place) : 0);
  }
  if (changed(&Tone::gain)) alSourcef(voice, AL_GAIN, tone.gain);
  if (changed(&Tone::pitch)) alSourcef(voice, AL_PITCH, tone.pitch);
  if (changed(&Tone::loops)) {
    alSourcei(voice, AL_LOOPING, tone.loops && !is_streamed ? AL_TRUE : AL_FALSE);  // a stream loops as it reads
  }
  if (changed(&Tone::brightness) || changed(&Tone::reverberates)) {
    const auto low_pass = static_cast<ALint>(handles_->low_pass);
    alFilterf(handles_->low_pass, AL_LOWPASS_GAINHF, tone.brightness);
    alSourcei(voice, AL_DIRECT_FILTER, low_pass);
    const auto slot = static_cast<ALint>(tone.reverberates ? handles_->reverb_slot : AL_EFFECTSLOT_NULL);
    alSource3i(voice, AL_AUXILIARY_SEND_FILTER, slot, 0, low_pass);
  }
  if (!changed(&Tone::held)) return;
  const ALint state = state_of(voice);
  if (tone.held && state == AL_PLAYING) alSourcePause(voice);
  const bool waiting = is_streamed && streamed->second.waiting_since;
  if (!tone.held && !waiting && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(voice);
}

void SoundDevice::silence(Voice voice) {
  end_stream(voice);
  alSourceStop(voice);
}

void SoundDevice::set_volume(float volume) {
  alListenerf(AL_GAIN, volume);
}

void SoundDevice::set_reverb(Reverb preset, float strength) {
  if (strength > 0 && reverb_ != preset) {
    reverb_ = preset;
    load_reverb(handles_->reverb, properties_of(preset));
    alAuxiliaryEffectSloti(handles_->reverb_slot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(handles_->reverb));
  }
  alAuxiliaryEffectSlotf(handles_->reverb_slot, AL_EFFECTSLOT_GAIN, strength);
}

std::vector<float> SoundDevice::render(float seconds) {
  const auto frames = static_cast<ALCsizei>(std::lround(seconds * loopback_rate));
  std::vector<float> output(2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(handles_->device, output.data(), frames);
  return output;
}

}  // namespace encerrado
