/*
 * Builds the sound objects that scenes are put together from: loops, positional speakers, reverb
 * boxes, chase music and spoken lines. add_music makes a source that bypasses reverb and
 * add_speaker one placed in space; make_endless turns a source into a loop that starts when
 * enabled. Callers get a reference back and may change the source afterwards, as the reverb box
 * and the chase do to hold back the start.
 */
#include "scenes/audio/sound_kit.h"

#include "engine/physics/physics.h"
#include "game/audio/ambient_sound_manager.h"
#include "game/audio/audio_mixer_optimizer.h"
#include "game/audio/musica.h"
#include "game/audio/sound_zones.h"
#include "game/layers.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/voz.h"
#include "game/tags.h"
#include "game/text/manager_idioma.h"

namespace encerrado::scenes {
namespace {

void make_endless(AudioSource& source, std::string_view sound) {
  source.clip = load_sound(sound);
  source.loop = true;
  source.play_on_enable = true;
}

Sounds lines(std::string_view language, std::string_view mood) {
  return load_sounds(fmt::format("voice_{}_{}", language, mood));
}

}  // namespace

AudioSource& add_music(Object& object, std::string_view sound, float volume) {
  auto& source = object.add<AudioSource>();
  source.volume = volume;
  source.bypass_reverb = true;
  make_endless(source, sound);
  return source;
}

AudioSource& add_speaker(Object& object, float volume, float reach) {
  auto& source = object.add<AudioSource>();
  source.positional = true;
  source.volume = volume;
  // A twelfth of the reach, but at least 1: a reach of 24 gives 2, and a reach of 6 gives 1 rather
  // than 0.5.
  source.min_distance = std::max(reach / 12, 1.0F);
  source.max_distance = reach;
  return source;
}

AudioSource& add_emitter(Object& object, std::string_view sound, float volume, float reach) {
  AudioSource& source = add_speaker(object, volume, reach);
  make_endless(source, sound);
  return source;
}

Musica& add_house_sound() {
  add_sound_bank();
  listener::set_muffling_layers({layer::Estatico, layer::PisoAgente, layer::Techo, layer::ElementoConColision});

  auto& optimizer = Object::create("Mezclador").add<AudioMixerOptimizer>();
  optimizer.masterMixer = std::make_shared<AudioMixer>();
  optimizer.masterGroup = optimizer.masterMixer->master();
  optimizer.threshold = -6;

  Object& drone = Object::create("Musica").set_tag(tag::AmbientSound);
  auto& music = drone.add<Musica>();
  music.fuente = add_music(drone, "house_drone", 0.35F);
  Object::create("Ambiente").add<AmbientSoundManager>();
  return music;
}

Object& add_reverb_box(Object& parent, const Bounds& box, Reverb preset, std::string_view sound, float volume) {
  Object& zone = parent.add_child("Eco", box.centre()).set_layer(layer::Zona);
  zone.add<BoxCollider>();
  // add_music has just switched this on, so it can only be switched off afterwards; the loop then
  // waits to be played.
  add_music(zone, sound, volume).play_on_enable = false;
  auto& reverb = zone.add<ReverbZone>();
  reverb.preset = preset;
  // Half the box's diagonal, so that the sphere takes in the corners: a box of 6 x 3 x 2 gives 7 /
  // 2 = 3.5, and 5.5 for the maximum.
  reverb.min_distance = length(box.size()) / 2;
  reverb.max_distance = reverb.min_distance + 2;
  zone.add<SimpleBoxReverb>().boxSize = box.size();
  return zone;
}

Agitacion& add_chase_music() {
  Object& layers = Object::create("Agitacion");
  add_music(layers, "chase_drums", 0.6F);
  add_music(layers, "chase_strings", 0.5F);
  add_music(layers, "chase_bass", 0.5F);
  // Sits on a child of its own, apart from the three layers, and starts at volume 0 without
  // playing.
  AudioSource& rage = add_music(layers.add_child("Furia"), "rage_chase", 0);
  rage.play_on_enable = false;

  auto& music = layers.add<Agitacion>();
  music.maximaGromkost = 0.8F;
  music.nuevoAudioSourcePersecucion = rage;
  return music;
}

// The language is settled at the call: a later switch leaves the lines already handed out as they
// are.
Sounds lines_in_players_language(std::string_view mood) {
  return lines(language_is_second() ? "ru" : "en", mood);
}

void give_lines(Voz& voice) {
  // English goes to the first field and Russian to the second: estadoPatrulla gets
  // voice_en_patrol, and estadoPatrulla_En gets voice_ru_patrol.
  const auto give = [](Sounds& english, Sounds& russian, std::string_view mood) {
    english = lines("en", mood);
    russian = lines("ru", mood);
  };
  give(voice.estadoPatrulla, voice.estadoPatrulla_En, "patrol");
  give(voice.estadoAlerta, voice.estadoAlerta_En, "alert");
  give(voice.estadoPersecucion, voice.estadoPersecucion_En, "chase");
  give(voice.estadoPatrullaYAlerta, voice.estadoPatrullaYAlerta_En, "patrol_alert");
  give(voice.estadoPatrullaYPersecucion, voice.estadoPatrullaYPersecucion_En, "patrol_chase");
  give(voice.estadoAlertaVariacion, voice.estadoAlertaVariacion_En, "variation");
  // Unlike the fields above, this one holds a single language, the one in use at the time of the
  // call.
  voice.nosVieronEnElArmario = lines_in_players_language("found");
}

}  // namespace encerrado::scenes
