// The blows that the psychopath deals and takes, and how he is put back after either.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/render/particle_system.h"
#include "game/audio/sonidos.h"
#include "game/effects/blood_fade.h"
#include "game/flow/jugador.h"
#include "game/flow/knife_manager.h"
#include "game/flow/puerta_final.h"
#include "game/house/elevator/custom_movement.h"
#include "game/player/forced_views.h"
#include "game/player/player_damage.h"
#include "game/player/touch_controls.h"
#include "game/player/weapons/body_handling.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/psychopath/voz.h"
#include "game/services/google_integration.h"

namespace encerrado {
namespace {

constexpr float kill_volume = 0.7F;
constexpr float stun_impulse = 10;

}  // namespace

// The checked kill: nothing happens while an attack is under way, while the player falls or
// recovers, while he is stunned, without a clear line to the player, or once the final door is
// open. The sights may ask again in every frame that the player is near; `atacando`, raised in
// strike(), makes the later requests return at once.
void Psicopata::atacar() {
  const bool player_is_down = playerInAir && (playerInAir->isFalling || playerInAir->isRecovering);
  if (atacando || player_is_down || desmayado || !vista_psicopata->lo_ve()) return;
  if (puertaFinal && puertaFinal->abierta) return;
  if (GoogleIntegration::Instance) {
    GoogleIntegration::Instance->UnlockGoToSleep();
    log::info("достижение sleep");
  }
  patrull_e->OnPlayerResurrect();
  set_enabled(head, false);
  strike();
  mirar_a->set_looking(true);
  if (!fuenteGrito->playing()) {
    fuenteGrito->volume = kill_volume;
    fuenteGrito->play(Sonidos::sonidos->psicopata_grito);
  }
}

// Skips the checks on sight, stun and final door, so it can kill a player he does not see. Only an
// attack already under way stops it.
void Psicopata::atacarSinVerificar() {
  if (atacando) return;
  strike();
  Sonidos::play_at(&Sonidos::dead_vent, position(), kill_volume);
}

void Psicopata::strike() {
  set_enabled(canvas, false);
  atacando = true;
  interrupt_ride_and_voice();
  jugador->morir(true);
  detener();
  // Walking and looking around change the animator's speed; at 1 the attack plays at its own rate.
  animator->speed = 1;
  animator->set_trigger("DeadTrigger");
  set_posture(Postura::attacking);
}

void Psicopata::dead_explosion() {
  jugador->dead(true);
  detener();
  // No trigger and no posture are set here, yet the flag goes up: while it is up he is deaf, asks
  // for no new line and starts no second attack.
  atacando = true;
  interrupt_ride_and_voice();
}

void Psicopata::interrupt_ride_and_voice() {
  if (c_m) c_m->TeleportToTarget1();
  if (voz) voz->silence();
}

void Psicopata::OnAttackAnimationFinished() {
  log::info("Анимация атаки завершена. Сброс состояния.");
  atacando = false;
  RestoreDorvPoint();
  inmovil = false;
  mirar_a->set_looking(false);
  animator->set_bool("Alerta", false);
  activar_estado(EstadoPatrulla);
}

void Psicopata::RestoreDorvPoint() {
  resetear_posicion(punto_sotano->position());
}

void Psicopata::ReturnDorvState() {
  // A wake-up still waiting would otherwise move him again later, from the basement to a waypoint.
  wake_up_.stop();
  stand_up_at(punto_sotano->position());
}

void Psicopata::resetear_despues_del_ataque() {
  // Unlike OnAttackAnimationFinished(), this leaves him asleep and where he is.
  en_reposo = true;
  atacando = false;
  activar_estado(EstadoPatrulla);
  mirar_a->set_looking(false);
  inmovil = false;
}

void Psicopata::ragdoll(bool on) {
  isRagdoll = desmayado = on;
  if (voz) voz->silence();
  agitacion->activada = false;
  // These parts go off in both directions, at the end of a stun too. resetear_posicion() switches
  // all but the head on again, so ragdoll(false) alone does not bring his sight back;
  // stand_up_at() does both.
  for (const Ref<Component>& part : {body_dorv, head, ik, Ref<Component>{_off_ik}}) set_enabled(part, false);
  set_active(eyes_mesh, false);
  animator->set_enabled(!on);
  nav_mesh_agent->set_enabled(!on);
  drag_rigidbody->set_enabled(on);
  if (knifeManager) knifeManager->SpawnRealKnife();
  for (const Ref<Hueso>& hueso : huesos) {
    if (hueso) hueso->ragdoll(on);
  }
  if (!on) return;

  if (const Ref<Body> body = get<Body>()) body->add_impulse(axis::back * stun_impulse);
  if (bloodFade) bloodFade->ApplyBloodFade();
  if (particleEffect) particleEffect->play();
  // Taken at each stun, not once at his making: the skin worn from the menu, or his rage's, is what he gets up in.
  originalMaterial = mesh_psicopata->materials.at(0);
  // A new stun replaces the old wait. With `tiempoDormir` at 5, stuns at 0 and 3 seconds get him
  // up at 8, not at 5.
  wake_up_.stop();
  wake_up_ = start(resetear_desmayo());
}

Sequence Psicopata::resetear_desmayo() {
  co_await seconds(tiempoDormir);
  // Body, knife and hook all get the one material that ragdoll() took from the body's first slot.
  for (const auto& renderer : {mesh_psicopata, mesh_cuchillo, mesh_gancho})
    renderer->materials.at(0) = originalMaterial;
  co_await next_frame();
  stand_up_at(obtener_punto_mas_lejano());
}

void Psicopata::stand_up_at(Vec3 point) {
  // This has to come before resetear_posicion(): it gives him back the agent that is then warped,
  // and it switches off the parts that are then switched on. The other way round he would stand up
  // without sight or eyes.
  ragdoll(false);
  set_posture(Postura::moving);
  resetear_posicion(point);
  object().set_rotation(no_rotation);
  mirar_a->set_looking(false);
  if (!knifeManager) return;
  if (knifeManager->isKnifePicked) {
    knifeManager->CheckAndResetKnife();
  } else {
    knifeManager->ResetKnives();
  }
}

Vec3 Psicopata::obtener_punto_mas_lejano() const {
  const Refs<Object>& waypoints = EstadoPatrulla->puntos_de_camino;
  // The maximum of an empty range is undefined, so an empty list is refused first.
  if (waypoints.empty()) throw std::out_of_range{"there is no waypoint to get up at"};
  const auto from_player = [this](const Ref<Object>& point) {
    return distance(point->position(), jugador->position());
  };
  // Measured in a straight line, not along the walkable way: of waypoints 4, 12 and 9 metres from
  // the player, the second is taken.
  return std::ranges::max(waypoints, {}, from_player)->position();
}

void Psicopata::resetear_posicion(Vec3 point) {
  // If sampling the mesh finds no point, he is put at the origin.
  nav_mesh_agent->warp(nav_mesh_agent->mesh().sample(point, 1).value_or(Vec3{0}));
  for (const Ref<Component>& part : {body_dorv, ik, Ref<Component>{_off_ik}}) set_enabled(part, true);
  set_enabled(head, false);
  set_active(eyes_mesh, true);
  if (joystick) {
    joystick->_returnHandle = true;
    joystick->pressed = false;
  }
}

}  // namespace encerrado
