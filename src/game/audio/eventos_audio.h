#pragma once

#include "engine/audio/audio.h"

namespace encerrado {

/// Plays clips for animation events, whose argument is an index into the three lists.
class EventosAudio : public Component {
public:
  enum class Tipo { DesdeElComponente, Instantaneo };

  Tipo tipo = Tipo::DesdeElComponente;
  Ref<AudioSource> fuente;  ///< if empty, the one on this object
  Sounds audios;
  Refs<Object> posiciones;  ///< for `Instantaneo` only
  std::vector<float> volumenes;

  void on_create() override;

  void reproducir_audio(int index);
  /// Removes the sources that were added for overlapping events and have finished.
  void limpiar_fuentes();

private:
  AudioSource& free_source();

  Refs<AudioSource> fuentesLista;
};

}  // namespace encerrado
