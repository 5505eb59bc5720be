#pragma once

#include "engine/core/core.h"

namespace encerrado {

class AmbientSoundManager;
class AudioSource;
class Psicopata;

/// The chase music. Every audio source on its object is one of its layers.
class Agitacion : public Component {
public:
  /// The music is wanted.
  bool activada = false;
  float maximaGromkost = 1;
  /// Plays `nuevoAudioSourcePersecucion` in place of the layers.
  bool usarNuevoSonido = false;
  Ref<AudioSource> nuevoAudioSourcePersecucion;
  /// Seconds that the music goes on after a chase.
  float retrasoApagadoNuevoSonido = 3;

  void ActivarPersecucion(bool chasing) { activada = chasing; }
  void ActivarNuevoSonido(bool use) { usarNuevoSonido = use; }
  void Deactivation() { activada = false; }

  void on_create() override;
  void on_frame() override;

private:
  void tell_ambience();

  Refs<AudioSource> fuentes;
  std::vector<float> volumenesIniciales;
  bool estadoAnterior = false;
  float timerRetraso = 0;
  Ref<Psicopata> psicopata;
  Ref<AmbientSoundManager> soundManager;
};

}  // namespace encerrado
