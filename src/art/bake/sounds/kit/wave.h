#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/chance.h"

/// The synthesis kit and the recipes made with it. Times are in seconds, and frequencies in hertz.
namespace encerrado::art::sounds {

inline constexpr int sample_rate = 32000;
inline constexpr double two_pi = 6.283185307179586;

/// The draws of the recipe that this thread is baking. They are seeded by its name, so every take differs.
Random& dice();
double between(double low, double high);
/// `value`, off by up to that share of itself.
double about(double value, double share = 0.1);

/// A number that may change with time: a constant, straight lines through points, or a function.
class Contour {
public:
  struct Point {
    double time;
    double value;
  };

  Contour(double constant) : Contour{{0, constant}, {1, constant}} {}
  Contour(std::initializer_list<Point> points) : Contour{std::vector(points)} {}
  Contour(std::vector<Point> points);
  template <std::invocable<double> Function>
    requires(!std::same_as<Function, Contour>)
  Contour(Function function) : function_{std::move(function)} {}

  double operator()(double time) const { return function_(time); }
  /// One value a sample.
  std::vector<float> sampled(std::size_t count) const;

private:
  std::function<double(double)> function_;
};

/// Drifts at random between two values, turning about `rate` times a second.
Contour wander(double low, double high, double rate);
/// Swings evenly between two values.
Contour swing(double low, double high, double rate);

/// One way in which a body rings.
struct Mode {
  double frequency;
  double ring;  ///< until it has fallen silent
  double gain = 1;
};

struct Room {
  double size;  ///< the time that sound takes from wall to wall
  double ring;
  double dullness;  ///< what is above this frequency dies early
  double wet;
};

namespace rooms {
inline constexpr Room close{0.009, 0.3, 5000, 0.14};
inline constexpr Room house{0.017, 0.7, 3800, 0.24};
inline constexpr Room cellar{0.029, 1.7, 3000, 0.4};
inline constexpr Room duct{0.005, 0.9, 4500, 0.6};
inline constexpr Room hall{0.053, 3.4, 3600, 0.55};
inline constexpr Room abyss{0.083, 6, 2400, 1};
}  // namespace rooms

/// One channel of sound. Each operation changes it and returns it, so that a recipe reads as a chain.
class Wave {
public:
  std::vector<float> samples;

  Wave() = default;
  explicit Wave(double seconds) : samples(count(seconds)) {}

  static std::size_t count(double seconds) { return static_cast<std::size_t>(std::max(seconds, 0.0) * sample_rate); }
  double seconds() const { return static_cast<double>(samples.size()) / sample_rate; }
  double peak() const;

  /// Mixes `layer` in, growing if need be.
  Wave& add(const Wave& layer, double at = 0, double gain = 1);
  Wave& resize(double seconds);
  Wave& reverse();
  /// Faster and higher above 1, like a tape.
  Wave& speed(const Contour& factor);
  /// Folds all that lies past `seconds` back onto the start, so that it loops.
  Wave& wrap(double seconds);

  Wave& gain(const Contour& factor);
  /// Scales it so that its peak is 1.
  Wave& normalize();
  /// Dies away over `ring`, and ends there.
  Wave& decay(double ring);
  /// Keeps the power even where a fade out overlaps a fade in.
  Wave& fade(double in, double out);
  Wave& multiply(const Wave& other);
  /// Saturates: 1 is warm, 10 is torn. The peak ends up at 1.
  Wave& drive(double amount);

  Wave& low_pass(const Contour& cutoff, double resonance = 0.7);
  Wave& high_pass(const Contour& cutoff, double resonance = 0.7);
  Wave& band_pass(const Contour& centre, double resonance = 1);
  /// What a body with these modes gives back when this shakes it. The peak ends up at 1.
  Wave& resonate(const std::vector<Mode>& modes);
  Wave& in(const Room& room);
};

/// Two channels, for what is heard all round.
struct Stereo {
  Wave left;
  Wave right;

  /// `pan` runs from -1, left, to 1.
  Stereo& add(const Wave& layer, double at = 0, double gain = 1, double pan = 0);
  /// Each ear of the other into the same ear.
  Stereo& add(const Stereo& other, double at = 0, double gain = 1);
  /// Makes the layer once for each ear. With noise in it, it then comes from everywhere.
  Stereo& surround(const std::function<Wave()>& make_layer, double at = 0, double gain = 1);
  Stereo& in(const Room& room);
};

Wave noise(double seconds);
Wave sine(double seconds, const Contour& frequency);
Wave saw(double seconds, const Contour& frequency);
/// A train of ticks, each early or late by up to `jitter` of the interval.
Wave pulses(double seconds, const Contour& rate, double jitter);
/// Ticks at random times: many faint ones and a few loud.
Wave crackle(double seconds, const Contour& rate);

}  // namespace encerrado::art::sounds
