// Music, stings and the piano.

#include <array>
#include <span>

#include "art/bake/sounds/kit/foley.h"
#include "art/bake/sounds/kit/instruments.h"
#include "art/bake/sounds/kit/shelf.h"
#include "art/bake/sounds/kit/throat.h"

namespace encerrado::art::sounds {
namespace {

/// All chase music is eight bars of eighth notes at one pace, so that its layers keep together. The house's chase
/// runs twice as long, its second half a fourth higher, so that a chase of half a minute hardly hears it come round.
constexpr double eighth = 0.2;
// 64 steps of 0.2 seconds are 12.8 seconds, which is four rounds of the 16-note riff. The long
// form is 25.6 seconds and eight rounds.
constexpr double chase_length = 64 * eighth;
constexpr double long_chase_length = 2 * chase_length;
/// The bass's riff is played once a bar, each time raised by so many semitones.
constexpr std::array riff_shifts{0.0, 0.0, 3.0, 1.0};
// One entry for each round, so there must be eight to fill `long_chase_length`. From the fifth on
// the riff sits 5 semitones up, as the strings do in their second half, until the last round drops
// back to 1.
constexpr std::array long_riff_shifts{0.0, 0.0, 3.0, 1.0, 5.0, 5.0, 6.0, 1.0};

// It must keep to sixteen steps, because riff() starts a new round every 16.
constexpr std::string_view chase_riff = "D2 D2 Eb2 D2 D2 G#2 D2 Eb2 D2 D2 Eb2 D2 D2 F2 E2 Eb2";

// The length of the note is ignored, so each one rings for 4 seconds over those that follow.
Wave ringing_piano(double key, double /*seconds*/) {
  return piano(key, 4);
}

// Each note is put out of tune anew, by up to 0.14 of a semitone.
Wave worn_music_box(double key, double /*seconds*/) {
  return music_box(key + between(-0.14, 0.14));
}

// Held a quarter longer than its place, so that neighbouring chords melt into each other. A chord
// of 5.5 seconds lasts 6.875, swelling for 2.2 and fading for 2.75.
Wave held_strings(double key, double seconds) {
  return strings(key, seconds * 1.25).low_pass(1800).fade(seconds * 0.4, seconds * 0.5);
}

// The note starts almost at once and fades over its last third, which leaves a gap before the next
// stab.
Wave stabbed_strings(double key, double seconds) {
  return strings(key, seconds, 0.4).decay(seconds * 3).fade(0.008, seconds / 3);
}

/// One letter a step, repeated to fill `length`: "X" is a hard hit, "x" a soft one.
Wave pattern(std::string_view steps, double step, double length, const Maker& hit) {
  // Three takes of the hit are made once and picked from at random, so repeated hits differ
  // without each being synthesised.
  const std::array hits{hit(), hit(), hit()};
  Wave all;
  // Rounded, since a quotient such as 12.8 / 0.2 may come out just under the whole number, and
  // cutting it down would lose the last step.
  for (std::size_t i = 0; i < static_cast<std::size_t>(std::lround(length / step)); ++i) {
    // The pattern starts over when it runs out. It must not be empty, as the remainder by zero is
    // undefined.
    const char letter = steps[i % steps.size()];
    if (letter != '.') all.add(dice().pick(hits), static_cast<double>(i) * step, letter == 'X' ? 1 : 0.5);
  }
  // With the peak at 1, the level of each pattern is set by its caller's gain alone.
  return all.normalize();
}

/// The riff once for each shift: four times over, the third time a little higher, unless told otherwise.
Wave riff(double step, double transposed, std::span<const double> shifts = riff_shifts) {
  Wave all;
  int round = 0;
  for (const double shift : shifts) {
    const auto played = [&](double key, double seconds) { return bass(key + shift + transposed, seconds); };
    // Rounds are placed by counting steps, not by the length of what was played, so notes that
    // ring on overlap the next round without delaying it.
    all.add(perform(chase_riff, step, played, 0), 16 * step * round++);
  }
  return all;
}

/// Toms under a rattle of snares, a clang on the off-beats, and ticking sixteenths that keep the pace above it all.
Stereo war_drums(double length, double step) {
  const auto snared = [] { return drum(118).add(burst(about(3800), 0.1, 0.6), 0, 0.4); };
  // The patterns have 16 steps, 32 half steps, 16 steps and 4 half steps, so all of them come
  // round together every 16 steps. A pattern of another length would drift against the rest.
  return Stereo{}
      .add(pattern("X..X..X.X..X..xx", step, length, [] { return drum(58); }))
      .add(pattern("..x.x..x..x.x.x...x.x..x.xx.XxXX", step / 2, length, snared), 0, 0.45, -0.45)
      .add(pattern("....X.......X..x", step, length, [] { return metal(390, 0.5).add(burst(2500, 0.15), 0, 0.7); }), 0,
           0.4, 0.35)
      .add(pattern("Xxxx", step / 2, length, [] { return click(3200).add(burst(7000, 0.03, 0.8), 0, 0.6); }), 0, 0.22,
           0.7);
}

/// Trembling strings a semitone apart, creeping upwards.
void add_shiver(Stereo& mix, double at, double seconds, double key, double gain) {
  // Two voices, the upper one on the right. Each draws its own trembling rate near 11 a second, so
  // they do not pulse in step.
  for (const double side : {-0.6, 0.6}) {
    Wave bowing = strings(key + (side > 0 ? 1 : 0), seconds, 2).gain(swing(0.35, 1, about(11)));
    // A long swell and a quick end: of 6.4 seconds, 4.48 go to the fade in and 0.64 to the fade
    // out.
    mix.add(bowing.fade(seconds * 0.7, seconds * 0.1), at, gain, side);
  }
}

/// Eight bars of stabs, a phrase answered a bar later from the other side and then climbing, over trembling strings.
Stereo string_phrase(double length, double transposed) {
  // The notes are paced by `eighth` and not by `length`, so the phrase only fits when `length` is
  // `chase_length`. `transposed` moves the stabs and the shivers alike.
  const auto stabbed = [transposed](double key, double seconds) { return stabbed_strings(key + transposed, seconds); };
  Stereo mix;
  const std::string_view stabs = "D5+Eb5 - - D5+Eb5 - - G#5+A5 . D5+Eb5 - - D5+Eb5 - - - -";
  // The 16 steps take 3.2 seconds, a quarter of 12.8, so the answer on the right begins just as
  // the call on the left is over.
  mix.add(perform(stabs, eighth, stabbed), 0, 0.8, -0.3).add(perform(stabs, eighth, stabbed), length / 4, 0.8, 0.3);
  // These 32 steps fill the second half, 6.4 seconds.
  mix.add(perform("F5+F#5 - - F5+F#5 - - B5+C6 . F5+F#5 - - F5+F#5 - - - - Eb6+E6 - Eb6+E6 - Eb6+E6 - Eb6+E6 - D6+Eb6 "
                  "- D6+Eb6 - A5+Bb5 . . .",
                  eighth, stabbed),
          length / 2, 0.8);
  add_shiver(mix, 0, length / 2, note("D4") + transposed, 0.35);
  add_shiver(mix, length / 2, length / 2, note("A4") + transposed, 0.4);
  return mix;
}

/// The phrase, then the phrase a fourth higher, as the bass goes.
Stereo chase_strings(double length) {
  const double half = length / 2;
  // The room is added after the halves are joined, so the tail of the first rings on into the
  // second.
  return Stereo{}.add(string_phrase(half, 0)).add(string_phrase(half, 5), half).in(rooms::cellar);
}

// The riff has four rounds whatever the length, so `step` has to be a sixty-fourth of `length` for
// the drums, the bass and the brass to end together.
Stereo full_chase(double length, double step, double transposed) {
  Stereo mix = war_drums(length, step);
  // The lambda runs once for each ear.
  mix.surround([&] { return riff(step, transposed).drive(3).low_pass(2400); }, 0, 0.3);
  // One brass note for every 16 steps, held for 12 and a semitone higher every other time. Taking
  // 0.5 off keeps a rounding error from adding a fifth: with a quotient of 4 the last `bar` is 3.
  for (int bar = 0; bar < length / step / 16 - 0.5; ++bar)
    mix.add(brass(note("D2") + transposed + bar % 2, step * 12), bar * 16 * step, 0.5);
  add_shiver(mix, 0, length / 2, note("G#5") + transposed, 0.22);
  add_shiver(mix, length / 2, length / 2, note("D6") + transposed, 0.22);
  return mix;
}

/// The chase of a nightmare: the same drums under a bass an octave down and ground to a growl, and over them the
/// lullaby on a music box and a choir a semitone apart, all the way through.
Stereo nightmare_chase(double length) {
  Stereo mix = war_drums(length, eighth);
  // 13 semitones down is an octave and one more, so the bass also rubs against the key of the
  // tune.
  mix.surround([] { return riff(eighth, -13).drive(5).low_pass(700); }, 0, 0.45);
  // The second music box plays backwards at half speed, an octave lower and twice as long, and
  // resize() brings it back to `length`.
  mix.add(perform(lullaby, eighth, worn_music_box), 0, 0.5, 0.4)
      .add(Wave{perform(lullaby, eighth, worn_music_box)}.reverse().speed(0.5).resize(length), 0, 0.25, -0.5);
  mix.surround([=] { return choir(note("G4"), length).add(choir(note("G#4"), length)); }, 0, 0.22);
  add_shiver(mix, length / 2, length / 2, note("C#6"), 0.18);
  return mix.in(rooms::abyss);
}

Stereo arena_music(double length) {
  const double half = length / 2;
  const double step = half / 64;
  // Rendered once and laid down twice, so the two halves pound identically. What tells them apart
  // is the choir, which sings in the first, and the horns, which enter in the second.
  const Stereo pounding = full_chase(half, step, 0);
  Stereo mix;
  for (const double at : {0.0, half}) mix.add(pounding, at).add(boom(), at, 0.6);
  // Brass an octave below the written note, with strings at its own pitch.
  const auto horns = [](double key, double seconds) {
    return brass(key - 12, seconds * 1.3).add(strings(key, seconds).fade(0.05, 0.1), 0, 0.6);
  };
  // Sixteen steps of a sixteenth of the half each, 0.84 seconds when the piece lasts 26.88.
  mix.add(perform("A4 . F4 D4 F4 . E4 C#4 Bb4 . G#4 F4 Eb4 . C#4 .", half / 16, horns), half, 0.55);
  return mix.surround([=] { return perform("D4+A4 . F4+C5 Eb4+Bb4", half / 4, choir); }, 0, 0.35).in(rooms::cellar);
}

Stereo danger_music(double length) {
  Stereo mix;
  mix.add(pattern("Xx..", eighth, length, [] { return thud(55, 0.35); }), 0, 0.8);
  // Eight steps, each an eighth of the length: 1.6 seconds in a piece of 12.8. The piano's pairs
  // are a semitone or a tritone apart.
  mix.add(perform("D2+Eb2 . D2+G#2 . D2+Eb2 . C#2+D2 .", length / 8, ringing_piano), 0, 0.7, -0.2);
  add_shiver(mix, 0, length, note("A5"), 0.16);
  return mix.in(rooms::hall);
}

// Eight chords, which the callers hold for six beats each, 48 beats in all.
constexpr std::string_view lullaby_bass = "D2+A2 A1+E2 G1+D2 A1+E2 D2+A2 Eb2+Bb2 D2+G#2 D2+A2";

Stereo menu_music(double length) {
  // The beat comes from the length, so the tune always spans the whole piece, and a new length
  // changes its tempo.
  const double beat = length / lullaby_beats;
  const auto an_octave_down = [](double key, double /*seconds*/) { return piano(key - 12, 4); };
  // The piano's speed swings by only 0.3%, a slight waver of pitch. The bowed metal enters at 60%
  // of the way, 21.6 seconds into a piece of 36.
  return Stereo{}
      .add(perform(lullaby, beat, an_octave_down, 0.05).speed(swing(0.997, 1.003, 0.5)), 0, 0.8, 0.2)
      .surround([=] { return perform(lullaby_bass, beat * 6, held_strings); }, 0, 0.4)
      .add(bowed_metal(frequency_of(note("G#4")), 7), length * 0.6, 0.08, -0.7)
      .in(rooms::hall);
}

Stereo nightmare_menu_music(double length) {
  const double beat = length / lullaby_beats;
  // The speed swings by 3% here, about half a semitone either way, which is plainly out of tune.
  Wave warped = perform(lullaby, beat, worn_music_box, 0.09).speed(swing(0.97, 1.03, 0.3));
  // At a speed of 0.707 the reversed copy sounds six semitones lower and lasts 1.41 times as long.
  // resize() cuts it to `length`, and the fades of 2 seconds soften that cut.
  return Stereo{}
      .add(warped, 0, 0.6, 0.4)
      .add(Wave{warped}.reverse().speed(0.707).resize(length).fade(2, 2), 0, 0.3, -0.6)
      .surround([=] { return perform("D3+Eb3 G#2+D3 D3+Eb3 C#3+G3", length / 4, choir); }, 0, 0.4)
      .add(pattern("X.....", beat, length, boom).low_pass(300), 0, 0.5)
      .in(rooms::abyss);
}

Stereo credits_music(double length) {
  const double beat = length / lullaby_beats;
  // The tune leans to the right and its chords to the left, like two hands.
  return Stereo{}
      .add(perform(lullaby, beat, ringing_piano, 0.03), 0, 0.7, 0.25)
      .add(perform(lullaby_chords, beat, ringing_piano, 0.03), 0, 0.5, -0.25)
      .surround([=] { return perform(lullaby_bass, beat * 6, held_strings); }, 0, 0.2)
      .in(rooms::hall);
}

Stereo intro_music() {
  Stereo mix;
  mix.surround([] { return perform("D2+A2 D2+Bb2 D2+G#2", 5.5, held_strings); }, 0, 0.5);
  mix.add(perform("A5 . F5 D5 . F5 E5 . C#5 A4 . . - - Bb5 . G5 Eb5", 0.7, ringing_piano, 0.05), 1.5, 0.45, 0.2);
  add_shiver(mix, 11, 5.5, note("D5"), 0.2);
  // Everything leads to 16.5 seconds: three chords of 5.5, the shiver from 11 and the riser from
  // 13.5 all end there, where the boom falls.
  return mix.add(riser(3), 13.5, 0.4).add(boom(), 16.5, 0.9).in(rooms::hall);
}

/// The score of the intro's tape, to its beats: the night and the lane, the boot opening, being carried to the door,
/// the house going dark.
Stereo intro_film_music() {
  // Times are seconds from the start of the piece and are tied to one another. A riser and the
  // boom after it must move together, as 47.3 + 3 gives 50.3 and 106.5 + 3.5 gives 110.
  Stereo mix;
  // Low strings under the night and the lane, darkening as the car nears the gate.
  mix.surround(
      [] { return perform("D2+A2 D2+Bb2 D2+A2 D2+G#2 D2+A2 D2+Bb2 C2+G2 D2+G#2 D2+A2 D2+Bb2", 5.5, held_strings); }, 0,
      0.45);
  mix.add(perform("A5 . F5 D5 . F5 E5 . C#5 A4", 0.8, ringing_piano, 0.05), 4, 0.35, 0.2);
  // The same phrase again from the other side, with Bb4 in place of C#5 near its end.
  mix.add(perform("A5 . F5 D5 . F5 E5 . Bb4 A4", 0.8, ringing_piano, 0.05), 28, 0.35, -0.2);
  add_shiver(mix, 36, 14, note("D5"), 0.2);
  // The boot opens.
  mix.add(riser(3), 47.3, 0.35).add(boom(), 50.3, 0.8);
  // Carried: a lullaby on a worn music box, over a low drone.
  mix.surround([] { return perform("D2+Eb2 D2+A2 D2+Eb2 D2+G#2 D2+A2 D2+Eb2 D2+A2 D2+G#2", 5.5, held_strings); }, 56,
               0.4);
  for (const double at : {72.0, 86.0}) {
    mix.add(perform("D6 A5 F5 A5 D6 A5 E5 A5 C#6 A5 E5 A5 D6", 0.45, worn_music_box, 0.04), at, 0.3, 0.3);
  }
  // Swells from 96 to 110 seconds, and so ends on the boom of the door.
  add_shiver(mix, 96, 14, note("A4"), 0.3);
  // The door; then the house waits, and the last notes fall away.
  mix.add(riser(3.5), 106.5, 0.4).add(boom(), 110, 0.9);
  mix.surround([] { return perform("D2+A2 D2+G#2", 6, held_strings); }, 113, 0.35);
  mix.add(perform("A4 . . F4 . . D4", 1.1, ringing_piano, 0.05), 116, 0.3, 0.1);
  return mix.in(rooms::hall);
}

void add_pieces(Shelf& shelf) {
  // The drums, strings and bass are separate pieces of one length. All three must keep it, or they
  // drift apart when looped together.
  shelf.looping_piece("chase_drums", long_chase_length,
                      [](double length) { return war_drums(length, eighth).in(rooms::house); });
  shelf.looping_piece("chase_strings", long_chase_length, chase_strings, 0.7);
  // The length is ignored, as eight shifts of 16 steps at 0.2 seconds already make 25.6 seconds.
  shelf.looping_piece(
      "chase_bass", long_chase_length,
      [](double /*length*/) { return Stereo{}.add(riff(eighth, 0, long_riff_shifts)).in(rooms::house); }, 0.6);
  // A step of 0.17 seconds rather than 0.2, so this runs faster than the other chases and cannot
  // be layered with them.
  shelf.looping_piece(
      "rage_chase", 64 * 0.17, [](double length) { return full_chase(length, length / 64, 0).in(rooms::cellar); }, 1.2);
  shelf.looping_piece("nightmare_chase", chase_length, nightmare_chase, 1.2);
  shelf.looping_piece("arena_music", 128 * 0.21, arena_music, 1.2);
  shelf.looping_piece("danger_music", chase_length, danger_music);
  shelf.looping_piece("menu_music", 36, menu_music, 0.9, 0.21);
  shelf.looping_piece("nightmare_menu_music", 28.8, nightmare_menu_music, 0.9, 1.1);
  shelf.looping_piece("credits_music", 31.2, credits_music, 0.9);
  shelf.loop(
      "music_box", 21.6,
      [](double length) { return perform(lullaby, length / lullaby_beats, worn_music_box, 0.04).in(rooms::house); },
      0.7);
  shelf.piece("intro_music", intro_music);
  shelf.piece("intro_film_music", intro_film_music);
}

/// Through a small loudspeaker, from a station that comes and goes.
Wave broadcast(Wave programme) {
  // Measured before speed() changes the programme. It starts 0.5 seconds in, so the noise outlasts
  // it by about 0.3, the time of its fade.
  const double length = programme.seconds() + 0.8;
  Wave tuning = sine(0.7, {{0, 2600}, {0.3, 500}, {0.7, 1500}}).gain(0.2).add(hiss(0.7, 2000), 0, 0.6).fade(0.02, 0.3);
  // The programme enters while the tuning whine is still dying. The filters and the room come
  // last, so that voice, whine and noise all pass through the same loudspeaker.
  return tuning.add(programme.speed(swing(0.994, 1.006, 1.3)).drive(2).gain(wander(0.55, 1, 0.8)), 0.5)
      .add(hiss(length, 2500).gain(wander(0.02, 0.14, 0.7)).add(crackle(length, 25)).fade(0, 0.3))
      .high_pass(330)
      .low_pass(3000, 1.3)
      .in(rooms::close);
}

void add_radio(Shelf& shelf) {
  const auto short_piano = [](double key, double /*seconds*/) { return piano(key, 1.4); };
  shelf.sound("radio_1", [] {
    Wave numbers =
        speech("Five. Four. Three. Two. One. Nobody is coming. Five. Four. Three.", "en", Speaker::announcer, 115);
    // The seven steps of the jingle take 2.45 seconds, and the voice comes in at 3.
    return broadcast(perform("A5 F5 D5 - A5 F5 D5", 0.35, worn_music_box).add(numbers, 3));
  });
  shelf.sound("radio_2", [=] {
    return broadcast(perform(lullaby, 0.33, short_piano).add(perform(lullaby_chords, 0.33, short_piano), 0, 0.7));
  });
  shelf.sound("radio_3", [] {
    const auto singer = [](double key, double seconds) {
      // The pitch swings 0.3 of a semitone either way, 5.5 times a second, around a note an octave
      // below the written one. Each note runs a fifth over its place, so the singing is joined up.
      return cry({seconds * 1.2, swing(frequency_of(key - 12.3), frequency_of(key - 11.7), 5.5), vowels::oh, vowels::ah,
                  0.05, 0.85});
    };
    // Sings the lullaby up to the phrase searched for, and the 1 also drops the space before it.
    // If the phrase were not there, substr() would take the whole tune. From 7 to 13 seconds the
    // speed falls to half, so the singer sinks by an octave.
    return broadcast(
        perform(lullaby.substr(0, lullaby.find("A5 . F5 D6") - 1), 0.45, singer).speed({{7, 1}, {13, 0.5}}));
  });
}

// The strings stand 0, 1, 6 and 11 semitones above the key, a harsh cluster, and each gets a
// random place between left and right.
Stereo shock(double key) {
  Stereo mix;
  for (const double interval : {0, 1, 6, 11})
    mix.add(strings(key + interval, 2.2, -0.7).decay(4).fade(0.01, 1), 0, 0.35, between(-0.8, 0.8));
  return mix.add(boom(), 0, 0.8).add(piano(note("D1"), 4).add(piano(note("Eb2"), 4)), 0, 0.4);
}

void add_stings(Shelf& shelf) {
  // Folds the right channel into the left and returns one Wave, which lets sound() take what
  // shock() makes. It works on its own copy of the mix.
  const auto placed = [](Stereo mix) { return mix.left.add(mix.right).in(rooms::hall); };
  shelf.sound("suspense_1", [=] { return placed(shock(note("D5"))); }, 1.3);
  shelf.sound("suspense_2", [] {
    return bowed_metal(620, 2.5).add(bowed_metal(233, 3), 0, 0.7).add(piano(note("C#2"), 4), 0, 0.7).in(rooms::hall);
  });
  shelf.sound("suspense_3", [=] { return riser(0.5).gain(0.6).add(placed(shock(note("G#5"))), 0.5); }, 1.3);
  // Each touch is stronger than the last: from 1 to 3 the metal rises from 2200 to 2800, the brass
  // grows from 1.5 to 2.5 seconds and from 0.3 to 0.9 in gain, and the loudness goes from 0.9 to
  // 1.3.
  for (const int touch : {1, 2, 3}) {
    shelf.sound(
        fmt::format("sting_knife_{}", touch),
        [touch] {
          return metal(1900 + 300 * touch, 1.5)
              .gain(0.3)
              .add(brass(note("C#2") + touch, 1 + 0.5 * touch), 0, 0.3 * touch)
              .add(drum(55))
              .add(breath(1.5, vowels::ah, vowels::ee), 0.1, 0.3)
              .in(rooms::hall);
        },
        0.7 + 0.2 * touch);
  }
  shelf.sound(
      "sting_knife_4",
      [=] { return placed(shock(note("D6")).add(brass(note("D2"), 4)).add(choir(note("G#3"), 4), 0, 0.5)); }, 1.6);
  shelf.piece(
      "sting_bad_ending",
      [] {
        Stereo mix = shock(note("D4"));
        mix.surround([] { return perform("D3+A3 C#3+G#3 C3+F#3", 2.6, choir); }, 0.5, 0.5);
        // The bells are 2.6 seconds apart like the choir's chords, and strike 0.3 after each chord
        // begins.
        return mix.add(repeated(3, 2.6, 0, [] { return bell(note("D3"), 6); }), 0.8, 0.55).in(rooms::hall);
      },
      1.2);
  shelf.piece("sting_escape", [] {
    Stereo mix;
    // The first chord is D minor, and the last is D major, by its F#.
    mix.surround([] { return perform("D3+A3+F4 Bb2+F3+D4 G2+D3+Bb3 D3+A3+F#4", 2.4, held_strings); }, 0, 0.6);
    return mix.add(perform("A5 . F5 D5 . F5 G5 . Bb5 D5+F#5+A5", 0.8, ringing_piano, 0.04), 0, 0.6, 0.2)
        .in(rooms::hall);
  });
  shelf.piece(
      "sting_victory",
      [] {
        Stereo mix;
        // The third brass note falls at 1.8 seconds, together with the boom and the bell.
        mix.add(perform("Bb1 C2 D2 . . .", 0.9, brass), 0, 0.7)
            .add(boom(), 1.8, 0.7)
            .add(bell(note("D4"), 6), 1.8, 0.35);
        return mix.surround([] { return perform("Bb3+F4 C4+G4 D4+F#4+A4 . . .", 0.9, held_strings); }, 0, 0.5)
            .in(rooms::hall);
      },
      1.2);
  shelf.sound(
      "puzzle_solved",
      [] { return perform("D5 F5 A5 D6+D5", 0.16, worn_music_box).add(piano(note("D3")), 0.48, 0.5).in(rooms::hall); },
      0.8);
  shelf.sound(
      "achievement", [] { return bell(note("A5"), 1.8).add(bell(note("D6"), 2.4), 0.14).in(rooms::cellar); }, 0.6);
}

void add_bells(Shelf& shelf) {
  shelf.sound("bells", [] {
    return debris(1.2, 14, [] { return bell(dice().pick(std::array{88.0, 91.3, 94.6, 97.2}), 1); }).in(rooms::house);
  });
  shelf.sound("day_bell", [] { return bell(note("D3"), 7).add(boom().low_pass(250), 0, 0.5).in(rooms::hall); }, 1.2);
  shelf.sound(
      "rune_pick_up",
      [] {
        // The stone strikes at 0.28 seconds, as the riser ends, and the music box answers at 0.3.
        return riser(0.3)
            .gain(0.3)
            .add(stone(500), 0.28, 0.4)
            .add(perform("D5+A5 Eb6 A6", 0.09, worn_music_box), 0.3)
            .add(choir(note("D4"), 1.5), 0.2, 0.35)
            .in(rooms::hall);
      },
      0.8);
  shelf.loop(
      "rune_hum", 5,
      [](double length) {
        return bed(length, [](double s) {
          // The noise only feeds the resonances, which ring for 2 to 3 seconds and so blur it into
          // a steady chord.
          return noise(s).resonate({{294, 3}, {440, 3, 0.7}, {622, 2, 0.4}, {1760, 2, 0.15}}).gain(swing(0.6, 1, 3));
        });
      },
      0.4);
}

void add_piano(Shelf& shelf) {
  // In semitone order from C, because the key goes up by one for each name. Twelve names carry it
  // over into the next octave, from piano_c5 to piano_b6.
  constexpr std::array names{"c", "cs", "d", "ds", "e", "f", "fs", "g", "gs", "a", "as", "b"};
  double key = note("C5");
  for (const int octave : {5, 6}) {
    for (const char* name : names) {
      // `own` takes the key's value before it is raised. Capturing `key` by reference would tie
      // every recipe to one changing variable.
      shelf.sound(fmt::format("piano_{}{}", name, octave), [own = key++] { return piano(own).in(rooms::house); });
    }
  }
  shelf.sound(
      "piano_wrong",
      [] { return perform("C2+C#2+F#2+C3+C#3+G3", 1, ringing_piano, 0.03).add(wood(90), 0, 0.4).in(rooms::house); },
      1.2);
}

const Chapter music{[](Cookbook& book) {
  Shelf shelf{book};
  add_pieces(shelf);
  add_radio(shelf);
  add_stings(shelf);
  add_bells(shelf);
  add_piano(shelf);
}};

}  // namespace
}  // namespace encerrado::art::sounds
