/*
 * Plays the pause buttons' clicks on the camera's audio source; `play` stays silent until
 * `take_source` has found one and `Sonidos` exists.
 */
#include "game/settings/pause_click.h"

#include "engine/audio/audio.h"
#include "engine/core/core.h"
#include "game/audio/sonidos.h"
#include "game/player/camara.h"

namespace encerrado {

void PauseClick::take_source() {
  if (const Ref<Camara> camera = find<Camara>()) fuente = camera->get<AudioSource>();
}

void PauseClick::play(Kind kind) const {
  if (!fuente || !Sonidos::sonidos) return;
  fuente->loop = false;
  fuente->volume = 0.5F;
  fuente->play(kind == Kind::forward ? Sonidos::sonidos->seleccionar : Sonidos::sonidos->seleccionar_2);
}

}  // namespace encerrado
