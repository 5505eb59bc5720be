#pragma once

#include <optional>

#include "engine/core/core.h"

// The psychopath's three states. `Psicopata::activar_estado` enables one at a time, which starts its sequence.
namespace encerrado {

class DragRigidbody;
class Psicopata;
class VistaPsicopata;

/// Walks to a waypoint, or to where somebody has hidden for too long.
class EstadoPatrulla : public Component {
public:
  Refs<Object> puntos_de_camino;
  Ref<VistaPsicopata> vista;

  /// The player is in a hiding place's zone.
  bool playerInTrigger = false;
  /// He stands at a hiding place, and makes no footsteps.
  bool isAtCustomTarget = false;
  /// He has found the player at a hiding place, and the chase is not over.
  bool isChasing = false;

  void SetCustomTarget(Vec3 point);
  /// Where the next waypoints come from.
  void SetRutaDelTrigger(Refs<Object> route);
  void ResetRuta();
  /// Stops him, and patrols again after 4 s unless he has something better to do.
  void TemporarilyStopPatrol();
  Sequence ReturnToPatrolAfterChase();
  void OnPlayerDeath();
  void OnPlayerResurrect();

  void on_create() override;
  void on_enable() override;
  void on_disable() override { patrullar.stop(); }

private:
  void start_patrol();
  Sequence patrol();
  void actualizar_destino();
  std::optional<Vec3> draw_waypoint(const Refs<Object>& route) const;
  void HandleCustomTargetReached();
  Sequence RestartPatrolAfterDelay(float delay);

  Ref<Psicopata> psicopata;
  Task patrullar;
  Refs<Object> puntosDeCaminoEnTrigger;
  bool usarRutaDelTrigger = false;
  std::optional<Vec3> customTarget;
  bool playerDead = false;
};

struct AlertaAnimationVariation {
  std::string animationName;
  float stateDuration = 0;
};

/// Stands and looks around.
class EstadoAlerta : public Component {
public:
  static inline Lasting<int> alertaActivationCount{0};
  /// One of the variations is played once in a launch.
  static inline Lasting<bool> variationPlayedOnce{false};
  static inline Lasting<bool> cameFromChase{false};

  float defaultAlertaDuration = 7;
  /// Percent.
  int additionalAlertaIdleChance = 15;
  /// By the animator's "UniqueAlertaIndex".
  std::vector<AlertaAnimationVariation> animationVariations;
  /// He goes back to the patrol only once he has looked around for so long in all.
  float minTimeBeforePatrol = 6;
  /// While set he does not go back to it at all.
  bool isChasing = false;
  Ref<VistaPsicopata> vistaPsicopata;

  static void ResetAlertaStateForTesting();

  void on_create() override;
  void on_enable() override;
  void on_frame() override;
  void on_disable() override;

private:
  Sequence buscar();
  bool variation_is_due() const;
  /// Returns how long it lasts.
  float play_variation();
  Ref<VistaPsicopata> sight() const;

  Ref<Psicopata> psicopata;
  Task buscarCoroutine;
  float timeSinceGapHit = 0;
};

/// Runs to the destination that a noise or the sight has set.
class EstadoPersecucion : public Component {
public:
  Ref<Component> LAIK;  ///< his head's look-at
  Ref<DragRigidbody> dragRigidbody;

  /// The chase that starts now goes without its line: he has just spoken.
  void IniciarPersecucionDesdeGap() { persecucionDesdeGap = true; }
  void end_chase() { persecucionDesdeGap = false; }

  void on_create() override;
  void on_enable() override;
  void on_disable() override { perseguir.stop(); }

private:
  Sequence chase();

  Ref<Psicopata> psicopata;
  Task perseguir;
  bool persecucionDesdeGap = false;
};

}  // namespace encerrado
