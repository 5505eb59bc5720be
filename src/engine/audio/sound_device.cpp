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

}  // namespace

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
  alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
               static_cast<ALsizei>(samples.values.size() * sizeof(std::int16_t)), samples.rate);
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
  alSourceRewind(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(voice, AL_SEC_OFFSET, offset);
  shape(voice, tone);
}

void SoundDevice::shape(Voice voice, const Tone& tone) {
  const Vec3 place = tone.place.value_or(Vec3{0});
  alSource3f(voice, AL_POSITION, place.x, place.y, -place.z);
  alSourcef(voice, AL_SOURCE_RADIUS, tone.place ? radius_at(place) : 0);
  alSourcef(voice, AL_GAIN, tone.gain);
  alSourcef(voice, AL_PITCH, tone.pitch);
  alSourcei(voice, AL_LOOPING, tone.loops ? AL_TRUE : AL_FALSE);

  const auto low_pass = static_cast<ALint>(handles_->low_pass);
  alFilterf(handles_->low_pass, AL_LOWPASS_GAINHF, tone.brightness);
  alSourcei(voice, AL_DIRECT_FILTER, low_pass);
  const auto slot = static_cast<ALint>(tone.reverberates ? handles_->reverb_slot : AL_EFFECTSLOT_NULL);
  alSource3i(voice, AL_AUXILIARY_SEND_FILTER, slot, 0, low_pass);

  const ALint state = state_of(voice);
  if (tone.held && state == AL_PLAYING) alSourcePause(voice);
  if (!tone.held && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(voice);
}

void SoundDevice::silence(Voice voice) {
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
