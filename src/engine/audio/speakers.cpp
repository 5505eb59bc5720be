#include "engine/audio/speakers.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/sound_store.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/search.h"
#include "engine/physics/queries.h"

namespace encerrado {
namespace {

constexpr float faintest_gain = 0.001F;
constexpr float muffled_gain = 0.55F;
constexpr float muffled_brightness = 0.04F;
constexpr float muffling_seconds = 0.25F;
/// How often a sound's line to the ears is looked along for walls; the muffling takes longer than this to change.
constexpr double muffling_look_seconds = 0.1;
/// Two speakers cannot tell behind from ahead, so what is behind is a little duller, as the outer ear makes it.
constexpr float brightness_from_behind = 0.55F;
/// Steps and fallen things sound from the very floor, which must not count as a wall.
constexpr Vec3 off_the_floor{0, 0.25F, 0};
/// A sound that gets its voice this late still starts from its beginning.
constexpr double forgivable_delay = 0.15;

float falloff(const SoundSettings& settings, float distance) {
  const float spread = settings.min_distance / std::max(distance, settings.min_distance);
  const float fading_from = std::max(settings.min_distance, settings.max_distance / 2);
  return distance >= settings.max_distance ? 0
                                           : spread * (1 - inverse_lerp(fading_from, settings.max_distance, distance));
}

bool behind_a_wall(const AudioSystem& audio, const AudioSource& source, Vec3 ears) {
  return audio.muffling_layers != LayerMask{} &&
         physics::line_is_blocked(source.position() + off_the_floor, ears, audio.muffling_layers, Triggers::ignore);
}

/// A playback as the speakers know it.
struct Channel {
  std::shared_ptr<const Playback> playback;
  const LoadedSound* sound = nullptr;
  std::optional<SoundDevice::Voice> voice;
  SoundDevice::Tone tone;
  std::optional<float> muffling;
  bool blocked = false;
  double next_look = 0;
  int jumps = 0;

  float loudness() const { return tone.held ? 0 : tone.gain; }
  void retune(const AudioSystem& audio, const Pose& ears);
  void place(const AudioSystem& audio, const Pose& ears);
};

/// The ears as the channels take them: where they are, and the turn that brings the world round to face them.
Pose facing(const Pose& ears) {
  return {.position = ears.position, .rotation = inverse(ears.rotation)};
}

void Channel::retune(const AudioSystem& audio, const Pose& ears) {
  const AudioSource& source = *playback->source;
  tone = {.gain = clamp01(source.volume * playback->volume_scale),
          .pitch = std::max(source.pitch, 0.0F),
          .loops = playback->loops(),
          .reverberates = !source.bypass_reverb,
          .held = playback->held()};
  if (source.positional) place(audio, ears);
}

void Channel::place(const AudioSystem& audio, const Pose& ears) {
  const AudioSource& source = *playback->source;
  tone.place = ears.rotation * (source.position() - ears.position);
  tone.gain *= falloff(source, length(*tone.place));
  if (loudness() < faintest_gain) return;

  const double now = clock::detail::state.real_now;
  if (!muffling || now >= next_look) {
    blocked = behind_a_wall(audio, source, ears.position);
    next_look = now + muffling_look_seconds;
  }
  const float wanted = blocked ? 1 : 0;
  muffling = move_towards(muffling.value_or(wanted), wanted, clock::real_delta() / muffling_seconds);
  tone.gain *= lerp(1, muffled_gain, *muffling);
  tone.brightness =
      std::pow(muffled_brightness, *muffling) * lerp(1, brightness_from_behind, -normalized(*tone.place).z);
}

}  // namespace

float heard_gain(const AudioSource& source) {
  const auto& audio = the<AudioSystem>();
  const Vec3 ears = audio.ears().position;
  const float gain = clamp01(source.volume) * falloff(source, distance(source.position(), ears));
  return gain > 0 && behind_a_wall(audio, source, ears) ? gain * muffled_gain : gain;
}

class Speakers::Mix {
public:
  explicit Mix(std::unique_ptr<SoundDevice> device) : device_{std::move(device)}, store_{*device_} {}

  SoundDevice& device() { return *device_; }
  const SoundStore& store() const { return store_; }

  void play(const AudioSystem& audio) {
    follow(audio);
    const Pose ears = facing(audio.ears());
    for (Channel& channel : channels_) {
      channel.retune(audio, ears);
      if (!channel.sound && channel.loudness() >= faintest_gain) channel.sound = store_.get(channel.playback->clip);
    }
    compress();
    std::ranges::sort(channels_, std::greater{}, &Channel::loudness);
    for (Channel& channel : channels_) sound(channel);
    device_->feed();
    reverberate(audio.ears().position);
    SoundDevice::set_volume(audio.volume);
  }

private:
  /// One channel for each playback. A voice lags the engine's clock, so one whose time has run out may finish.
  void follow(const AudioSystem& audio) {
    for (Channel& channel : channels_) {
      if (channel.playback->stopped || channel.jumps != channel.playback->jumps) cut_off(channel);
      if (channel.playback->ran_out && channel.voice) release(channel);
      channel.jumps = channel.playback->jumps;
    }
    std::erase_if(channels_, [](const Channel& channel) { return !channel.playback->under_way(); });
    for (const auto& playback : audio.playbacks) {
      const bool known = std::ranges::any_of(channels_, [&](const Channel& each) { return each.playback == playback; });
      if (!known) channels_.push_back({.playback = playback, .jumps = playback->jumps});
    }
  }

