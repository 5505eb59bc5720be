/*
 * Plays the clip an animation event asks for, either at a fixed place or from a source on this
 * object, adding sources when sounds overlap.
 */
#include "game/audio/eventos_audio.h"

namespace encerrado {

void EventosAudio::on_create() {
  if (!fuente) fuente = get<AudioSource>();
}

void EventosAudio::reproducir_audio(int index) {
  // A negative index becomes a huge one, which at() rejects by throwing.
  const auto entry = static_cast<std::size_t>(index);
  const Sound& clip = audios.at(entry);
  const float volume = volumenes.at(entry);
  if (tipo == Tipo::Instantaneo) return play_clip_at_point(clip, posiciones.at(entry)->position(), volume);
  AudioSource& source = free_source();
  source.volume = volume;
  source.play(clip);
}

AudioSource& EventosAudio::free_source() {
  // Only the main source is reused; added ones stay until limpiar_fuentes removes them.
  if (!fuente->playing()) return *fuente;
  auto& added = object().add<AudioSource>();
  static_cast<SoundSettings&>(added) = *fuente;  // so that it sounds from the same place
  fuentesLista.emplace_back(added);
  return added;
}

void EventosAudio::limpiar_fuentes() {
  std::erase_if(fuentesLista, [](const Ref<AudioSource>& source) {
    if (source && source->playing()) return false;
    if (source) source->destroy();
    return true;
  });
}

}  // namespace encerrado
