/*
 * Holds the sample-level machinery that sounds are built from: random draws, contours that vary
 * over time, operations on a Wave, stereo placing, rooms and raw sources. Sources fill a new Wave,
 * and most operations then change it in place and return it, so calls chain and their order
 * matters. Contours are read only every few samples, and the values between are interpolated or
 * held. Random choices come from one generator per thread, so the same seed and the same sequence
 * of calls give the same sound.
 */
#include "art/bake/sounds/kit/wave.h"

#include <array>
#include <utility>

namespace encerrado::art::sounds {
namespace {

/// Contours are read once in this many samples.
constexpr std::size_t control_step = 8;

double time_of(std::size_t sample) {
  return static_cast<double>(sample) / sample_rate;
}

/// What is left, after `seconds`, of something that falls by sixty decibels over `ring`.
double left_after(double seconds, double ring) {
  return std::pow(0.001, seconds / ring);
}

enum class Band { low, middle, high };

/// A state-variable filter, which stays stable while its frequency moves.
void filter(std::vector<float>& samples, Band band, const Contour& frequency, double resonance) {
  const double damping = 1 / resonance;
  double tuning = 0;
  double scale = 0;
  // No clamped frequency is ever -1, so the first sample always computes the tuning.
  double last_frequency = -1;
  double middle_state = 0;
  double low_state = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % control_step == 0) {
      // The upper limit stays below half the sample rate, where the tangent would run off to
      // infinity.
      const double wanted = std::clamp(frequency(time_of(i)), 5.0, 0.47 * sample_rate);
      if (std::exchange(last_frequency, wanted) != wanted) tuning = std::tan(two_pi / 2 * wanted / sample_rate);
      scale = 1 / (1 + tuning * (tuning + damping));
    }
    // The tiny constant keeps the states from sinking into denormal numbers in silence, which are
    // slow on many processors.
    const double high = (samples[i] + 1e-20 - (tuning + damping) * middle_state - low_state) * scale;
    const double middle = tuning * high + middle_state;
    const double low = tuning * middle + low_state;
    middle_state = middle + tuning * high;
    low_state = low + tuning * middle;
    // The middle band would peak at `resonance`; the damping brings its centre back to a gain of
    // 1.
    samples[i] = static_cast<float>(band == Band::low ? low : band == Band::high ? high : middle * damping);
  }
}

/// Eight echoes that feed one another, each duller at every round.
class Echoes {
public:
  explicit Echoes(const Room& room)
      : smoothing_{static_cast<float>(1 - std::exp(-two_pi * room.dullness / sample_rate))} {
    constexpr std::array lengths{1.0, 1.187, 1.371, 1.613, 1.879, 2.141, 2.477, 2.833};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      const double delay = room.size * about(lengths[i], 0.03);
      // Setting the lowest bit makes the length odd and at least 1, so that slot 0 always exists.
      // The feedback is the loss over one pass, so short and long lines die away together: 0.05
      // seconds in a ring of 2 keeps about 0.84.
      lines_[i] = {.memory = std::vector<float>(Wave::count(delay) | 1U),
                   .feedback = static_cast<float>(left_after(delay, room.ring))};
    }
  }

  float next(float input) {
    float sum = 0;
    float output = 0;
    for (Line& line : lines_) {
      line.dulled += (line.memory[line.at] * line.feedback - line.dulled) * smoothing_;
      sum += line.dulled;
      // The sign alternates from line to line, so the output is a different mix from the one fed
      // back.
      output = line.dulled - output;
    }
    // A reflection, which mixes all into all and loses nothing; each line then feeds the next.
    float carried = lines_.back().dulled;
    for (Line& line : lines_) {
      // The 4 belongs to the eight lines: taking 2/8 of the sum from each keeps the energy
      // unchanged. With another number of lines it has to change too, or the echoes would grow or
      // fade by themselves.
      line.memory[line.at] = input + 1e-20F + std::exchange(carried, line.dulled) - sum / 4;
      if (++line.at == line.memory.size()) line.at = 0;
    }
    return output;
  }

private:
  struct Line {
    std::vector<float> memory;
    float feedback = 0;
    float dulled = 0;
    // The oldest sample, which is read and then overwritten, so the delay is the full length of
    // the memory.
    std::size_t at = 0;
  };

  std::array<Line, 8> lines_;
  float smoothing_;
};

