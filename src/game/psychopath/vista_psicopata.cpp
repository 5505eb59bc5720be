/*
 * Turns what a ray from his head to the player meets into a chase, a kill, a loss of sight or the
 * discovery of someone in hiding. A player close by is dealt with first and ends the frame.
 * Otherwise the tag of the thing hit decides, and slats start a sequence over many frames: the
 * indicator fills, he turns and speaks, pauses, then chases. Catching sight of the player in the
 * open clears those timers. The triggers at the end feed `speredi`, on which the judgement
 * depends, and let a player slip away unseen.
 */
#include "game/psychopath/vista_psicopata.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "engine/ui/graphic.h"
#include "game/effects/horror_effect.h"
#include "game/house/doors.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/voz.h"
#include "game/psychopath/zones.h"

namespace encerrado {
namespace {

constexpr float strongest_horror = 0.55F;
/// The line that looks for a wall between the two runs this far above them.
constexpr float wall_probe_height = 1.5F;
constexpr float rest_between_discoveries = 6;
constexpr float seconds_to_gloat = 3;

bool draws_his_eye(const Collider& collider) {
  return collider.object().name() == "Mesh2" || collider.object().name() == "1_5";
}

}  // namespace

void VistaPsicopata::on_create() {
  Sight::on_create();
  maxHorrorIntensity = std::min(maxHorrorIntensity, strongest_horror);
  if (!horrorEffect) {
    log::warning("Скрипт HorrorEffect не назначен в инспекторе! Эффект пульсации работать не будет.");
  }
}

void VistaPsicopata::on_disable() {
  if (horrorEffect) horrorEffect->switch_off();
}

void VistaPsicopata::on_frame() {
  if (!player || !DarvTransform || !psicopata) return;
  const float distance = distance_to_player();
  // Comes before the close-by test, which can end the frame, so that the overlay still follows the
  // distance.
  if (horrorEffect) UpdateHorrorEffectByProximity(distance);
  if (senses_player_close_by(distance)) return;

  if (const auto hit = look(max_ray_length)) {
    if (hit->collider->has_tag(tag::Gap)) {
      peer_through_gap();
    } else if (std::exchange(rayHitGap, false)) {
      // The look has to be unbroken: 1.5 of 2 seconds at the slats count for nothing once the ray
      // lands on something else.
      timerForGapHit = 0;
    }
    // With the player outside the trigger the frame ends here, so the indicator and the countdown
    // to the chase stand still.
    if (!speredi) return;
    judge_in_front(hit->object());
  }
  if (fillImage) fill_indicator();
  if (startChase) discover_hidden_player();
  count_down_to_chase();
}

std::optional<Hit> VistaPsicopata::look(float reach) const {
  const Vec3 eye = DarvTransform->position();
  return physics::raycast({eye, player->position() - eye}, reach, ~layersToIgnore);
}

bool VistaPsicopata::senses_player_close_by(float distance) {
  // `speredi` is not asked for here: at this range a clear ray is enough, even from behind.
  if (distance > close_proximity_distance || psicopata->atacando || hacer_ojos_ciegos) return false;
  const auto hit = look(distance);
  if (!hit || !hit->collider->has_tag(tag::Jugador)) return false;
  perseguir();
  catch_sight();
  return true;
}

void VistaPsicopata::judge_in_front(const Object& seen) {
  if (seen.has_tag(tag::Jugador) && !psicopata->atacando) {
    perseguir_al_jugador();
    catch_sight();
    return;
  }
  lose_sight();
  // For a gap, peer_through_gap() has already settled the stare in this frame, and setting it here
  // would undo that. A locker keeps his head turned to it although the player counts as lost.
  if (!seen.has_tag(tag::Gap)) stare(seen.has_tag(tag::Locker) && !psicopata->atacando);
}

void VistaPsicopata::catch_sight() {
  ResetAllTimers();
  everHitJugador = true;
  atacar_si_esta_cerca();
  see = true;
  stare(true);
}

// The base's perseguir_al_jugador() arrives here too, since the call is virtual; a chase begun
// that way also clears the slat timers and ends the rule of the first noise.
void VistaPsicopata::perseguir() {
  everHitJugador = true;
  if (!psicopata) return log::warning("psicopata is null! Check if it is properly initialized.");
  Sight::perseguir();
  stare(true);
  ResetAllTimers();
  psicopata->DeletePoint();
}

void VistaPsicopata::ResetAllTimers() {
  rayHitGap = false;
  timerForGapHit = timerForChase = 0;
}

void VistaPsicopata::peer_through_gap() {
  const Refs<CheckGapTrigger> zones = find_all<CheckGapTrigger>();
  const auto zone = std::ranges::find_if(zones, [](const Ref<CheckGapTrigger>& one) {
    return one->activarGap || (one->puerta && one->puerta->esta_abierta);
  });
  const bool suspicious = zone != zones.end();
  if (suspicious) (*zone)->SetActivarGapFromRay(true);
  // After a discovery at 10 seconds, slats do not interest him again until 16. `lastResetTime`
  // begins at 0, so the same rest applies until the clock reads 6.
  const bool peering = suspicious && clock::now() - lastResetTime >= rest_between_discoveries;
  if (peering) rayHitGap = true;
  // During that rest the stare is left as it was; it is switched off only when no zone is active.
  if (peering || !suspicious) stare(peering);
  if (fillImage) fillImage->object().set_active(peering);
}

void VistaPsicopata::fill_indicator() {
  float& fill = fillImage->fill_amount;
  if (!rayHitGap) {
    // Eases out by a share of what is left: a frame of 0.02 seconds takes away 4 percent.
    fill = lerp(fill, 0, 2 * clock::delta());
    return;
  }
  timerForGapHit += clock::delta();
  fill = clamp01(timerForGapHit / timerMax);
  if (timerForGapHit < timerMax) return;
  lastResetTime = clock::now();
  fill = 0;
  // on_frame() acts on this right after the indicator, still in the same frame.
  startChase = true;
  if (estadoPatrulla) estadoPatrulla->TemporarilyStopPatrol();
}

void VistaPsicopata::discover_hidden_player() {
  // Must come first, since it also zeroes `timerForChase`, which is set below.
  ResetAllTimers();
  psicopata->set_posture(Psicopata::Postura::standing);
  TurnTowardsPlayer();
  if (const Ref<Voz> voz = psicopata->voz) {
    // SolicitarVoz() refuses while a line is playing, so the current one is cut off first.
    voz->silence();
    voz->SolicitarVoz(Voz::Line::seen_in_hiding);
  }
  startChase = false;
  timerForChase = seconds_to_gloat;
}

void VistaPsicopata::count_down_to_chase() {
  // Zero means that no countdown is running. Past this point the chase starts only in the frame in
  // which the time runs out.
  if (timerForChase <= 0) return;
  timerForChase -= clock::delta();
  if (timerForChase > 0) return;
  psicopata->EstadoPersecucion->IniciarPersecucionDesdeGap();
  perseguir();
}

void VistaPsicopata::TurnTowardsPlayer() {
  // Level: his origin is at his feet and the player's at the waist, so a straight look would tip him over backwards.
  psicopata->object().look_at(psicopata->position() + horizontal(player->position() - psicopata->position()));
}

void VistaPsicopata::UpdateHorrorEffectByProximity(float distance) {
  const Vec3 eye = DarvTransform->position();
  float target = 0;
  if (std::abs(eye.y - player->position().y) <= verticalThreshold) {
    // The far limit is given first, so the value rises as he comes nearer: at 8.5 metres, halfway
    // between 2 and 15, it is 0.5, and with a maximum of 0.55 the target is 0.275.
    target = inverse_lerp(horrorEffectMaxDistance, horrorEffectMinDistance, distance) * maxHorrorIntensity;
    const Vec3 raised = axis::up * wall_probe_height;
    if (target > 0 && physics::linecast(eye + raised, player->position() + raised, horrorOcclusionLayers)) {
      target *= wallDamping;
    }
  }
  horrorEffect->intensity = lerp(horrorEffect->intensity, target, 5 * clock::delta());
}

void ForPlayer::on_trigger_stay(Collider& other) {
  if (go == &other.object()) {
    // Set again for as long as the player stays inside, because use_shape_around() can clear it
    // while he is still there.
    vP->speredi = true;
  } else if (draws_his_eye(other)) {
    LAIK->set_enabled(true);
    trig = true;
  }
}

void ForPlayer::on_trigger_exit(Collider& other) {
  const bool is_player = go == &other.object();
  if (!is_player && !draws_his_eye(other)) return;
  if (is_player) vP->speredi = false;
  LAIK->set_enabled(false);
  trig = false;
}

void PuntoCiego::on_create() {
  psicopata = find<Psicopata>();
  vista_psicopata = find<VistaPsicopata>();
}

void PuntoCiego::on_player_exit(Collider& /*player*/) {
  if (vista_psicopata->lo_ve() || !psicopata->persiguiendo) return;
  // Forgetting the player comes before the alert: with `en_zona` still up, the next
  // perseguir_al_jugador() would resume the chase without a clear line.
  vista_psicopata->lose_sight();
  psicopata->activar_estado(psicopata->EstadoAlerta);
}

}  // namespace encerrado
