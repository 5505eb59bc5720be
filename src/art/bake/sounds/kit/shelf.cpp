/*
 * Turns recipes into finished Ogg files. The public methods wrap a recipe so that it returns a
 * list of channels, and add registers it with the cookbook. When the cookbook runs it, the dice
 * are seeded, the channels are made, filtered, folded if they loop, brought to a common loudness,
 * trimmed if they do not loop, and written. Later steps rely on earlier ones: levels are measured
 * on the folded loop, and silence is judged at the final level.
 */
#include "art/bake/sounds/kit/shelf.h"

#include <fmt/core.h>

#include "engine/audio/ogg_writer.h"

namespace encerrado::art::sounds {
namespace {

/// The mean level of a sound's loudest tenth of a second.
constexpr double common_loudness = 0.2;
/// Lossy coding overshoots, so peaks are rounded off well below full scale.
constexpr float ceiling = 0.78F;
/// How far over the ceiling a peak may be driven for the sake of loudness.
constexpr double most_squeeze = 1.8;
constexpr double inaudible = 0.0015;
constexpr double vorbis_quality = 0.4;

/// Deep bass counts for little, as it does to the ear and in small speakers.
double loudness_of(Wave wave) {
  // The wave came by value, so this filter leaves the sound itself alone.
  wave.high_pass(90);
  const std::size_t window = Wave::count(0.1);
  double sum = 0;
  double highest = 0;
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    sum += wave.samples[i] * wave.samples[i];
    // Keeps `sum` to the last tenth of a second. A shorter sound is still divided by the whole
    // window: a steady 0.4 lasting 0.025 seconds counts as 0.2.
    if (i >= window) sum -= wave.samples[i - window] * wave.samples[i - window];
    highest = std::max(highest, sum);
  }
  return std::sqrt(highest / static_cast<double>(window));
}

void master(std::vector<Wave>& channels, double loudness) {
  double gain = INFINITY;
  for (const Wave& wave : channels) {
    // One gain serves all channels, which keeps the stereo balance. With a loudness of 0.1 and a
    // peak of 0.9, the choice is between 2 and 1.56, and 1.56 wins.
    gain = std::min({gain, common_loudness / loudness_of(wave), most_squeeze * ceiling / wave.peak()});
  }
  if (!std::isfinite(gain)) throw std::runtime_error{"the recipe made silence"};
  // `loudness` comes after the squeeze limit, so above 1 it pushes peaks deeper into the tanh,
  // which still holds them under the ceiling.
  const auto factor = static_cast<float>(gain * loudness);
  for (Wave& wave : channels) {
    for (float& sample : wave.samples) sample = ceiling * std::tanh(sample * factor / ceiling);
  }
}

void trim(std::vector<Wave>& channels) {
  std::ptrdiff_t length = 0;
  for (const Wave& wave : channels) {
    const auto heard = [](float sample) { return std::abs(sample) > inaudible; };
    // The distance from the last audible sample back to the start is the length to keep. The
    // longest channel sets it for all, since write_ogg needs equal lengths.
    length = std::max(length, wave.samples.rend() - std::find_if(wave.samples.rbegin(), wave.samples.rend(), heard));
  }
  for (Wave& wave : channels) {
    wave.samples.resize(static_cast<std::size_t>(length));
    wave.fade(0.0003, 0.02);
  }
}

void write_ogg(const std::string& path, const std::vector<Wave>& channels, int rate) {
  OggWriter ogg{path, rate, static_cast<int>(channels.size()), vorbis_quality};
  constexpr std::size_t block_frames = 4096;
  const std::size_t frames = channels.front().samples.size();
  for (std::size_t start = 0; start < frames; start += block_frames) {
    std::vector<float> block;
    for (std::size_t i = start; i < std::min(start + block_frames, frames); ++i) {
      // Channels are interleaved, one sample of each per frame.
      for (const Wave& wave : channels) block.push_back(wave.samples[i]);
    }
    ogg.write(block);
  }
}

std::vector<Wave> channels_of(Stereo stereo) {
  return {std::move(stereo.left), std::move(stereo.right)};
}

}  // namespace

void Shelf::add(const std::string& name, std::function<Channels()> make, double loop_seconds, double loudness,
                double pitch) {
  book_.add(fmt::format("sounds/{}.ogg", name), [=, make = std::move(make)](const std::string& path) {
    // Seeding by name makes a sound the same whichever thread bakes it and whatever was baked
    // before.
    dice() = Random{Fingerprint{}.add(name).value()};
    Channels channels = make();
    for (Wave& wave : channels) {
      wave.resize(wave.seconds() + 0.1).high_pass(24);
      if (loop_seconds > 0) wave.wrap(loop_seconds);
    }
    master(channels, loudness);
    if (loop_seconds == 0) trim(channels);
    // At a pitch of 2 the file claims half the rate, and playing it at double speed restores the
    // sound.
    write_ogg(path, channels, static_cast<int>(sample_rate / pitch));
  });
}

void Shelf::sound(const std::string& name, const std::function<Wave()>& make, double loudness) {
  add(name, [make] { return Channels{make()}; }, 0, loudness, 1);
}

void Shelf::takes(const std::string& name, int count, const std::function<Wave()>& make, double loudness) {
  for (int take = 1; take <= count; ++take) sound(fmt::format("{}_{}", name, take), make, loudness);
}

void Shelf::loop(const std::string& name, double seconds, const std::function<Wave(double)>& make, double loudness) {
  add(name, [=] { return Channels{make(seconds)}; }, seconds, loudness, 1);
}

void Shelf::piece(const std::string& name, const std::function<Stereo()>& make, double loudness) {
  add(name, [make] { return channels_of(make()); }, 0, loudness, 1);
}

void Shelf::looping_piece(const std::string& name, double seconds, const std::function<Stereo(double)>& make,
                          double loudness, double pitch) {
  add(name, [=] { return channels_of(make(seconds)); }, seconds, loudness, pitch);
}

Wave bed(double seconds, const std::function<Wave(double)>& make) {
  // For 8 seconds the overlap is 2: wrapping lays the last 2 of 10 seconds over the first 2. The
  // sine ramps' squares add up to 1, so the power of noise holds steady across the seam.
  const double overlap = std::min(seconds / 4, 3.0);
  return make(seconds + overlap).resize(seconds + overlap).normalize().fade(overlap, overlap);
}

}  // namespace encerrado::art::sounds
