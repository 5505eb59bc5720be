/*
 * Runs the psychopath's patrol, search and chase, each as a component whose sequence starts when
 * it is enabled. Arriving on patrol leads to a search, a search leads back to patrol, and a chase
 * that reaches its destination ends in a search; `activar_estado` makes these changes. Triggers
 * and the player's death or return steer the patrol from outside through its flags, its target and
 * its route.
 */
#include "game/psychopath/estados.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "game/player/weapons/body_handling.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/psychopath/voz.h"

namespace encerrado {
namespace {

using Modo = Psicopata::Modo;
using Postura = Psicopata::Postura;

/// He is standing on a waypoint that is nearer than this.
constexpr float same_spot = 0.03F;

void say(const Psicopata& psicopata, Voz::Line line, bool variation = false) {
  if (psicopata.voz) psicopata.voz->SolicitarVoz(line, variation);
}

}  // namespace

void EstadoPatrulla::on_create() {
  psicopata = get<Psicopata>();
}

void EstadoPatrulla::on_enable() {
  start_patrol();
}

// Leaves a running patrol alone, so that enabling, a delayed restart and the player's return can
// all call it without setting two going.
void EstadoPatrulla::start_patrol() {
  if (!patrullar) patrullar = start(patrol());
}

Sequence EstadoPatrulla::patrol() {
  psicopata->inicializar_estado(Modo::Patrulla);
  say(*psicopata, Voz::Line::patrol);
  psicopata->reaunudar();
  psicopata->set_posture(Postura::moving);
  actualizar_destino();
  while (true) {
    co_await next_frame();
    // Arrival is tested before the flags, so a chase that begins in the same frame does not cancel
    // it.
    if (psicopata->en_destino()) break;
    if (isChasing || playerDead) co_return;
  }
  log::info("Враг достиг точки. Обработка прибытия.");
  if (customTarget) {
    HandleCustomTargetReached();
  } else {
    log::info("Обычная точка патруля. Переход в EstadoAlerta.");
    psicopata->activar_estado(psicopata->EstadoAlerta);
  }
}

// Chooses the destination in order of rank: the custom target, then the trigger's route, then the
// usual one. A route with no eligible waypoint gives way to the next: if the trigger's only
// waypoint is under his feet, he takes one of his usual points. If nothing is left, the old
// destination stands.
void EstadoPatrulla::actualizar_destino() {
  std::optional<Vec3> target = customTarget;
  if (target) {
    log::info("Враг сменил цель на индивидуальную точку!");
    psicopata->set_posture(Postura::moving);
  }
  if (!target && usarRutaDelTrigger) target = draw_waypoint(puntosDeCaminoEnTrigger);
  if (!target) target = draw_waypoint(puntos_de_camino);
  if (target) psicopata->actualizar_destino(*target, Psicopata::PersiguiendoA::PuntoDeDestino);
}

/// One that he can walk to and is not standing on, if the route has any.
std::optional<Vec3> EstadoPatrulla::draw_waypoint(const Refs<Object>& route) const {
  std::vector<Vec3> eligible;
  for (const Ref<Object>& waypoint : route) {
    const Vec3 point = waypoint->position();
    if (distance(point, position()) > same_spot && psicopata->nav_mesh_agent->mesh().sample(point, 1)) {
      eligible.push_back(point);
    }
  }
  if (eligible.empty()) return {};
  return chance().pick(eligible);
}

void EstadoPatrulla::HandleCustomTargetReached() {
  psicopata->set_posture(Postura::standing);
  // With his eyes switched off for the night nothing would carry out the discovery: he searches about instead.
  if (playerInTrigger && vista && vista->object().active()) {
    psicopata->detener();
    isChasing = true;
    vista->startChase = true;
    log::info("Враг достиг индивидуальной точки, начинаем преследование!");
  } else {
    psicopata->activar_estado(psicopata->EstadoAlerta);
    log::info("Враг достиг индивидуальной точки, но игрока нет в триггере – переходим в EstadoAlerta!");
  }
  // Cleared whichever way he went, or the next patrol would send him to the same point again.
  customTarget.reset();
  isAtCustomTarget = true;
}

// Turns him towards the point at once but starts no patrol. The arrival is handled by `patrol`, so
// one has to be running or start later.
void EstadoPatrulla::SetCustomTarget(Vec3 point) {
  log::info("Получена новая цель: {}", point);
  customTarget = point;
  isAtCustomTarget = false;
  actualizar_destino();
}

void EstadoPatrulla::SetRutaDelTrigger(Refs<Object> route) {
  puntosDeCaminoEnTrigger = std::move(route);
  usarRutaDelTrigger = true;
  log::info("Игрок в триггере, маршрут изменен.");
}

void EstadoPatrulla::ResetRuta() {
  usarRutaDelTrigger = false;
  log::info("Маршрут сброшен к исходному.");
}

// Halts him for 4 seconds. The restart is dropped if by then he is chasing or attacking.
void EstadoPatrulla::TemporarilyStopPatrol() {
  patrullar.stop();
  psicopata->detener();
  start(RestartPatrolAfterDelay(4));
}

Sequence EstadoPatrulla::RestartPatrolAfterDelay(float delay) {
  co_await seconds(delay);
  if (!isChasing && !psicopata->atacando) start_patrol();
}

Sequence EstadoPatrulla::ReturnToPatrolAfterChase() {
  co_await until([this] { return !vista->startChase; });
  log::info("Преследование завершено, возвращаемся к патрулированию.");
  co_await seconds(6);
  isAtCustomTarget = false;
  psicopata->set_posture(Postura::moving);
  // Needed besides `start_patrol`, which would leave a patrol that is already running with its old
  // destination.
  actualizar_destino();
  start_patrol();
}

void EstadoPatrulla::OnPlayerDeath() {
  playerDead = true;
  log::info("Игрок мертв, враг прекращает патрулирование.");
  patrullar.stop();
}

void EstadoPatrulla::OnPlayerResurrect() {
  // Has to be cleared before the patrol starts, since a patrol that finds it set gives up after
  // its first frame.
  playerDead = false;
  log::info("Игрок ожил.");
  customTarget.reset();
  usarRutaDelTrigger = playerInTrigger = false;
  puntosDeCaminoEnTrigger.clear();
  start_patrol();
}

// These flags are static: they are shared by all instances and outlive them, so a new game does
// not clear them by itself.
void EstadoAlerta::ResetAlertaStateForTesting() {
  cameFromChase = false;
  variationPlayedOnce = false;
  alertaActivationCount = 0;
  Voz::skipNextPatrolSound = false;
  log::info("Статические флаги состояния Alerta (включая флаги погони и пропуска звука) были сброшены.");
}

void EstadoAlerta::on_create() {
  psicopata = get<Psicopata>();
}

void EstadoAlerta::on_enable() {
  buscarCoroutine = start(buscar());
}

void EstadoAlerta::on_frame() {
  // Counts only up to the threshold, which is all that `buscar` asks about.
  if (timeSinceGapHit < minTimeBeforePatrol) timeSinceGapHit += clock::delta();
}

void EstadoAlerta::on_disable() {
  buscarCoroutine.stop();
  // A stunned body keeps its eyes shut until it gets up, whatever state it falls in.
  if (psicopata && !psicopata->desmayado) set_enabled(sight(), true);
}

Ref<VistaPsicopata> EstadoAlerta::sight() const {
  return vistaPsicopata ? vistaPsicopata : psicopata->vista_psicopata;
}

// Stands him still for the length of the search, then sends him on patrol. Disabling the component
// stops the sequence midway.
Sequence EstadoAlerta::buscar() {
  ++*alertaActivationCount;
  psicopata->detener();
  psicopata->animator->speed = psicopata->velocidadAlerta;
  float duration = defaultAlertaDuration;
  if (variation_is_due()) {
    duration = play_variation();
  } else {
    say(*psicopata, Voz::Line::alert);
  }
  co_await seconds(duration);
  // During a chase, or too soon after a hit at a gap, he is not sent on patrol, though this state
  // still ends.
  if (!isChasing && timeSinceGapHit >= minTimeBeforePatrol) psicopata->activar_estado(psicopata->EstadoPatrulla);
  // Kept until the wait is over, so that a search that follows a chase gets no variation.
  cameFromChase = false;
  set_enabled(false);
}

// The count is raised before this is asked, so the first search never qualifies. With a chance of
// 30, a roll of 29 passes and a roll of 30 does not.
bool EstadoAlerta::variation_is_due() const {
  if (cameFromChase || variationPlayedOnce || animationVariations.empty()) return false;
  return alertaActivationCount > 1 && chance().whole(0, 100) < additionalAlertaIdleChance;
}

// Starts a random variation and returns its length, which `buscar` waits out in place of the
// default. His eyes are off meanwhile; `on_disable` opens them again unless he has been stunned.
float EstadoAlerta::play_variation() {
  set_enabled(sight(), false);
  variationPlayedOnce = true;
  if (psicopata->voz) {
    psicopata->voz->silence();
    Voz::skipNextPatrolSound = true;
  }
  say(*psicopata, Voz::Line::alert, true);
  const int index = chance().index(animationVariations.size());
  // The index goes in before the trigger, so that it is already there when the animator reacts.
  psicopata->animator->set_int("UniqueAlertaIndex", index);
  psicopata->animator->set_trigger("PlayUniqueAlerta");
  return animationVariations[static_cast<std::size_t>(index)].stateDuration;
}

void EstadoPersecucion::on_create() {
  psicopata = get<Psicopata>();
}

void EstadoPersecucion::on_enable() {
  perseguir = start(chase());
}

Sequence EstadoPersecucion::chase() {
  // His head is left alone while `DragRigidbody` is enabled, because that component switches the
  // look-at off for a stun.
  if (!dragRigidbody || !dragRigidbody->enabled()) set_enabled(LAIK, true);
  if (!persecucionDesdeGap) say(*psicopata, Voz::Line::chase);
  psicopata->inicializar_estado(Modo::Persecucion);
  psicopata->reaunudar();
  psicopata->set_posture(Postura::moving);
  while (true) {
    if (psicopata->en_destino()) {
      // Set before the change of state, since the search reads it as it starts.
      EstadoAlerta::cameFromChase = true;
      psicopata->activar_estado(psicopata->EstadoAlerta);
      // A change that was accepted has disabled this component, and the chase is over. If it is
      // still enabled, the loop goes on and tries again.
      if (!enabled()) co_return;
      co_await seconds(6);  // refused: he is in the middle of a kill
    }
    co_await next_frame();
  }
}

}  // namespace encerrado
