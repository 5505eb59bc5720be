#pragma once

#include <string>

#include "game/player/elemento.h"

namespace encerrado {

class ActivatableRing;
class Animator;
class CamaraFinal;
class KnifeManager;

/// The way out of the house. Once it has counted as many undone locks as the run asks for, it can be used, and its
/// use ends the run: by fire, in the bonus scene, in the arena or through the escape cinematic, whichever comes first.
class PuertaFinal : public Elemento {
public:
  static inline Ref<PuertaFinal> puertaFinal;

  /// The locks add themselves here.
  int trabas_desbloqueadas = 0;
  /// Opened by the escape; it cannot be used again.
  bool abierta = false;
  /// Found in the scene when it is created.
  Ref<CamaraFinal> camara_final;
  /// Swings it; "Abrir" opens it.
  Ref<Animator> animator;
  /// The barriers that hang on it, which go with it as it opens.
  Ref<Object> traba_con_electricidad;
  Ref<Object> candado_rojo;
  /// He, in the doorway, as the player runs.
  Ref<Object> psicopataFinal;
  Ref<KnifeManager> knifeManager;
  /// Shown instead of the escape when the knife was taken.
  Ref<Object> finalArena;
  Ref<ActivatableRing> activatableRing;
  /// Loaded when the knife was taken and the ring put on.
  std::string secretSceneName;
  Ref<Object> fire_end;

  /// What the run's difficulty and extra locks ask for: Extrema and Ghost 5, Dificil 5, Normal 4 and Facil 3, each
  /// with one more for the extra locks; -1 without a run.
  static int trabas_a_desbloquear();

  /// The escape: the arena if the knife was taken, otherwise the door opens and the cinematic follows.
  void abrir();
  void StartFireEnding();
  void AchivkaFinal() const;
  void AchivkaExtrema() const;
  /// Whether the petrol was poured on every place for it; false without places to pour it on.
  static bool AreAllGasolinePlacesUsed();
  /// Called five seconds after the door opens.
  void preparar_puerta() {}

  void accion_general() override;
  void on_create() override;
  void on_frame() override { offer(trabas_desbloqueadas == trabas_a_desbloquear()); }
};

/// How the run ends on the way out, by the door or by fire: the player stands still with the controls gone, the chase
/// music stops and the music fades.
void end_the_run();

/// What the final door and its twin do as they open, after their own swing: `attached` go with the door, the hands are
/// emptied, the final camera takes over, he is shown, the door is heard, and the run ends.
void escape_through(Object& door, const Ref<CamaraFinal>& camera, const Refs<Object>& attached, const Ref<Object>& him);

}  // namespace encerrado
