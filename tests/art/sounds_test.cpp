#include <array>
#include <complex>
#include <filesystem>

#include "engine/core/assets.h"
#include "game/psychopath/voz.h"
#include "scenes/audio/sound_kit.h"
#include "support/sound_test.h"

namespace encerrado {
namespace {

/// How much of `frequency` there is in the first half second.
double strength_at(const Samples& samples, double frequency) {
  std::complex<double> sum;
  for (int i = 0; i < samples.rate / 2; ++i) {
    sum += std::polar<double>(1, 2 * pi * frequency * i / samples.rate) * static_cast<double>(samples.values[i]);
  }
  return std::abs(sum);
}

/// The share of the energy of `sounds`, taken together, that lies above `cutoff`, in decibels. Two poles are steep
/// enough to keep a deep boom from passing for a crack.
double decibels_above(const Sounds& sounds, double cutoff) {
  double all = 0;
  double above = 0;
  for (const Sound& sound : sounds) {
    const Samples samples = sound->decode();
    const double kept = std::exp(-2 * pi * cutoff / samples.rate);
    std::array<double, 2> passed{};
    std::array<double, 2> before{};
    for (const std::int16_t value : samples.values) {
      double input = value;
      for (std::size_t pole = 0; pole < passed.size(); ++pole) {
        passed[pole] = kept * (passed[pole] + input - std::exchange(before[pole], input));
        input = passed[pole];
      }
      all += static_cast<double>(value) * value;
      above += input * input;
    }
  }
  return 10 * std::log10(above / all);
}

TEST(BakedSounds, TheSoundsHeardMostCarryWhatTheEarNeeds) {
  struct Case {
    const char* name;
    Sounds sounds;
    double cutoff;
    double least_decibels;
  };
  // A heel's crack, and his chain: what lets a step be placed, and be dulled by a wall or from behind.
  const auto step = [](const char* name) { return Case{name, load_sounds(name), 1500, -19.5}; };
  const Case cases[]{
      step("step_wood"),
      step("step_stairs"),
      step("heavy_step_wood"),
      step("heavy_step_stairs"),
      // The knock of a shutting door, over its boom.
      {"door_close", {load_sound("door_close")}, 1500, -16.5},
      // The chest's thump, which a small speaker can give.
      {"heartbeat", {load_sound("heartbeat")}, 150, -10},
  };
  for (const Case& each : cases) EXPECT_GT(decibels_above(each.sounds, each.cutoff), each.least_decibels) << each.name;
}

TEST(BakedSounds, EveryEffectIsAudibleAndNoneClips) {
  int heard = 0;
  for (const auto& file : std::filesystem::directory_iterator{assets::path("sounds")}) {
    const std::string name = file.path().stem();
    if (name.starts_with('.') || load_sound(name)->length() > 3) continue;
    const auto [lowest, highest] = std::ranges::minmax(load_sound(name)->decode().values);
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(32000))) << name;
    ++heard;
  }
  EXPECT_GT(heard, 100);
}

TEST(BakedSounds, LoopsHaveNoSeam) {
  for (const char* name : {"house_drone", "chase_bass", "menu_music", "electric_hum", "car_engine", "wind"}) {
    const Samples samples = load_sound(name)->decode();
    const auto channels = static_cast<std::size_t>(samples.channels);
    const std::size_t size = samples.values.size();
    // Round the end of the loop into its start: the step across the seam is like the steps on either side of it.
    const auto step_into = [&](std::size_t at) {
      return std::abs(samples.values[at % size] - samples.values[(at - channels) % size]);
    };
    int usual = 0;
    for (std::size_t i = 1; i < 2000; ++i)
      usual = std::max({usual, step_into(size - i * channels), step_into(size + i * channels)});
    EXPECT_LE(step_into(size), 2 * usual) << name;
  }
}

TEST(BakedSounds, TheChaseLayersAreEquallyLong) {
  EXPECT_EQ(load_sound("chase_drums")->length(), load_sound("chase_strings")->length());
  EXPECT_EQ(load_sound("chase_drums")->length(), load_sound("chase_bass")->length());
}

TEST(BakedSounds, ThePianoIsInTune) {
  for (const auto& [key, frequency] : {std::pair{"c5", 523.25}, {"fs5", 739.99}, {"a5", 880}, {"b6", 1975.53}}) {
    const Samples samples = load_sound(std::string{"piano_"} + key)->decode();
    const double in_tune = strength_at(samples, frequency);
    EXPECT_GT(in_tune, 2 * strength_at(samples, frequency * 1.01)) << key;
    EXPECT_GT(in_tune, 2 * strength_at(samples, frequency / 1.01)) << key;
  }
}

}  // namespace
}  // namespace encerrado
