/*
 * Mixes the chase music by moving the volume of its sources a little each frame towards a target.
 * Other code only sets `activada` and `usarNuevoSonido`; the frame method turns them into levels
 * and tells the ambience when a chase begins or ends.
 */
#include "game/psychopath/agitacion.h"

#include "engine/audio/audio_source.h"
#include "game/audio/ambient_sound_manager.h"
#include "game/psychopath/psicopata.h"

namespace encerrado {
namespace {

/// In twice as fast as out.
void fade(AudioSource& source, float target) {
  // Covers a share of the remaining gap: at 60 frames a second, a twentieth per frame going in and
  // a fortieth going out.
  source.volume = lerp(source.volume, target, (target > 0 ? 3 : 1.5F) * clock::delta());
}

}  // namespace

void Agitacion::on_create() {
  psicopata = find<Psicopata>();
  soundManager = AmbientSoundManager::Instance ? AmbientSoundManager::Instance : find<AmbientSoundManager>();
  if (!soundManager) log::error("AmbientSoundManager не найден на сцене! Пожалуйста, добавьте его.");
  fuentes = object().get_all<AudioSource>();
  // The volume set on each layer is kept as its full level, and the layer is muted. Both lists
  // have the same order, on which the frame loop relies.
  for (const Ref<AudioSource>& layer : fuentes) volumenesIniciales.push_back(std::exchange(layer->volume, 0.0F));
  if (nuevoAudioSourcePersecucion) nuevoAudioSourcePersecucion->volume = 0;
}

void Agitacion::on_frame() {
  if (psicopata && psicopata->desmayado) activada = false;
  tell_ambience();

  const bool on = activada || timerRetraso > 0;
  // Refilled for as long as the chase lasts, so the countdown of 3 seconds begins when it ends.
  timerRetraso = activada ? retrasoApagadoNuevoSonido : std::max(0.0F, timerRetraso - clock::delta());
  const float level = on ? maximaGromkost : 0;
  for (std::size_t i = 0; i < fuentes.size(); ++i)
    fade(*fuentes[i], usarNuevoSonido ? 0 : level * volumenesIniciales[i]);
  if (const Ref<AudioSource> alternative = nuevoAudioSourcePersecucion) {
    const float target = usarNuevoSonido ? level : 0;
    if (target > 0 && !alternative->playing()) alternative->play();
    fade(*alternative, target);
  }
}

void Agitacion::tell_ambience() {
  if (std::exchange(estadoAnterior, activada) == activada || !soundManager) return;
  if (activada) {
    soundManager->StartChase();
  } else {
    soundManager->EndChase();
  }
}

}  // namespace encerrado
