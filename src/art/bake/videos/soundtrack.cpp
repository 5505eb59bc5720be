/*
 * Mixes decoded game sounds into two float buffers, one for each ear, and turns them into 16-bit
 * stereo. add and bed both go through lay, which sums onto what is already there, so sounds may
 * overlap. Sums may pass full scale until mixed, which levels a copy and leaves the buffers alone.
 */
#include "art/bake/videos/soundtrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/assets.h"
#include "engine/core/math.h"

namespace encerrado::art {
namespace {

Samples decoded(std::string_view name) {
  // Without a file of exactly this name, the first of its takes is used, so there must be at least
  // one.
  const bool single = assets::exists(fmt::format("sounds/{}.ogg", name));
  return (single ? load_sound(name) : load_sounds(name).front())->decode();
}

}  // namespace

Soundtrack& Soundtrack::add(std::string_view name, float at, float gain, float pan) {
  const Samples sound = decoded(name);
  lay(sound, at, sound.seconds(), gain, pan, 0);
  return *this;
}

Soundtrack& Soundtrack::bed(std::string_view name, float at, float seconds, float gain, float fade) {
  // Fades are held to a quarter of the length, so they never meet: a bed of 2 seconds gets at most
  // 0.5.
  lay(decoded(name), at, seconds, gain, 0, std::min(fade, seconds / 4));
  return *this;
}

void Soundtrack::lay(const Samples& sound, float at, float seconds, float gain, float pan, float fade) {
  const auto start = static_cast<std::size_t>(std::max(at, 0.0F) * rate);
  const auto count = static_cast<std::size_t>(seconds * rate);
  // Both ears grow together and never shrink, so one size serves for both.
  if (left_.size() < start + count) {
    left_.resize(start + count);
    right_.resize(start + count);
  }
  const std::size_t frames = sound.values.size() / static_cast<std::size_t>(sound.channels);
  if (frames == 0) return;
  // Source frames per output frame: a sound at 22050 Hz moves on by 0.5.
  const double step = static_cast<double>(sound.rate) / rate;
  // Equal power across the two ears.
  const float angle = (clamp01((pan + 1) / 2)) * pi / 2;
  const Vec2 ears{std::cos(angle), std::sin(angle)};
  for (std::size_t i = 0; i < count; ++i) {
    // Wrapping the place loops a short sound, and next wraps too, so the seam is blended from last
    // frame to first.
    const double place = std::fmod(static_cast<double>(i) * step, static_cast<double>(frames));
    const auto frame = static_cast<std::size_t>(place);
    const std::size_t next = (frame + 1) % frames;
    const auto share = static_cast<float>(place - static_cast<double>(frame));
    const auto value = [&](std::size_t at_frame, int channel) {
      // A mono sound feeds both ears from its one channel.
      const int used = std::min(channel, sound.channels - 1);
      return sound.values[at_frame * static_cast<std::size_t>(sound.channels) + static_cast<std::size_t>(used)] /
             32768.0F;
    };
    const float time = static_cast<float>(i) / rate;
    const float envelope = fade > 0 ? clamp01(std::min(time, seconds - time) / fade) : 1;
    for (int channel = 0; channel < 2; ++channel) {
      const float sample = value(frame, channel) * (1 - share) + value(next, channel) * share;
      auto& out = channel == 0 ? left_ : right_;
      // In the centre each ear gets 0.707, which the root of 2 brings back to 1, so gain holds
      // there.
      out[start + i] += sample * gain * envelope * (channel == 0 ? ears.x : ears.y) * std::sqrt(2.0F);
    }
  }
}

Samples Soundtrack::mixed(float seconds) const {
  const auto count = static_cast<std::size_t>(seconds * rate);
  float peak = 0;
  for (std::size_t i = 0; i < std::min(count, left_.size()); ++i)
    peak = std::max({peak, std::abs(left_[i]), std::abs(right_[i])});
  // Only ever turns down: a peak of 1.78 is halved, a quiet mix is untouched.
  const float scale = peak > 0.89F ? 0.89F / peak : 1;
  Samples samples{.channels = 2, .rate = rate};
  // Resizing fills with zeros, so time beyond the last sound is silence.
  samples.values.resize(count * 2);
  for (std::size_t i = 0; i < std::min(count, left_.size()); ++i) {
    samples.values[i * 2] = static_cast<std::int16_t>(left_[i] * scale * 32767);
    samples.values[i * 2 + 1] = static_cast<std::int16_t>(right_[i] * scale * 32767);
  }
  return samples;
}

}  // namespace encerrado::art