  void compress() {
    // A scene has a group or two, so a list is quicker to search than a map is to build.
    power_.clear();
    for (const Channel& channel : channels_) {
      MixerGroup* group = channel.playback->source->output.get();
      if (!group) continue;
      const float level = channel.sound ? channel.loudness() * channel.sound->peak_ahead(channel.playback->time) : 0;
      auto summed = std::ranges::find(power_, group, &std::pair<MixerGroup*, float>::first);
      if (summed == power_.end()) summed = power_.insert(power_.end(), {group, 0.0F});
      summed->second += level * level;
    }
    for (const auto& [group, sum] : power_) {
      const float factor = group->compress(std::sqrt(sum), clock::real_delta());
      for (Channel& channel : channels_) {
        if (channel.playback->source->output.get() == group) channel.tone.gain *= factor;
      }
    }
  }

  void sound(Channel& channel) {
    if (channel.voice) return device_->shape(*channel.voice, channel.tone);
    if (!channel.sound || channel.loudness() < faintest_gain) return;
    channel.voice = device_->take_voice();
    if (!channel.voice) channel.voice = steal_voice(channel.loudness());
    if (!channel.voice) return;
    const double time = channel.playback->time;
    const bool from_the_start = time < forgivable_delay && !channel.tone.loops && channel.jumps == 0;
    const float offset = from_the_start ? 0 : static_cast<float>(time);
    if (channel.sound->streamed) {
      device_->stream(*channel.voice, channel.sound->buffer, channel.sound->streamed, offset, channel.tone);
    } else {
      device_->start(*channel.voice, channel.sound->buffer, offset, channel.tone);
    }
  }

  /// From the faintest channel, if that is fainter still. It plays on unheard, and may get a voice again.
  std::optional<SoundDevice::Voice> steal_voice(float loudness) {
    const auto faintest = std::find_if(channels_.rbegin(), channels_.rend(),
                                       [](const Channel& channel) { return channel.voice.has_value(); });
    if (faintest == channels_.rend() || faintest->loudness() >= loudness) return std::nullopt;
    return std::exchange(faintest->voice, std::nullopt);
  }

  void release(Channel& channel) { device_->give_back(*std::exchange(channel.voice, std::nullopt)); }

  void cut_off(Channel& channel) {
    if (!channel.voice) return;
    device_->silence(*channel.voice);
    release(channel);
  }

  /// The strongest zone is heard. The last one dies away, so that stepping out of it does not cut its tail off.
  void reverberate(Vec3 ears) {
    float strongest = 0;
    for_each_live<ReverbZone>([&](const ReverbZone& zone) {
      const float away = distance(zone.position(), ears);
      const float strength =
          away > zone.max_distance ? 0 : 1 - inverse_lerp(zone.min_distance, zone.max_distance, away);
      if (strength <= strongest) return;
      strongest = strength;
      reverb_ = zone.preset;
    });
    reverb_strength_ = move_towards(reverb_strength_, strongest, 2 * clock::real_delta());
    device_->set_reverb(reverb_, reverb_strength_);
  }

  std::unique_ptr<SoundDevice> device_;
  SoundStore store_;
  std::vector<Channel> channels_;
  std::vector<std::pair<MixerGroup*, float>> power_;  ///< the level of each group this frame, kept for its room
  Reverb reverb_ = Reverb::room;
  float reverb_strength_ = 0;
};

Speakers::Speakers(Output output) {
  if (auto device = output == Output::device ? SoundDevice::open() : SoundDevice::open_loopback()) {
    mix_ = std::make_unique<Mix>(std::move(device));
  } else {
    log::warning("No sound device was found; playing without sound.");
  }
}

Speakers::~Speakers() = default;

void Speakers::play(const AudioSystem& audio) {
  if (mix_) mix_->play(audio);
}

std::vector<float> Speakers::record(float seconds) {
  return mix_ ? mix_->device().render(seconds) : std::vector<float>{};
}

std::chrono::steady_clock::duration Speakers::waited_for_reading() const {
  return mix_ ? mix_->device().waited_for_reading() + mix_->store().waited_for_decoding()
              : std::chrono::steady_clock::duration{};
}

int Speakers::rate() {
  return SoundDevice::loopback_rate;
}

}  // namespace encerrado
