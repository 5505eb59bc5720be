#include "engine/audio/sound_store.h"

#include "engine/core/world.h"

namespace encerrado {
namespace {

/// Decoding this much takes a few milliseconds, which a frame can bear.
constexpr float longest_decoded_at_once = 1.5F;
constexpr int peaks_per_second = 50;
constexpr std::size_t peaks_ahead = 3;

std::vector<float> peaks_of(const Samples& samples) {
  const auto stretch = static_cast<std::size_t>(std::max(samples.channels * samples.rate / peaks_per_second, 1));
  std::vector<float> peaks(samples.values.size() / stretch + 1);
  for (std::size_t i = 0; i < samples.values.size(); ++i) {
    float& peak = peaks[i / stretch];
    peak = std::max(peak, std::abs(static_cast<float>(samples.values[i])) / INT16_MAX);
  }
  return peaks;
}

}  // namespace

float LoadedSound::peak_ahead(double time) const {
  const auto first = static_cast<std::size_t>(time * peaks_per_second);
  float peak = 0;
  for (std::size_t i = first; i < std::min(first + peaks_ahead, peaks.size()); ++i) peak = std::max(peak, peaks[i]);
  return peak;
}

const LoadedSound* SoundStore::get(const Sound& clip) {
  const auto [place, is_new] = entries_.try_emplace(clip);
  Entry& entry = place->second;
  if (is_new) {
    const bool at_once = World::current().options().lockstep || clip->length() <= longest_decoded_at_once;
    entry.decoding = std::async(at_once ? std::launch::deferred : std::launch::async, [clip] {
      Decoded decoded{.samples = clip->decode()};
      decoded.peaks = peaks_of(decoded.samples);
      return decoded;
    });
  }
  if (entry.decoding.valid()) {
    if (entry.decoding.wait_for(std::chrono::seconds{0}) == std::future_status::timeout) return nullptr;
    Decoded decoded = entry.decoding.get();
    entry.loaded = {device_.upload(decoded.samples), std::move(decoded.peaks)};
  }
  return &entry.loaded;
}

}  // namespace encerrado