/// Smears each tick into many, so that echoes come as a wash and not as a flutter.
void diffuse(std::vector<float>& samples, double size) {
  for (const double share : {0.13, 0.21, 0.37}) {
    std::vector<float> memory(Wave::count(size * about(share)) | 1U);
    std::size_t at = 0;
    for (float& sample : samples) {
      const float delayed = memory[at];
      memory[at] = sample + 1e-20F + 0.6F * delayed;
      // Uses the value just stored, not the old one. That makes the stage pass all frequencies
      // equally and only spread them in time: a tick of 1 gives -0.6, then 0.64 and 0.384 one
      // delay apart.
      sample = delayed - 0.6F * memory[at];
      if (++at == memory.size()) at = 0;
    }
  }
}

double energy(const Wave& wave) {
  // Starts just above zero so that a silent wash can be divided by.
  double sum = 1e-12;
  for (const float sample : wave.samples) sum += sample * sample;
  return sum;
}

/// Calls `shape` with the phase, in 0..1, and with how far that moves in a sample.
template <class Shape>
Wave oscillate(double seconds, const Contour& frequency, double phase, Shape shape) {
  Wave wave;
  // The samples first hold frequencies, and each is then replaced by its own output.
  wave.samples = frequency.sampled(Wave::count(seconds));
  for (float& sample : wave.samples) {
    const double step = static_cast<double>(sample) / sample_rate;
    sample = static_cast<float>(shape(phase, step));
    phase += step;
    // One subtraction is enough while the frequency stays below the sample rate.
    if (phase >= 1) phase -= 1;
  }
  return wave;
}

}  // namespace

Random& dice() {
  // Each thread has its own generator, so recipes baked side by side do not disturb each other's
  // draws.
  thread_local Random own;
  return own;
}

double between(double low, double high) {
  return std::lerp(low, high, static_cast<double>(dice().value()));
}

double about(double value, double share) {
  return value * between(1 - share, 1 + share);
}

Contour::Contour(std::vector<Point> points)
    : function_{[points = std::move(points)](double time) {
        // Finds the first point later than `time`. There must be at least one point, and they must
        // ascend in time. Outside them the nearest value holds; between {0, 10} and {2, 30}, time
        // 0.5 gives 15.
        const auto to = std::ranges::upper_bound(points, time, {}, &Point::time);
        if (to == points.begin()) return to->value;
        const auto from = to - 1;
        if (to == points.end()) return from->value;
        return from->value + (to->value - from->value) * (time - from->time) / (to->time - from->time);
      }} {}

std::vector<float> Contour::sampled(std::size_t count) const {
  std::vector<float> values(count);
  double to = function_(0);
  for (std::size_t start = 0; start < count; start += control_step) {
    // The reading at a block's end serves as the next one's start, so the blocks join without a
    // step.
    const double from = std::exchange(to, function_(time_of(start + control_step)));
    for (std::size_t i = start; i < std::min(start + control_step, count); ++i) {
      values[i] = static_cast<float>(from + (to - from) * static_cast<double>(i - start) / control_step);
    }
  }
  return values;
}

Contour wander(double low, double high, double rate) {
  // The seed is drawn once, when the contour is made, and each value depends only on the seed and
  // the turn. Reading it again gives the same curve, and one turn ends where the next begins. Time
  // must not be negative, as the turn is unsigned.
  return [=, seed = dice().bits()](double time) {
    const auto turn = static_cast<std::uint64_t>(time * rate);
    const float along = smooth(static_cast<float>(time * rate - static_cast<double>(turn)));
    return low + (high - low) * lerp(Random{seed + turn}.value(), Random{seed + turn + 1}.value(), along);
  };
}

Contour swing(double low, double high, double rate) {
  // Starts at `low` and reaches `high` half a cycle later: at a rate of 0.25, after 2 seconds.
  return [=](double time) { return low + (high - low) * (1 - std::cos(two_pi * rate * time)) / 2; };
}

double Wave::peak() const {
  float highest = 0;
  for (const float sample : samples) highest = std::max(highest, std::abs(sample));
  return highest;
}

// Grows the wave if the layer reaches past its end. A wave added to itself later than its start
// must be passed as a copy, since growing it would grow the layer too.
Wave& Wave::add(const Wave& layer, double at, double gain) {
  const std::size_t start = count(at);
  samples.resize(std::max(samples.size(), start + layer.samples.size()));
  for (std::size_t i = 0; i < layer.samples.size(); ++i)
    samples[start + i] += layer.samples[i] * static_cast<float>(gain);
  return *this;
}

