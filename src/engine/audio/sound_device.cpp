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

bool is_ready(const std::future<Samples>& reading) {
  return reading.wait_for(std::chrono::seconds{0}) != std::future_status::timeout;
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
  ALCcontext* context = alcCreateContext(device, attributes);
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
  if (in_head) {
    alSourceQueueBuffers(voice, 1, &head);
  } else {
    stream.waiting_since = std::chrono::steady_clock::now();
  }
  feed(voice, stream);
  if (in_head) alSourcef(voice, AL_SEC_OFFSET, offset);
  shape(voice, tone);
}

void SoundDevice::feed() {
  std::erase_if(abandoned_, is_ready);
  for (auto each = streams_.begin(); each != streams_.end();) {
    auto& [voice, stream] = *each++;
    feed(voice, stream);
    const bool stopped = state_of(voice) == AL_STOPPED;
    if (stopped && stream.over) {
      end_stream(voice);
    } else if (stopped && buffers_of(voice, AL_BUFFERS_QUEUED) > 0) {
      alSourcePlay(voice);  // it ran dry, which only a frame longer than all it had read ahead can cause
    }
  }
}

void SoundDevice::feed(Voice voice, Stream& stream) {
  for (ALint played = buffers_of(voice, AL_BUFFERS_PROCESSED); played > 0; --played) {
    Buffer buffer = 0;
    alSourceUnqueueBuffers(voice, 1, &buffer);
    if (buffer != stream.head) stream.unused.push_back(buffer);
  }
  // In lockstep the device is fed as fast as frames come, so a stretch that is about to be needed is waited for.
  const bool lockstep = World::current().options().lockstep;
  while (!stream.over && !stream.unused.empty()) {
    if (!stream.reading.valid()) {
      stream.reading = std::async(std::launch::async,
                                  [reader = stream.reader, loops = stream.tone.loops] { return reader->next(loops); });
    }
    const bool needed = stream.waiting_since || buffers_of(voice, AL_BUFFERS_QUEUED) < 2;
    if (lockstep && needed) {
      const auto began = std::chrono::steady_clock::now();
      stream.reading.wait();
      waited_ += std::chrono::steady_clock::now() - began;
    }
    if (!is_ready(stream.reading)) return;
    const Samples samples = stream.reading.get();
    if (samples.values.empty()) {
      stream.over = true;
      return;
    }
    fill(stream.unused.back(), samples);
    alSourceQueueBuffers(voice, 1, &stream.unused.back());
    stream.unused.pop_back();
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
  if (stream.reading.valid() && !is_ready(stream.reading)) abandoned_.push_back(std::move(stream.reading));
  streams_.erase(found);
}

void SoundDevice::shape(Voice voice, const Tone& tone) {
  // Most voices sound the same from one frame to the next, and each call takes the device's lock.
  const auto [last, is_new] = shaped_.try_emplace(voice, tone);
  if (!is_new && last->second == tone) return;
  last->second = tone;
  const auto streamed = streams_.find(voice);
  const bool is_streamed = streamed != streams_.end();
  if (is_streamed) streamed->second.tone = tone;
  const Vec3 place = tone.place.value_or(Vec3{0});
  alSource3f(voice, AL_POSITION, place.x, place.y, -place.z);
  alSourcef(voice, AL_SOURCE_RADIUS, tone.place ? radius_at(place) : 0);
  alSourcef(voice, AL_GAIN, tone.gain);
  alSourcef(voice, AL_PITCH, tone.pitch);
  alSourcei(voice, AL_LOOPING, tone.loops && !is_streamed ? AL_TRUE : AL_FALSE);  // a stream loops as it reads

  const auto low_pass = static_cast<ALint>(handles_->low_pass);
  alFilterf(handles_->low_pass, AL_LOWPASS_GAINHF, tone.brightness);
  alSourcei(voice, AL_DIRECT_FILTER, low_pass);
  const auto slot = static_cast<ALint>(tone.reverberates ? handles_->reverb_slot : AL_EFFECTSLOT_NULL);
  alSource3i(voice, AL_AUXILIARY_SEND_FILTER, slot, 0, low_pass);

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
