/*
 * Reads sounds through libsndfile, whole or in stretches. A SoundReader takes its channels, rate
 * and frame count from samples in memory or from the opened file, then walks either with one frame
 * position, at_. Decoding a clip that has a file is a reader started at 0 and asked for the rest.
 * Making such a reader also fills in the clip's cached length.
 */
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
  // The message comes from those globals too, so it is fetched while the lock is still held.
  if (!opened) throw FatalError{fmt::format("cannot read the sound {}: {}", file, sf_strerror(nullptr))};
  // The device uploads whatever is not mono as stereo, so a third channel would be taken for part
  // of the next frame.
  if (info.channels > 2) throw FatalError{fmt::format("the sound {} has more than two channels", file)};
  return opened;
}

std::string asset_name(std::string_view name) {
  return fmt::format("sounds/{}.ogg", name);
}

}  // namespace

float AudioClip::length() const {
  if (file_.empty()) return samples_.seconds();
  // Two threads may both find it unknown and both open the file; they store the same value. 66150
  // frames at a rate of 44100 make 1.5 seconds.
  if (length_ == unknown) {
    SF_INFO info{};
    open(file_, info);
    length_ = static_cast<float>(info.frames) / static_cast<float>(info.samplerate);
  }
  return length_;
}

Samples AudioClip::decode() const {
  if (file_.empty()) return samples_;
  return SoundReader{*this, 0}.rest();
}

SoundReader::SoundReader(const AudioClip& clip, double from) : clip_{&clip} {
  if (clip_->file_.empty()) {
    channels_ = clip_->samples_.channels;
    rate_ = clip_->samples_.rate;
    // The values are interleaved: six values in two channels are three frames.
    frames_ = std::ssize(clip_->samples_.values) / channels_;
  } else {
    SF_INFO info{};
    // The deleter is bound here to the typed handle, so the file is still closed properly when
    // held as a void pointer.
    file_ = std::shared_ptr<SNDFILE>{open(clip_->file_, info).release(), sf_close};
    channels_ = info.channels;
    rate_ = info.samplerate;
    frames_ = info.frames;
    clip_->length_ = static_cast<float>(frames_) / static_cast<float>(rate_);
  }
  // A start beyond the end becomes the end itself, where the first take is empty or, if it loops,
  // begins again at 0.
  seek(std::clamp<std::int64_t>(std::llround(from * rate_), 0, frames_));
}

// With 100 frames, at_ at 90 and 30 wanted, a looping take reads 10, seeks to 0 and reads 20 more.
Samples SoundReader::take(std::int64_t frames, bool loops) {
  Samples samples{.channels = channels_, .rate = rate_};
  samples.values.reserve(static_cast<std::size_t>(std::max<std::int64_t>(frames, 0) * channels_));
  for (std::int64_t wanted = frames; wanted > 0;) {
    if (at_ >= frames_) {
      // An empty clip must leave even when it loops, or this would go round for ever.
      if (!loops || frames_ == 0) break;
      seek(0);
    }
    const std::int64_t count = std::min(wanted, frames_ - at_);
    read(count, samples.values);
    // Subtracts what was asked for, even if the file gave less, so a damaged file cannot keep the
    // loop going.
    wanted -= count;
  }
  return samples;
}

void SoundReader::seek(std::int64_t frame) {
  at_ = frame;
  if (file_ && sf_seek(static_cast<SNDFILE*>(file_.get()), frame, SEEK_SET) < 0) {
    throw FatalError{fmt::format("cannot seek in the sound {}", clip_->name())};
  }
}

void SoundReader::read(std::int64_t frames, std::vector<std::int16_t>& values) {
  // Moved on before reading, so that a file that ends early can overrule it below with frames_.
  at_ += frames;
  if (!file_) {
    const auto begin = clip_->samples_.values.begin() + (at_ - frames) * channels_;
    values.insert(values.end(), begin, begin + frames * channels_);
    return;
  }
  // As floats, because lossy coding can overshoot full scale and the library's own conversion then wraps round.
  std::vector<float> block(8192);
  const auto per_block = static_cast<sf_count_t>(block.size()) / channels_;
  for (std::int64_t left = frames; left > 0;) {
    const sf_count_t count =
        sf_readf_float(static_cast<SNDFILE*>(file_.get()), block.data(), std::min<sf_count_t>(left, per_block));
    // Being at the end now, a looping take carries on from the beginning.
    if (count <= 0) {  // shorter than its header said
      at_ = frames_;
      return;
    }
    // Full scale is 32767 both ways: 1.2 becomes 32767 and -1 becomes -32767.
    std::transform(block.begin(), block.begin() + count * channels_, std::back_inserter(values),
                   [](float value) { return static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) * INT16_MAX); });
    left -= count;
  }
}

Sound load_sound(std::string_view name) {
  static assets::Cache<AudioClip> cache;
  return cache.get(name,
                   [&] { return std::make_shared<AudioClip>(std::string{name}, assets::require(asset_name(name))); });
}

Sounds load_sounds(std::string_view name) {
  const auto take = [name](std::size_t number) { return fmt::format("{}_{}", name, number); };
  // The first take is required, the others are looked for. A gap ends the search: with 1, 2 and 4
  // there, two takes are found.
  Sounds takes{load_sound(take(1))};
  while (assets::exists(asset_name(take(takes.size() + 1)))) takes.push_back(load_sound(take(takes.size() + 1)));
  return takes;
}

}  // namespace encerrado