Wave& Wave::resize(double seconds) {
  samples.resize(count(seconds));
  return *this;
}

Wave& Wave::reverse() {
  std::ranges::reverse(samples);
  return *this;
}

Wave& Wave::speed(const Contour& factor) {
  std::vector<float> played;
  // The curve reads one sample before `at` and two after, hence the start at 1 and the margin of
  // 3; fewer than five samples leave nothing. The factor must stay above zero for the loop to end,
  // and it is read at the time of the output, not of the source.
  for (double at = 1; at + 3 < static_cast<double>(samples.size()); at += factor(time_of(played.size()))) {
    const float* near = &samples[static_cast<std::size_t>(at)];
    const auto t = static_cast<float>(at - std::floor(at));
    const float bend =
        2 * near[-1] - 5 * near[0] + 4 * near[1] - near[2] + t * (3 * (near[0] - near[1]) + near[2] - near[-1]);
    played.push_back(near[0] + t / 2 * (near[1] - near[-1] + t * bend));
  }
  samples = std::move(played);
  return *this;
}

Wave& Wave::wrap(double seconds) {
  const std::size_t length = count(seconds);
  // With a length of 100, sample 250 lands on 50, so a tail longer than the loop goes round again.
  // The length must not be zero.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  return resize(seconds);
}

Wave& Wave::gain(const Contour& factor) {
  Wave factors;
  factors.samples = factor.sampled(samples.size());
  return multiply(factors);
}

Wave& Wave::multiply(const Wave& other) {
  // The result is as long as the shorter of the two.
  samples.resize(std::min(samples.size(), other.samples.size()));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= other.samples[i];
  return *this;
}

Wave& Wave::normalize() {
  // The floor keeps silence from dividing by zero.
  const auto factor = static_cast<float>(1 / std::max(peak(), 1e-9));
  for (float& sample : samples) sample *= factor;
  return *this;
}

Wave& Wave::decay(double ring) {
  // After `ring` seconds the level is down sixty decibels, so the rest is cut.
  resize(std::min(ring, seconds()));
  const double kept = left_after(1.0 / sample_rate, ring);
  double level = 1;
  for (float& sample : samples) sample *= static_cast<float>(level *= kept);
  return *this;
}

Wave& Wave::fade(double in, double out) {
  const auto ramp = [](auto&& from_the_edge, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
      from_the_edge[i] *= std::sin(pi / 2 * static_cast<float>(i) / static_cast<float>(length));
    }
  };
  ramp(samples.begin(), std::min(count(in), samples.size()));
  // Walking backwards lets the same ramp close the end.
  ramp(samples.rbegin(), std::min(count(out), samples.size()));
  return *this;
}

Wave& Wave::drive(double amount) {
  // Levelling first gives `amount` the same effect on quiet and loud waves. At 2, a sample at half
  // the peak comes out at about 0.79.
  normalize();
  for (float& sample : samples) sample = std::tanh(sample * static_cast<float>(amount));
  return normalize();
}

Wave& Wave::low_pass(const Contour& cutoff, double resonance) {
  filter(samples, Band::low, cutoff, resonance);
  return *this;
}

Wave& Wave::high_pass(const Contour& cutoff, double resonance) {
  filter(samples, Band::high, cutoff, resonance);
  return *this;
}

Wave& Wave::band_pass(const Contour& centre, double resonance) {
  filter(samples, Band::middle, centre, resonance);
  return *this;
}

Wave& Wave::resonate(const std::vector<Mode>& modes) {
  // Takes the input away, so that the modes add up from nothing and the dry sound is not kept.
  const std::vector<float> shaking = std::exchange(samples, {});
  for (const Mode& mode : modes) {
    // A mode this close to half the sample rate is left out; above that half it would come back as
    // a false lower pitch.
    if (mode.frequency > 0.46 * sample_rate) continue;
    const double angle = two_pi * mode.frequency / sample_rate;
    const double kept = left_after(1.0 / sample_rate, mode.ring);
    const double pull = 2 * kept * std::cos(angle);
    // A two-pole resonator answers a tick with a ring 1 / sin(angle) high, so this factor makes
    // `gain` mean the same at all frequencies.
    const double input_gain = mode.gain * std::sin(angle);
    const std::size_t length = shaking.size() + count(mode.ring);
    samples.resize(std::max(samples.size(), length));
    double last = 0;
    double before_last = 0;
    for (std::size_t i = 0; i < length; ++i) {
      const double input = i < shaking.size() ? shaking[i] * input_gain : 0;
      before_last = std::exchange(last, input + pull * last - kept * kept * before_last);
      samples[i] += static_cast<float>(last);
    }
  }
  return normalize();
}

