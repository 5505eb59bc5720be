#pragma once

#include "game/player/player_trigger.h"

// Trigger volumes that steer the psychopath, or react to him.
namespace encerrado {

class Animator;
class EstadoPatrulla;
class Psicopata;
class Puerta;
class VistaPsicopata;

/// Around a hiding place: he comes for a player who stays in it for too long.
class CheckGapTrigger : public PlayerTrigger {
public:
  Ref<Puerta> puerta;
  /// Where he stands to look in.
  Ref<Object> individualTargetPoint;
  Ref<EstadoPatrulla> enemyPatrol;
  /// Shown while the player is inside.
  Ref<Object> imageUI;
  float minTimeInside = 15;
  float maxTimeInside = 25;

  /// The slats are worth looking through.
  bool activarGap = false;

  void VerificarGap();
  void SetActivarGapFromRay(bool state);
  void ResetTriggerLogic();

  void on_create() override;
  void on_frame() override;
  void on_player_enter(Collider& player) override;
  void on_player_exit(Collider& player) override;

private:
  void set_inside(bool inside);
  void summon();

  Ref<Psicopata> psih;
  Ref<VistaPsicopata> vista;
  bool dentroDelTrigger = false;
  bool enemyTriggered = false;
  float requiredTime = 0;
  float timeInside = 0;
};

/// While the player is in it, the patrol takes its waypoints from `nuevaRuta`.
class TriggerCambioDeRuta : public PlayerTrigger {
public:
  Ref<EstadoPatrulla> estadoPatrulla;
  Refs<Object> nuevaRuta;

  void on_player_enter(Collider& player) override;
  void on_player_exit(Collider& player) override;
};

/// A door that rattles as he passes.
class TriggerEnemy : public Component {
public:
  Ref<Animator> animator;
  bool isPlayed = false;

  void on_trigger_enter(Collider& other) override;
};

/// Holds him for `TimeEvent` seconds, and is set again after `TimeRest`.
class TrapScript : public Component {
public:
  float TimeEvent = 0;
  float TimeRest = 0;
  bool FlagEvent = true;
  std::string TagPsicopata{tag::Psicopata};
  std::string NameAnimationTrap;
  std::string NameAnimationIdle;

  void on_trigger_enter(Collider& other) override;

private:
  Sequence hold(Ref<Object> caught);
  Sequence rest();
};

/// Runs a figure round a path for as long as the player is in it.
class ChaseTrigger : public Component {
public:
  Ref<Object> enemy;
  Ref<Object> player;
  Refs<Object> pathPoints;
  float moveSpeed = 5;
  float rotationSpeed = 5;
  float stoppingDistance = 0.5F;

  void on_frame() override;
  void on_trigger_enter(Collider& other) override;
  void on_trigger_exit(Collider& other) override;

private:
  std::size_t currentPointIndex = 0;
  bool isChasing = false;
};

}  // namespace encerrado
