/*
 * Applies wounds and fades their blood, plays the collapses of death and gas, and stuns a player
 * who lands hard. A wound restarts the wait before the fade, and isDead shuts out further wounds
 * after either collapse. Landings are handled by a separate component, which chains the stun and
 * the limp as sequences.
 */
#include "game/player/player_damage.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/graphic.h"
#include "game/flow/jugador.h"
#include "game/player/controlador.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"

namespace encerrado {
namespace {

constexpr int fatal_wounds = 15;
constexpr float blood_per_wound = 0.15F;
constexpr float limping_speed = 3;

}  // namespace

void PlayerDamage::TakeDamage(int /*damage*/) {
  if (isDead) return;
  if (std::exchange(isTripleDamage, false)) log::info("Тройной урон: {}", 2);
  currentHealth -= damageValue;
  log::info("Получено ранений: {}", ++damageCount);
  // Either limit kills: at 100 health and a damageValue of 1, the 15th wound is fatal with 85
  // health left.
  if (currentHealth < 1 || damageCount >= fatal_wounds) {
    Die();
  } else {
    animator->set_trigger("Damage");
  }
  play_hurt_sound();
  // Integer division would give 0 for any health below the maximum.
  if (healthBar) healthBar->fill_amount = static_cast<float>(currentHealth) / static_cast<float>(maxHealth);
  play_clip_at_point(knifeHitSound, position());
  bloodImage->set_alpha(clamp01(bloodImage->color.a + blood_per_wound));
  timeSinceLastHit = 0;
}

void PlayerDamage::play_hurt_sound() {
  // Refilled only when empty, so each sound plays once before any repeats. The second check covers
  // a player with no sounds at all.
  if (availableDamageSounds.empty()) availableDamageSounds = damageSounds;
  if (availableDamageSounds.empty()) return;
  const auto drawn = availableDamageSounds.begin() + chance().index(availableDamageSounds.size());
  object().get_or_add<AudioSource>().play_one_shot(*drawn);
  // Erased after playing, since erasing invalidates the iterator.
  availableDamageSounds.erase(drawn);
}

void PlayerDamage::on_frame() {
  if (timeSinceLastHit < bloodFadeTime) {
    timeSinceLastHit += clock::delta();
    return;
  }
  if (bloodImage->color.a <= 0) return;
  bloodImage->set_alpha(move_towards(bloodImage->color.a, 0, bloodFadeSpeed * clock::delta()));
  // Passed only in the frame when the blood runs out, as the check above stops later frames. The
  // relief below therefore comes once per fade.
  if (bloodImage->color.a > 0) return;
  if (damageValue > 3) {
    damageValue = 3;
    log::info("Кровь исчезла, урон снижен до 3.");
  }
  // A player with 12 wounds goes back to 6 and can take eight more before the fatal one. Health is
  // not restored.
  if (damageCount >= 9) damageCount = 6;
}

void PlayerDamage::collapse(std::string_view trigger) {
  stand->agacharse(true);
  isDead = true;
  basa_canvas->set_enabled(false);
  animator->set_enabled(true);
  animator->set_trigger(trigger);
}

void PlayerDamage::Die() {
  // Also keeps died from being raised after the gas collapse, which sets isDead without raising
  // it.
  if (isDead) return;
  collapse("OnDead");
  died();
}

void PlayerDamage::GasPreDie() {
  set_active(timelines, true);
  set_control(false);
  collapse("GasPlayer");
}

void PlayerDamage::ActivateTripleDamage() {
  damageValue = 3;
  isTripleDamage = true;
  log::info("Тройной урон активирован.");
}

void PlayerDamage::set_control(bool control) {
  stand->agacharse(true);
  fpCameraLook->set_enabled(control);
  fpController->set_enabled(control);
}

void PlayerInAir::on_create() {
  animator = object().child(0)->child(0)->get<Animator>();
}

void PlayerInAir::on_frame() {
  const bool airborne = !get<CharacterController>()->grounded();
  if (airborne == isFalling) return;
  isFalling = airborne;
  if (airborne) {
    // Measured where the ground was left, not at the top of a jump: leaving at 6 and landing at
    // 0.5 is a fall of 5.5, enough for the default threshold.
    fallStartHeight = position().y;
  } else if (fallStartHeight - position().y >= fallHeightThreshold) {
    start(land_hard());
  }
}

Sequence PlayerInAir::land_hard() {
  basa_canvas->set_enabled(false);
  fpController->CancelCrouch();
  stand->agacharse(true);
  isRecovering = true;
  // Started without being awaited, so its 15 seconds run alongside the stun and the limp, which
  // take 12 together.
  start(tween(15, [this](float t) { fallImage->set_alpha(0.8F * (1 - t)); }));
  animator->set_enabled(true);
  animator->rebind();
  animator->restart(fpController->enMovimiento ? "Limp" : "Fall");
  jugador->fall();
  play_clip_at_point(fallSound, position());

  co_await seconds(stun_seconds);
  basa_canvas->set_enabled(true);
  if (!jugador->muerto) jugador->state();
  // Cleared before the limp, so the flag covers the stun alone.
  isRecovering = false;
  co_await limp();
}

Sequence PlayerInAir::limp() {
  fpController->walkSpeed = limping_speed;
  co_await tween(10, [this](float /*t*/) {
    if (fpController->enMovimiento) animator->play("Limp");
  });
  // Restores a separate field, not the speed found on landing, so a change to the normal walking
  // speed must be made there too.
  fpController->walkSpeed = originalWalkSpeed;
  animator_break->play("CameraBrea");
}

}  // namespace encerrado
