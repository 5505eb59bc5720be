#pragma once

#include "engine/core/core.h"

namespace encerrado {

class Animator;
class AudioSource;
class Jugador;
class KnifeManager;
class Psicopata;
class PuertaFinal;

/// The camera of the way out. With the knife taken it opens the arena; otherwise it shows the player carrying the
/// woman out of the door and away, in its animator's "Cinematica_1", whose events black the screen out and load the
/// exit scene.
class CamaraFinal : public Component {
public:
  Ref<Jugador> jugador;
  Ref<Psicopata> psicopata;
  /// Disabled until the cinematic.
  Ref<Animator> animator;
  Ref<PuertaFinal> puertaFinal;
  Ref<AudioSource> fuente;
  Ref<KnifeManager> knifeManager;
  Ref<Object> final_arena;

  /// The arena if the knife was taken (but not on Ghost), otherwise the cinematic a second later.
  void Final();
  void FinalArena();
  /// The cinematic, from the world's origin. The player's hands go with this camera, so that what they carry is seen.
  void Abrir();

  // Called from the cinematic.
  void activar_pantalla_negra();
  void cambiar_de_escena();

  void on_create() override;
};

}  // namespace encerrado
