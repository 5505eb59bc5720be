#pragma once

#include <string_view>

#include "engine/audio/audio.h"

// What the scenes use to be heard. The names of the sounds are listed in docs/sounds.md.
namespace encerrado {
class Agitacion;
class Musica;
class Sonidos;
class Voz;
}  // namespace encerrado

namespace encerrado::scenes {

/// The `Sonidos` bank, filled, on a new object.
Sonidos& add_sound_bank();

/// A loop that is heard alike everywhere for as long as `object` is active.
AudioSource& add_music(Object& object, std::string_view sound, float volume);
/// A source for what is played from `object`'s place, and is heard up to `reach` metres away.
AudioSource& add_speaker(Object& object, float volume = 1, float reach = 40);
/// A loop that comes from `object` for as long as it is active.
AudioSource& add_emitter(Object& object, std::string_view sound, float volume, float reach = 12);

/// All that the house needs besides its emitters: the bank, walls that muffle, the compressor, and the drone that a
/// chase silences and an ending fades. Call it before building the psychopath, who looks for the ambience's manager.
Musica& add_house_sound();
/// A box in which sounds ring, and `sound` loops, while the player is inside.
Object& add_reverb_box(Object& parent, const Bounds& box, Reverb preset, std::string_view sound, float volume);

/// The chase music with its layers and its rage track, on a new object.
Agitacion& add_chase_music();

/// The psychopath's lines of a mood, such as "patrol", in the player's language.
Sounds lines_in_players_language(std::string_view mood);
void give_lines(Voz& voice);

}  // namespace encerrado::scenes
