#pragma once

#include <string_view>

#include "art/bake/sounds/kit/wave.h"

// Each note peaks at about 1. Notes are counted in semitones, with middle C at 60, and may lie between two keys.
namespace encerrado::art::sounds {

double frequency_of(double note);
/// "D5", "F#4" or "Bb3".
double note(std::string_view name);

Wave piano(double note, double ring = 3);
Wave music_box(double note);
Wave bell(double note, double ring);
/// Three bowed strings, which may slide by `glide` semitones.
Wave strings(double note, double seconds, double glide = 0);
Wave choir(double note, double seconds);
/// A deep snarl that opens at once and slowly closes.
Wave brass(double note, double seconds);
Wave bass(double note, double seconds);
Wave drum(double pitch);
/// A sheet of metal under a bow.
Wave bowed_metal(double pitch, double seconds);
/// A blow that shakes the room.
Wave boom();
/// Swells out of nothing, and breaks off.
Wave riser(double seconds);

using Instrument = std::function<Wave(double note, double seconds)>;

/// Plays a tune such as "D5 . F5 - A4+D5": a word a beat, where "." holds the note before it, "-" rests and "+" joins
/// the notes of a chord. `looseness` is by how many seconds a note may be late.
Wave perform(std::string_view tune, double beat, const Instrument& instrument, double looseness = 0.01);

/// The lullaby that haunts the house, in three-four time, and what the left hand plays to it.
inline constexpr std::string_view lullaby =
    "A5 . F5 D5 . F5 E5 . C#5 A4 . . Bb5 . G5 D5 . G5 F5 . E5 D5 . . "
    "A5 . F5 D6 . A5 Bb5 . G5 Eb5 . . D5 F5 A5 G#5 . E5 F5 . C#5 D5 . .";
inline constexpr std::string_view lullaby_chords =
    "D3 A3 F4 D3 A3 F4 A2 G3 E4 A2 E3 C#4 G2 D3 Bb3 G2 D3 Bb3 A2 E3 G3 D3 A3 F4 "
    "D3 A3 F4 F3 A3 D4 G2 D3 Bb3 Eb3 Bb3 G4 D3 A3 F4 E3 B3 D4 A2 G3 E4 D3 A3 D4";
inline constexpr int lullaby_beats = 48;

}  // namespace encerrado::art::sounds