Wave& Wave::in(const Room& room) {
  Wave wash = *this;
  wash.resize(seconds() + room.ring).high_pass(90);
  diffuse(wash.samples, room.size);
  Echoes echoes{room};
  for (float& sample : wash.samples) sample = echoes.next(sample);
  // Scales the wash by energy, so `wet` is its level against the dry sound whatever the room's
  // size and ring.
  return add(wash, 0, room.wet * std::sqrt(energy(*this) / energy(wash)));
}

Stereo& Stereo::add(const Wave& layer, double at, double gain, double pan) {
  // Turns a pan of -1 to 1 into a quarter circle, so the squares of both gains add up to 1. In the
  // middle each side gets 0.71.
  const double angle = (pan + 1) * two_pi / 8;
  left.add(layer, at, gain * std::cos(angle));
  right.add(layer, at, gain * std::sin(angle));
  return *this;
}

Stereo& Stereo::add(const Stereo& other, double at, double gain) {
  left.add(other.left, at, gain);
  right.add(other.right, at, gain);
  return *this;
}

Stereo& Stereo::surround(const std::function<Wave()>& make_layer, double at, double gain) {
  // The maker is called twice, so each side gets draws of its own and the sound spreads out
  // instead of sitting in the middle.
  return add(make_layer(), at, gain / std::sqrt(2), -0.85).add(make_layer(), at, gain / std::sqrt(2), 0.85);
}

Stereo& Stereo::in(const Room& room) {
  // Each side draws its own echo lengths, which makes the wash wide.
  left.in(room);
  right.in(room);
  return *this;
}

Wave noise(double seconds) {
  Wave wave{seconds};
  Random& draws = dice();
  for (float& sample : wave.samples) sample = draws.range(-1, 1);
  return wave;
}

Wave sine(double seconds, const Contour& frequency) {
  return oscillate(seconds, frequency, 0,
                   [](double phase, double) { return std::sin(static_cast<float>(two_pi * phase)); });
}

Wave saw(double seconds, const Contour& frequency) {
  // A random starting phase keeps stacked saws from jumping together. The frequency must be above
  // zero, as the rounding divides by the step.
  return oscillate(seconds, frequency, between(0, 0.99), [](double phase, double step) {
    // The jump is rounded over a sample on each side, or its overtones would fold back as whistles.
    const double after = std::max(1 - phase / step, 0.0);
    const double before = std::max(1 - (1 - phase) / step, 0.0);
    // At phase 0 `after` lifts -1 to 0, and near phase 1 `before` pulls 1 down to 0, so both sides
    // of the jump meet.
    return 2 * phase - 1 + after * after - before * before;
  });
}

Wave pulses(double seconds, const Contour& rate, double jitter) {
  Wave wave{seconds};
  // The + 1 leaves room for the second sample of a pulse. The rate must be positive and the jitter
  // below 1, so that time moves on.
  for (double time = 0; Wave::count(time) + 1 < wave.samples.size(); time += about(1 / rate(time), jitter)) {
    // Shared between two samples, so that a high rate stays in tune.
    const double late = time * sample_rate - std::floor(time * sample_rate);
    const double strength = about(1, std::min(2 * jitter, 0.8));
    wave.samples[Wave::count(time)] += static_cast<float>(strength * (1 - late));
    wave.samples[Wave::count(time) + 1] += static_cast<float>(strength * late);
  }
  return wave;
}

Wave crackle(double seconds, const Contour& rate) {
  Wave wave;
  wave.samples = rate.sampled(Wave::count(seconds));
  Random& draws = dice();
  for (float& sample : wave.samples) {
    // Each sample clicks with a chance of rate / sample_rate, which averages `rate` clicks a
    // second. Cubing keeps the sign and makes loud ones rare: 0.5 becomes 0.125.
    sample = draws.value() * sample_rate < sample ? std::pow(draws.range(-1, 1), 3.0F) : 0;
  }
  return wave;
}

}  // namespace encerrado::art::sounds
