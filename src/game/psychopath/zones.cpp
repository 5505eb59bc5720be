/*
 * Steers the psychopath from volumes in the scene, and moves a scripted figure along a path. The
 * hiding-place volume is a timer: entry and exit both go through set_inside, on_frame adds up the
 * time, and summon gives his patrol a point to walk to. The trap works on his navigation agent
 * instead, with two sequences that run side by side.
 */
#include "game/psychopath/zones.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"

namespace encerrado {

void CheckGapTrigger::on_create() {
  psih = find<Psicopata>();
  vista = find<VistaPsicopata>();
  set_active(imageUI, false);
}

void CheckGapTrigger::on_player_enter(Collider& /*player*/) {
  // Drawn anew at each entry: with limits of 15 and 25 it may be 18 s now and 23 s on the next
  // visit.
  requiredTime = chance().range(minTimeInside, maxTimeInside);
  log::info("Игрок вошёл в триггер. Ожидание перед сменой цели: {} сек.", requiredTime);
  set_inside(true);
}

void CheckGapTrigger::on_player_exit(Collider& /*player*/) {
  log::info("Игрок вышел из триггера. Таймер сброшен.");
  set_inside(false);
  if (enemyPatrol) enemyPatrol->ResetRuta();
}

// Entry and exit both put the count back to zero, and clearing enemyTriggered lets him be summoned
// again on the next visit.
void CheckGapTrigger::set_inside(bool inside) {
  dentroDelTrigger = inside;
  if (enemyPatrol) enemyPatrol->playerInTrigger = inside;
  timeInside = 0;
  enemyTriggered = false;
  VerificarGap();
  set_active(imageUI, inside);
}

void CheckGapTrigger::VerificarGap() {
  activarGap = dentroDelTrigger;
  if (activarGap) log::info("Gap активирован: Игрок в триггере.");
}

void CheckGapTrigger::SetActivarGapFromRay(bool state) {
  activarGap = state;
  log::info("Gap {} по лучу.", state ? "активирован" : "деактивирован");
}

void CheckGapTrigger::ResetTriggerLogic() {
  dentroDelTrigger = enemyTriggered = false;
  timeInside = 0;
  if (enemyPatrol) enemyPatrol->ResetRuta();
  set_active(imageUI, false);
}

// While he chases without seeing the player, the count is held and not cleared: at 12 s of 20 it
// waits at 12. If he does see the player it is reset, and counting needs a new entry.
void CheckGapTrigger::on_frame() {
  const bool chasing = psih && psih->modo == Psicopata::Modo::Persecucion;
  if (chasing && vista->lo_ve()) return ResetTriggerLogic();
  VerificarGap();
  if (!dentroDelTrigger || enemyTriggered || chasing) return;
  timeInside += clock::delta();
  if (timeInside >= requiredTime) summon();
}

void CheckGapTrigger::summon() {
  // Set before the references are tested, so that a volume without them warns once a visit and not
  // at every frame.
  enemyTriggered = true;
  if (!enemyPatrol || !individualTargetPoint) return log::warning("Не назначены ссылки на patrol или точку!");
  psih->activar_estado(psih->EstadoPatrulla);
  enemyPatrol->SetCustomTarget(individualTargetPoint->position());
}

void TriggerCambioDeRuta::on_player_enter(Collider& /*player*/) {
  estadoPatrulla->SetRutaDelTrigger(nuevaRuta);
  log::info("игрок зашел, новый патруль");
}

void TriggerCambioDeRuta::on_player_exit(Collider& /*player*/) {
  estadoPatrulla->ResetRuta();
  log::info("игрок вышел, прошлый патруль");
}

void TriggerEnemy::on_trigger_enter(Collider& other) {
  if (other.has_tag(tag::Psicopata) && !isPlayed) animator->play("Locked_Door");
}

// Both times run from the catch: with TimeEvent 3 and TimeRest 10, the trap is set again 7 s after
// it lets him go.
void TrapScript::on_trigger_enter(Collider& other) {
  if (!other.has_tag(TagPsicopata) || !FlagEvent) return;
  start(hold(other.object()));
  start(rest());
}

Sequence TrapScript::hold(Ref<Object> caught) {
  caught->get<NavAgent>()->set_enabled(false);
  caught->get<Animator>()->play(NameAnimationTrap);
  co_await seconds(TimeEvent);
  const Ref<Psicopata> psicopata = caught->get<Psicopata>();
  if (psicopata && psicopata->desmayado) co_return;  // shot while he was held: he walks again when he gets up
  const Ref<NavAgent> legs = caught->get<NavAgent>();
  legs->set_enabled(true);
  // The agent forgot its path while it was off, and would read as arrived: he goes on to where he was going.
  if (psicopata) legs->set_destination(psicopata->destino_actual);
  if (!psicopata || !psicopata->atacando) caught->get<Animator>()->play(NameAnimationIdle);
}

Sequence TrapScript::rest() {
  FlagEvent = false;
  co_await seconds(TimeRest);
  FlagEvent = true;
}

void ChaseTrigger::on_trigger_enter(Collider& other) {
  if (player == &other.object()) isChasing = true;
}

void ChaseTrigger::on_trigger_exit(Collider& other) {
  if (player == &other.object()) isChasing = false;
}

void ChaseTrigger::on_frame() {
  if (!isChasing || pathPoints.empty()) return;
  // Worked out at each call, so that the direction below already points to the next waypoint when
  // the index has just moved on.
  const auto way = [this] { return pathPoints[currentPointIndex]->position() - enemy->position(); };
  if (length(way()) < stoppingDistance) currentPointIndex = (currentPointIndex + 1) % pathPoints.size();
  const Vec3 direction = normalized(way());
  enemy->move_by(direction * moveSpeed * clock::delta());
  enemy->set_rotation(slerp(enemy->rotation(), look_rotation(direction), rotationSpeed * clock::delta()));
}

}  // namespace encerrado
