// The air of each place.

#include "art/bake/sounds/kit/foley.h"
#include "art/bake/sounds/kit/instruments.h"
#include "art/bake/sounds/kit/shelf.h"
#include "art/bake/sounds/kit/throat.h"

namespace encerrado::art::sounds {
namespace {

// One force contour opens the low-pass, bends the howls and sets the final loudness, so the wind
// gets brighter, higher and louder together. At a force of 1 the cutoff is 180 + 700 = 880; at
// 0.15 it is 285.
Wave gusts(double seconds) {
  const Contour force = wander(0.15, 1, 0.33);
  // Normalized here so that the 0.5 and 0.2 below weigh the howls against air that is normalized
  // too.
  const auto howl = [&](double pitch) {
    return noise(seconds).band_pass([&](double time) { return pitch * (0.7 + 0.6 * force(time)); }, 22).normalize();
  };
  return noise(seconds)
      .low_pass([&](double time) { return 180 + 700 * force(time); })
      .normalize()
      .add(howl(about(420)), 0, 0.5)
      .add(howl(about(690)), 0, 0.2)
      .gain(force);
}

/// Two strings of one deep note, slowly beating against each other.
Wave drone(double seconds, double note, double brightness) {
  // The two strings stand 0.09 of a note apart, and that gap is what makes the beating.
  return saw(seconds, frequency_of(note - 0.04))
      .add(saw(seconds, frequency_of(note + 0.05)))
      .low_pass(wander(brightness / 2, brightness, 0.2), 1.5)
      .gain(wander(0.55, 1, 0.15))
      .normalize();
}

/// Spreads `count` sounds over a loop, each from some other side.
void strew(Stereo& mix, double length, int count, double gain, const Maker& make) {
  // The loop is cut into `count` equal slots, and a sound starts within the first 70% of its own
  // slot, so starts can't bunch up. With length 40 and count 3, they fall in 0 to 9.3, 13.3 to
  // 22.7 and 26.7 to 36. Nothing here trims a long sound that begins late.
  for (int i = 0; i < count; ++i) {
    const double at = (i + between(0, 0.7)) * length / count;
    const double pan = between(-0.9, 0.9);
    mix.add(make(), at, gain, pan);
  }
}

// `bed` chooses the seconds it hands to `make`, so a layer must build itself from its own argument
// and not from the loop's length.
void lay(Stereo& mix, double length, double gain, const std::function<Wave(double)>& make) {
  mix.surround([&] { return bed(length, make); }, 0, gain);
}

/// Nothing in it may sound like a step or a door, for the player lives by those.
Stereo house_drone(double length) {
  Stereo mix;
  lay(mix, length, 0.55, [](double s) { return drone(s, note("D2"), 260).add(drone(s, note("A2"), 300), 0, 0.35); });
  lay(mix, length, 0.45, [](double s) { return gusts(s).low_pass(600); });
  // Against a drone on D, Eb is a semitone sour and G# a tritone, while D5 agrees with it.
  strew(mix, length, 3, 0.09,
        [] { return bowed_metal(frequency_of(note(dice().pick(std::array{"Eb5", "G#4", "D5"}))), 6); });
  // Fades of 4 and 4 take up all 8 seconds, so the strings have no attack that could pass for a
  // knock.
  strew(mix, length, 2, 0.1, [] { return strings(note("Eb3"), 8, -1).low_pass(700).fade(4, 4); });
  return mix.in(rooms::hall);
}

Stereo cellar_drone(double length) {
  Stereo mix;
  lay(mix, length, 0.7, [](double s) { return drone(s, note("Bb1"), 200).add(rumble(s, 130), 0, 0.8); });
  strew(mix, length, 7, 0.1, [] { return bubble(between(700, 1500)); });
  strew(mix, length, 2, 0.16, [] { return squeal(2.5, wander(35, 80, 1), 120).low_pass(700); });
  return mix.in(rooms::abyss);
}

Stereo yard_night(double length) {
  // The pitch is drawn once and copied into the chirp, so one cricket keeps its voice through all
  // nine.
  const auto cricket = [] {
    const double pitch = between(4100, 4900);
    return repeated(9, 0.42, 0.04, [=] { return sine(0.11, pitch).gain(swing(0, 1, 36)).fade(0.01, 0.03); });
  };
  const auto hoot = [] {
    return sine(0.35, {{0, 370}, {0.1, 400}, {0.35, 345}})
        .add(breath(0.35, vowels::oo, vowels::oo), 0, 0.15)
        .fade(0.08, 0.2);
  };
  Stereo mix;
  lay(mix, length, 0.8, [](double s) { return gusts(s).add(hiss(s, 3500).gain(wander(0, 1, 0.4)), 0, 0.06); });
  strew(mix, length, 8, 0.03, cricket);
  // The hoots bring their own hall because the yard's mix is returned without a room.
  strew(mix, length, 1, 0.1, [&] { return repeated(3, 0.55, 0.3, hoot).in(rooms::hall); });
  return mix;
}

Stereo rage_ambience(double length) {
  Stereo mix;
  lay(mix, length, 0.5, [](double s) {
    return drone(s, note("D2"), 520).add(drone(s, note("G#2"), 600), 0, 0.7).drive(2.5).gain(swing(0.5, 1, 2.5));
  });
  // Beats start 1.6 apart, so the loop's length must be a multiple of 1.6 for the pulse to run on
  // across the seam. The 25.6 given below holds 16 beats, the last at 24.
  for (int beat = 0; beat < length / 1.6; ++beat) mix.add(thud(46, 0.6).add(thud(56, 0.4), 0.3, 0.7), beat * 1.6, 0.45);
  strew(mix, length, 3, 0.16, [] { return strings(between(80, 88), 6, -3).fade(3, 3); });
  strew(mix, length, 2, 0.2, [] { return riser(3); });
  return mix.in(rooms::hall);
}

Stereo nightmare_ambience(double length) {
  Stereo mix;
  lay(mix, length, 0.5, [](double s) { return drone(s, note("C#2"), 340).add(drone(s, note("D2"), 300)); });
  strew(mix, length, 5, 0.24, [] { return choir(note(dice().pick(std::array{"D4", "Eb4", "G#3", "A4"})), 7); });
  strew(mix, length, 6, 0.12, [] { return music_box(between(74, 90)).reverse(); });
  strew(mix, length, 2, 0.1, [] {
    return cry({3, {{0, 520}, {1, 610}, {3, 330}}, vowels::ah, vowels::oo, 0.5, 0.85}).fade(1.5, 0).low_pass(1400);
  });
  return mix.in(rooms::abyss);
}

Stereo side_ambience(double length) {
  Stereo mix;
  lay(mix, length, 0.3, [](double s) { return drone(s, note("D2"), 240).add(gusts(s).low_pass(500), 0, 0.7); });
  const auto soft_piano = [](double key, double /*seconds*/) { return piano(key, 5).low_pass(1300); };
  // The tune has 16 steps, hence length / 16. At 28 seconds a step lasts 1.75, so the last chord
  // falls at 21 and its 5 seconds of piano end inside the loop.
  mix.add(perform("D3+A4 - F4 - Bb2+D4 - - F4 A2+E4 - C#4 - D3+A3 - - -", length / 16, soft_piano, 0.08), 0, 0.6, -0.2);
  return mix.in(rooms::abyss);
}

const Chapter ambience{[](Cookbook& book) {
  Shelf shelf{book};
  shelf.looping_piece("house_drone", 40, house_drone, 0.6);
  shelf.looping_piece("cellar_drone", 20, cellar_drone, 0.6);
  shelf.looping_piece("yard_night", 20, yard_night, 0.5);
  shelf.looping_piece("rage_ambience", 25.6, rage_ambience, 0.8);
  shelf.looping_piece("nightmare_ambience", 28, nightmare_ambience, 0.7);
  shelf.looping_piece("side_ambience", 28, side_ambience, 0.6);
  shelf.loop("wind", 16, [](double length) { return bed(length, gusts); }, 0.7);
  shelf.loop(
      "rain", 7,
      [](double length) {
        return bed(length, [](double s) {
          return crackle(s, 2500)
              .band_pass(wander(1800, 5000, 90), 1.2)
              .normalize()
              .add(hiss(s, 2200), 0, 0.25)
              .add(rumble(s, 300), 0, 0.2);
        });
      },
      0.5);
  shelf.sound(
      "thunder",
      [] {
        // The cutoff drops to 320 within 0.8 seconds and then sinks slowly to 90, which turns the
        // crack into a far roll. The crunch joins after `drive`, so this distortion doesn't touch
        // it.
        Wave roll = noise(6)
                        .low_pass({{0, 1500}, {0.8, 320}, {6, 90}})
                        .gain(wander(0.15, 1, 6))
                        .decay(11)
                        .fade(0.05, 3)
                        .drive(2);
        return roll.add(crunch(0.7, 1300, 1500), 0, 0.5).in(rooms::hall);
      },
      1.4);
}};

}  // namespace
}  // namespace encerrado::art::sounds
