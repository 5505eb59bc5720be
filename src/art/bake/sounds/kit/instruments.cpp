/*
 * Builds pitched sounds and plays tunes with them. Notes counted in semitones become hertz through
 * frequency_of, then either strike a bank of ringing modes or drive saws and noise through
 * filters. Many detunings and gains are drawn from the thread's shared dice, so a changed number
 * or order of draws alters whatever is made afterwards. At the end, perform reads a tune word by
 * word, asks an Instrument for each note and mixes the answers at their beats.
 */
#include "art/bake/sounds/kit/instruments.h"

#include <sstream>

#include "art/bake/sounds/kit/foley.h"
#include "art/bake/sounds/kit/throat.h"

namespace encerrado::art::sounds {
namespace {

// One sample of 1 strikes all the modes at once, so the result is nothing but their own dying
// ring, normalized by resonate.
Wave ring_out(const std::vector<Mode>& modes) {
  Wave tick;
  tick.samples = {1};
  return tick.resonate(modes);
}

// Two separators in a row give an empty part, which perform plays as a silent beat.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream{std::string{text}};
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

}  // namespace

// Twelve semitones double the frequency: 69 gives 440 Hz, 57 gives 220.
double frequency_of(double note) {
  return 440 * std::exp2((note - 69) / 12);
}

double note(std::string_view name) {
  // The position in this string is the semitone within the octave, the blanks standing where the
  // black keys lie. "Bb3" is 12 * 4 + 11 - 1 = 58.
  const auto letter = static_cast<int>(std::string_view{"C D EF G A B"}.find(name.front()));
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  return 12 * (name.back() - '0' + 1) + letter + accidental;
}

Wave piano(double note, double ring) {
  const double pitch = frequency_of(note);
  const double stiffness = 0.0004 * pitch / 260;  // it stretches the overtones, but not the note itself
  std::vector<Mode> modes;
  for (int n = 1; n <= 14; ++n) {
    // Dividing by 1 + stiffness leaves the first partial exactly at `pitch`. At 260 Hz the tenth
    // lies about 2% above ten times the pitch.
    const double partial = pitch * n * std::sqrt((1 + stiffness * n * n) / (1 + stiffness));
    // The sine nearly silences the eighth partial, and the last factor halves whatever lies at
    // 3200 Hz.
    const double gain = std::abs(std::sin(n * pi / 8.3)) / (n * (1 + std::pow(partial / 3200, 2)));
    // Two strings, a hair apart: one speaks and fades, the other sings on.
    modes.push_back({partial * 1.0004, ring / 3 / std::sqrt(n), gain});
    modes.push_back({partial * 0.9996, ring * 1.3 / std::sqrt(n), gain * 0.55});
  }
  return ring_out(modes).fade(0.002, 0).add(wood(140, 0.45, 0.12), 0, 0.13).normalize();
}

Wave music_box(double note) {
  const double pitch = frequency_of(note);
  return ring_out({{pitch, 2.2}, {pitch * 1.003, 1.4, 0.4}, {pitch * 2, 0.7, 0.12}, {pitch * 6.27, 0.35, 0.3}})
      .add(click(3000), 0, 0.06);
}

Wave bell(double note, double ring) {
  std::vector<Mode> modes;
  for (const double ratio : {0.5, 1.0, 1.19, 1.5, 2.0, 2.51, 2.67, 3.01, 4.1, 5.43, 6.8}) {
    const double gain = between(0.5, 1) / std::sqrt(ratio);
    modes.push_back({frequency_of(note) * ratio, ring / std::sqrt(2 * ratio), gain});
    // A twin up to 2 Hz higher beats against its partner, which gives the slow throb.
    modes.push_back({frequency_of(note) * ratio + between(0.6, 2), ring / std::sqrt(2 * ratio), gain / 2});
  }
  return ring_out(modes).add(metal(frequency_of(note) * 3, 0.15), 0, 0.3).normalize();
}

Wave strings(double note, double seconds, double glide) {
  Wave section = noise(seconds).gain(0.1);
  for (const double detune : {-0.09, 0.0, 0.08}) {
    const Contour vibrato = swing(-0.1, 0.1, between(4.5, 6.2));
    // Offsets are summed in semitones before they become hertz, so a glide of 2 is one semitone up
    // at half time.
    section.add(saw(seconds,
                    [&](double time) { return frequency_of(note + detune + vibrato(time) + glide * time / seconds); }));
  }
  // Filters work in place, hence the copies. These two resonances stay put whatever the note,
  // while the low pass below follows it.
  Wave body = Wave{section}.band_pass(450, 2).add(Wave{section}.band_pass(2600, 2));
  return section.low_pass(frequency_of(note) * 3).add(body).low_pass(5000).normalize();
}

Wave choir(double note, double seconds) {
  Wave voices;
  for (const double detune : {-0.1, 0.1}) {
    voices.add(cry({seconds, frequency_of(note + detune), vowels::oo, vowels::oh, 0, note > 60 ? 0.85 : 1}));
  }
  return voices.fade(seconds * 0.4, 0).normalize();
}

Wave brass(double note, double seconds) {
  Wave section;
  for (const double interval : {-0.1, 0.1, 7.02, 12.05}) section.add(saw(seconds, frequency_of(note + interval)));
  // Contour points must ascend in time, so this one needs a note of at least 0.18 seconds.
  return section.drive(2)
      .low_pass({{0, 200}, {0.09, 2200}, {seconds * 0.5, 600}, {seconds, 150}}, 1.5)
      .fade(0.02, seconds * 0.7)
      .normalize();
}

Wave bass(double note, double seconds) {
  return saw(seconds, frequency_of(note - 0.07))
      .add(saw(seconds, frequency_of(note + 12.07)), 0, 0.6)
      .low_pass([](double time) { return 220 + 1500 * std::exp(-time * 18); }, 1.8)
      .drive(2)
      .fade(0.004, 0.05);
}

/// The skin's slap and the shell's knock carry it on small speakers; the boom beneath is felt more than heard.
Wave drum(double pitch) {
  return thud(pitch, 0.35)
      .add(thud(pitch * 2.6, 0.16), 0, 0.6)
      .add(wood(pitch * 1.6, 0.5, 0.4), 0, 0.7)
      .add(burst(about(1500), 0.05), 0, 0.5)
      .drive(1.6);
}

Wave bowed_metal(double pitch, double seconds) {
  std::vector<Mode> modes;
  for (const double ratio : {1.0, 1.02, 1.47, 2.09, 2.56, 3.38, 4.61})
    modes.push_back({pitch * about(ratio, 0.015), 2.5, 1 / ratio});
  // The swell rises and falls once over `seconds`, but the modes ring on for 2.5 seconds more.
  return noise(seconds).gain(swing(0, 1, 1 / seconds)).resonate(modes).speed(wander(0.985, 1.015, 0.8));
}

Wave boom() {
  return thud(42, 2.4)
      .add(noise(2).low_pass({{0, 2500}, {0.25, 350}, {2, 80}}).decay(2).normalize(), 0, 0.8)
      .add(drum(70), 0, 0.6)
      .drive(2);
}

Wave riser(double seconds) {
  Wave ringing = metal(310, seconds * 2.5).add(metal(437, seconds * 2.5)).add(burst(3000, seconds * 2, 0.4), 0, 0.7);
  // Everything is shaped backwards: the long fade at the end becomes the slow start, and the short
  // one at the front softens the break.
  return ringing.resize(seconds).fade(0.02, seconds / 3).reverse().normalize();
}

Wave perform(std::string_view tune, double beat, const Instrument& instrument, double looseness) {
  const std::vector<std::string> words = split(tune, ' ');
  Wave performance;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "." || words[i] == "-") continue;
    // A word's index is its beat. In "D5 . F5" the D5 lasts two beats and F5 starts at 2 * beat.
    std::size_t beats = 1;
    while (i + beats < words.size() && words[i + beats] == ".") ++beats;
    for (const std::string& name : split(words[i], '+')) {
      const double at = static_cast<double>(i) * beat + between(0, looseness);
      const double gain = about(0.85, 0.15);
      performance.add(instrument(note(name), static_cast<double>(beats) * beat), at, gain);
    }
  }
  return performance.normalize();
}

}  // namespace encerrado::art::sounds
