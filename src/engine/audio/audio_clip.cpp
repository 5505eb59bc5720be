#include "engine/audio/audio_clip.h"

#include <fmt/core.h>
#include <sndfile.h>

#include <algorithm>
#include <mutex>

#include "engine/core/assets.h"
#include "engine/core/error.h"

namespace encerrado {
namespace {

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

SoundFile open(const std::string& file, SF_INFO& info) {
  static std::mutex opening;  // the library keeps the outcome of an opening in globals
  const std::scoped_lock lock{opening};
  SoundFile opened{sf_open(file.c_str(), SFM_READ, &info), sf_close};
  if (!opened) throw FatalError{fmt::format("cannot read the sound {}: {}", file, sf_strerror(nullptr))};
  if (info.channels > 2) throw FatalError{fmt::format("the sound {} has more than two channels", file)};
  return opened;
}

std::string asset_name(std::string_view name) {
  return fmt::format("sounds/{}.ogg", name);
}

}  // namespace

float AudioClip::length() const {
  if (file_.empty()) return samples_.seconds();
  if (!length_) {
    SF_INFO info{};
    open(file_, info);
    length_ = static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
  }
  return *length_;
}

Samples AudioClip::decode() const {
  if (file_.empty()) return samples_;
  SF_INFO info{};
  const SoundFile file = open(file_, info);
  // As floats, because lossy coding can overshoot full scale and the library's own conversion then wraps round.
  std::vector<float> block(8192);
  Samples samples{.channels = info.channels, .rate = info.samplerate};
  while (const sf_count_t count = sf_read_float(file.get(), block.data(), std::ssize(block))) {
    std::transform(block.begin(), block.begin() + count, std::back_inserter(samples.values),
                   [](float value) { return static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * INT16_MAX); });
  }
  return samples;
}

Sound load_sound(std::string_view name) {
  static assets::Cache<AudioClip> cache;
  return cache.get(name,
                   [&] { return std::make_shared<AudioClip>(std::string{name}, assets::require(asset_name(name))); });
}

Sounds load_sounds(std::string_view name) {
  const auto take = [name](std::size_t number) { return fmt::format("{}_{}", name, number); };
  Sounds takes{load_sound(take(1))};
  while (assets::exists(asset_name(take(takes.size() + 1)))) takes.push_back(load_sound(take(takes.size() + 1)));
  return takes;
}

}  // namespace encerrado
