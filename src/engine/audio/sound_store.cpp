#include "engine/audio/sound_store.h"

#include "engine/core/world.h"

namespace encerrado {
namespace {

/// Longer clips, the house's drones and the music, would hold megabytes each.
constexpr float longest_held_whole = 4;
constexpr int peaks_per_second = 50;
constexpr std::size_t peaks_ahead = 3;

/// The peaks of a clip, counted a stretch at a time.
class Peaks {
public:
  void add(const Samples& samples) {
    stretch_ = static_cast<std::size_t>(std::max(samples.channels * samples.rate / peaks_per_second, 1));
    for (const std::int16_t value : samples.values) {
      if (counted_++ % stretch_ == 0) peaks_.push_back(0);
      peaks_.back() = std::max(peaks_.back(), std::abs(static_cast<float>(value)) / INT16_MAX);
    }
  }
  /// With a silent one past the end, where the last stretch is whole.
  std::vector<float> take() {
    if (counted_ % stretch_ == 0) peaks_.push_back(0);
    return std::move(peaks_);
  }

private:
  std::vector<float> peaks_;
  std::size_t stretch_ = 1;
  std::size_t counted_ = 0;
};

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
    // Even a creak takes a millisecond to decode, and opening its file to learn its length nearly as long, which
    // would make its first frame late.
    const bool at_once = World::current().options().lockstep;
    entry.decoding = std::async(at_once ? std::launch::deferred : std::launch::async, [clip] {
      Decoded decoded;
      Peaks peaks;
      SoundReader reader{*clip, 0};
      const bool streamed = decoded.streamed = clip->length() > longest_held_whole;
      decoded.samples = streamed ? reader.next(SoundDevice::stretch_seconds, false) : reader.rest();
      peaks.add(decoded.samples);
      while (streamed) {
        const Samples more = reader.next(SoundDevice::stretch_seconds, false);
        if (more.values.empty()) break;
        peaks.add(more);
      }
      decoded.peaks = peaks.take();
      return decoded;
    });
  }
  if (entry.decoding.valid()) {
    if (entry.decoding.wait_for(std::chrono::seconds{0}) == std::future_status::timeout) return nullptr;
    const auto began = std::chrono::steady_clock::now();
    Decoded decoded = entry.decoding.get();
    waited_ += std::chrono::steady_clock::now() - began;
    entry.loaded.streamed = decoded.streamed ? clip : nullptr;
    entry.loaded.buffer = device_.upload(decoded.samples);
    entry.loaded.peaks = std::move(decoded.peaks);
  }
  return &entry.loaded;
}

}  // namespace encerrado
