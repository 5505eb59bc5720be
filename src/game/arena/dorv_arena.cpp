/*
 * Runs the boss's fight on flags that `on_frame` reads and timed sequences lower. Once the idle
 * time is over, he runs while the player is out of sight; otherwise `HandlePlayerVisible` chooses
 * a stab, a throw or a barrage by distance and cooldown. An attack raises its flag and starts the
 * sequences that end it, while throws animated by the animator release their knives through
 * `ThrowKnifeEvent`. Rock hits lead through `GetHit` to `EnterPreDeadState`, then `down` and
 * `TransitionToLife`, and back to `Run`. `isPlayerDead` stops the frame update.
 */
#include "game/arena/dorv_arena.h"

#include "engine/animation/animator.h"
#include "engine/animation/posing.h"
#include "engine/audio/audio.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/arena/thrown_knives.h"
#include "game/player/fp_camera_look.h"
#include "game/player/player_damage.h"
#include "game/tags.h"

namespace encerrado {
namespace {

constexpr int melee_damage = 3;
constexpr float turn_rate = 5;
constexpr float leading_speed = 0.1F;
constexpr float single_throw_seconds = 0.2F;
constexpr float barrage_wind_up = 0.5F;
/// How quickly he lowers a throw that his barrage's end breaks off.
constexpr float throw_break_off = 0.25F;
constexpr float rock_lingers = 1;
constexpr float silent_volume = 0.01F;

}  // namespace

void DorvArena::on_start() {
  set_speed(0);
  start(far_attack_permission());
  if (target) playerController = target->get<CharacterController>();
  // Unset aims are left out, so a barrage picks among real ones; with none, it becomes a normal
  // throw.
  for (const Ref<Object>& aim : {sightTarget, leftSideTarget, rightSideTarget}) {
    if (aim) availableTargets.push_back(aim);
  }
}

void DorvArena::on_frame() {
  if (isPlayerDead) return;
  if (isAttacking || isFarAttacking) {
    RotateTowardsPlayer();
    set_speed(0);
  }
  // Being hit, down or getting up also holds back the idle timer below.
  if (recovering()) return;
  if (timer < idleTime) {
    timer += clock::delta();
    return;
  }
  // `Run` does nothing during an attack, so losing sight of the player does not cut one short.
  if (!CanSeePlayer()) return Run();
  HandlePlayerVisible(target);
  // Sight is tested to `sightTarget` but cover to the player's own position, so both can hold at
  // once. Lowering the flag ends the barrage loop; `far_attack_timer` runs on and starts the
  // cooldown, so no new throw begins before that.
  if (isFarAttacking && IsPlayerBehindCover()) {
    isFarAttacking = false;
    break_off_barrage_throw();
    set_speed(agent_speed());
    Run();
  }
}

bool DorvArena::CanSeePlayer() const {
  if (!sightOrigin || !sightTarget) return false;
  const Vec3 from = sightOrigin->position();
  const Vec3 to = sightTarget->position();
  // The ray meets both layers, so a wall before the player hides them. Hitting nothing counts as
  // seeing.
  const auto hit = physics::raycast({from, to - from}, distance(from, to), playerLayer | blockLayers, Triggers::ignore);
  return !hit || hit->object().has_tag(tag::Jugador);
}

bool DorvArena::IsPlayerBehindCover() const {
  if (!sightOrigin || !target) return false;
  const Vec3 from = sightOrigin->position();
  const Vec3 to = target->position();
  const auto hit = physics::raycast({from, to - from}, distance(from, to), blockLayers, Triggers::ignore);
  // Only the listed objects are cover; another obstacle on the blocking layers does not break off
  // his throws.
  return hit && std::ranges::any_of(coverObjects, [&](const Ref<Object>& cover) { return cover == &hit->object(); });
}

void DorvArena::HandlePlayerVisible(const Ref<Object>& player) {
  if (isInPreDeadState || isInToLifeState || !player) return;
  const float reach = distance(position(), player->position());
  // With the default ranges, a player 2 away is stabbed, one 6 away is thrown at if the cooldown
  // allows, and one 12 away is chased.
  if (reach <= attackRange && !isAttacking && !isFarAttacking) return Attack();
  const bool far_attack_due = reach > attackRange && reach <= farAttackRange && !isAttacking && !isFarAttacking &&
                              canFarAttack && !isFarAttackCooldown;
  if (!far_attack_due) return Run();
  // The first ranged attack is always a single throw, and the flag falls only when one is made.
  if (!isBarrageOnCooldown && chance().value() <= barrageChance && !isFirstRangedAttack) return PerformBarrageAttack();
  isFirstRangedAttack = false;
  PerformNormalFarAttack();
}

void DorvArena::Run() {
  if (isAttacking || isFarAttacking || isInToLifeState || isInPreDeadState || isPlayerDead) return;
  if (agent && target) {
    agent->stopped = false;
    agent->set_destination(target->position());
  }
  set_active(voice, true);
  set_enabled(head, true);
  // Taken from the agent's real velocity, so the animation slows when he does.
  set_speed(agent_speed());
}

void DorvArena::RotateTowardsPlayer() {
  if (!target) return;
  const Vec3 way = horizontal(target->position() - position());
  // A player straight above or below leaves no horizontal direction to normalize.
  if (length(way) < 0.0001F) return;
  // Turns by a share of the angle that is left: at 0.02 seconds a frame, 5 * 0.02 is a tenth of
  // it, so the turn eases out.
  object().set_rotation(slerp(object().rotation(), look_rotation(normalized(way)), turn_rate * clock::delta()));
}

void DorvArena::halt() {
  if (!agent) return;
  agent->stopped = true;
  agent->clear_path();
}

void DorvArena::set_speed(float speed) {
  if (animator) animator->set_float("Speed", speed);
}

float DorvArena::agent_speed() const {
  return agent ? length(agent->velocity()) : 0;
}

Sequence DorvArena::far_attack_permission() {
  co_await seconds(chance().range(initialFarAttackDelayMin, initialFarAttackDelayMax));
  canFarAttack = true;
}

void DorvArena::Attack() {
  if (isInToLifeState || isInPreDeadState || isPlayerDead) return;
  set_speed(0);
  if (animator) animator->set_trigger("AttackDamage");
  RotateTowardsPlayer();
  halt();
  isAttacking = true;
  start(attack_sequence());
}

Sequence DorvArena::attack_sequence() {
  hasCheckedMeleeHit = false;
  co_await tween(melee_seconds, [this](float share) {
    set_speed(share);
    // Half a second into the stab the damage is checked, unless `DealTripleDamage` has done so
    // already; the shared flag keeps it to one check a stab.
    if (share * melee_seconds >= melee_damage_at && !hasCheckedMeleeHit) ExecuteMeleeDamageCheck();
  });
  isAttacking = false;
  if (agent) agent->stopped = false;
  Run();
}

void DorvArena::DealTripleDamage() {
  if (isAttacking && !hasCheckedMeleeHit) ExecuteMeleeDamageCheck();
}

void DorvArena::ExecuteMeleeDamageCheck() {
  // Raised even on a miss, so a player who comes closer later in the same stab is not hurt.
  hasCheckedMeleeHit = true;
  const Ref<Object> player = find_tagged(tag::Jugador);
  // The default radius of 5 is wider than the 2.5 that starts a stab: stepping back from 2 to 4
  // does not save the player.
  if (!player || distance(player->position(), position()) > attackRadius) return;
  if (const Ref<PlayerDamage> wounds = player->get<PlayerDamage>()) wounds->TakeDamage(melee_damage);
}

// Spawns no knife itself: with `isPerformingBarrage` lowered, the throw's event goes to
// `single_throw`.
void DorvArena::PerformNormalFarAttack() {
  isPerformingBarrage = false;
  barrage_aim_ = {};
  isFarAttacking = true;
  canFarAttack = false;
  isFarAttackCooldown = true;
  halt();
  set_speed(0);
  if (animator) animator->cross_fade("Attack", 1);
  start(far_attack_timer(single_far_attack_seconds));
}

void DorvArena::PerformBarrageAttack() {
  if (availableTargets.empty()) return PerformNormalFarAttack();
  isFarAttacking = isFarAttackCooldown = isBarrageOnCooldown = isPerformingBarrage = true;
  canFarAttack = false;
  halt();
  set_speed(0);
  if (animator) animator->cross_fade("Attack", 1);
  // Three sequences run side by side: the throws, the barrage's own cooldown, and the timer whose
  // end lowers `isFarAttacking` and so stops the throws.
  start(barrage_throws());
  start(barrage_cooldown());
  start(far_attack_timer(chance().range(minFarAttackDuration, maxFarAttackDuration)));
}

Sequence DorvArena::far_attack_timer(float duration) {
  co_await seconds(duration);
  isFarAttacking = false;
  isPerformingBarrage = false;
  break_off_barrage_throw();
  start(far_attack_cooldown());
  // If he is hit or down, `recovery` or `TransitionToLife` sets him running instead.
  if (!recovering()) Run();
}

Sequence DorvArena::far_attack_cooldown() {
  co_await seconds(chance().range(minFarAttackCooldown, maxFarAttackCooldown));
  canFarAttack = true;
  isFarAttackCooldown = false;
}

Sequence DorvArena::barrage_cooldown() {
  co_await seconds(barrageCooldown);
  isBarrageOnCooldown = false;
}

Sequence DorvArena::barrage_throws() {
  co_await seconds(barrage_wind_up);
  // With the default delays knives are due about 0.5, 1.3, 2.1 and 2.9 seconds in, so a barrage of
  // 3 seconds has four.
  while (isFarAttacking) {
    const Ref<Object> aim = chance().pick(availableTargets);
    const int throws = chance().whole(minThrowsInSubPattern, maxThrowsInSubPattern + 1);
    // A run of throws keeps one aim; the flag is tested again after each wait, as the barrage may
    // have ended meanwhile.
    for (int i = 0; i < throws && isFarAttacking; ++i) {
      barrage_aim_ = aim;
      if (animator) {
        // Each knife leaves at the release of a throw of its own, so that hand and knife agree.
        animator->restart("Attack");
      } else {
        fire_barrage_knife();
      }
      co_await seconds(delayBetweenThrows);
    }
  }
}

void DorvArena::ThrowKnifeEvent() {
  if (isPerformingBarrage) return fire_barrage_knife();
  // A second event within `single_throw_seconds` throws nothing.
  if (isKnifeThrown) return;
  start(single_throw());
}

void DorvArena::fire_barrage_knife() {
  if (!barrage_aim_) return;
  // Taking the aim out means a repeated event throws nothing until the next throw sets one.
  FireSingleKnife(std::exchange(barrage_aim_, {}), barrageKnifeSpeed, predictDuringBarrage, barrageSpread);
  PlayThrowSound();
}

void DorvArena::break_off_barrage_throw() {
  // The aim is dropped even without an animator. He is lowered to idle only if a throw was still
  // waiting for its release.
  if (std::exchange(barrage_aim_, {}) && animator && animator->state() == "Attack") {
    animator->cross_fade("Idle", throw_break_off);
  }
}

Sequence DorvArena::single_throw() {
  isKnifeThrown = true;
  FireSingleKnife(sightTarget, knifeSpeed, true, 0);
  PlayThrowSound();
  co_await seconds(single_throw_seconds);
  isKnifeThrown = false;
}

void DorvArena::FireSingleKnife(const Ref<Object>& throwTarget, float speed, bool applyPrediction, float spread) {
  if (!knifePrefab || !knifeSpawnPoint || !throwTarget) return;
  const Vec3 from = knifeSpawnPoint->position();
  Vec3 aim = throwTarget->position();
  if (applyPrediction && predictPlayerMovement && playerController &&
      length(playerController->velocity()) > leading_speed) {
    // Leads the player by the knife's flight time. Over 15 units at speed 30 that is 0.5 seconds;
    // a player moving at 4 is led by 0.9 * 0.5 * 4 = 1.8 units.
    const float flight = distance(from, aim) / speed;
    aim += predictionAccuracy * flight * playerController->velocity();
  }
  if (spread > 0) {
    // Each axis strays on its own, so a spread of 1.5 can miss the aim by up to about 2.6 units.
    aim.x += chance().range(-spread, spread);
    aim.y += chance().range(-spread, spread);
    aim.z += chance().range(-spread, spread);
  }
  Object& knife = knifePrefab.spawn({from, no_rotation});
  knife.set_tag(tag::Knife);
  // An aim at the spawn point itself has no direction: the knife then gets no speed and keeps its
  // rotation.
  const Vec3 way = distance(from, aim) < 0.00001F ? Vec3{0} : normalized(aim - from);
  if (const Ref<Body> body = knife.get<Body>()) {
    body->set_velocity(way * speed);
    if (length(way) > 0) knife.set_rotation(look_rotation(way));
  }
}

void DorvArena::PlayThrowSound() {
  if (audioSource && throwSound) audioSource->play_one_shot(throwSound);
}

void DorvArena::on_trigger_enter(Collider& other) {
  // Rocks do nothing during his attacks, and `isRockHit` keeps one rock's further contacts from
  // counting.
  if (isAttacking || isFarAttacking || !other.object().has_tag(tag::Rock) || isRockHit) return;
  isRockHit = true;
  GetHit();
  start(recovery());
  const Ref<Object> rock = other.owner();
  // The lambda keeps its own reference, because it runs after this call and its `other` are over.
  after(rock_lingers, [rock] { destroy(rock); });
}

void DorvArena::GetHit() {
  if (isGettingHit || isInPreDeadState || isInToLifeState) return;
  set_active(voice, false);
  set_enabled(head, false);
  isAttacking = isFarAttacking = false;
  isGettingHit = true;
  halt();
  set_speed(0);
  if (animator) animator->set_trigger("GettingHit");
  // With the default of 8, the eighth hit sends him down.
  if (++rockHitCount >= maxRockHits) EnterPreDeadState();
  start(recovery());
}

Sequence DorvArena::recovery() {
  co_await seconds(recovery_seconds);
  isGettingHit = isRockHit = false;
  // While he is down or getting up, `TransitionToLife` decides when he runs again.
  if (!isInPreDeadState && !isInToLifeState) Run();
}

void DorvArena::EnterPreDeadState() {
  if (isInPreDeadState || isInToLifeState) return;
  isInPreDeadState = true;
  set_enabled(head, false);
  set_active(voice, false);
  halt();
  set_speed(0);
  if (animator) {
    // A trigger still pending could otherwise start an attack out of the fall.
    animator->reset_trigger("Attack");
    animator->reset_trigger("FarAttack");
    animator->set_trigger("PreDead");
  }
  // From here `isInPreDeadState` alone keeps `recovering` true.
  isAttacking = isFarAttacking = isGettingHit = isRockHit = false;
  set_active(fakeKnife, false);
  if (knife_spawn) knife_spawn->SpawnRealKnife();
  down_ = start(down());
}

Sequence DorvArena::down() {
  co_await seconds(down_seconds);
  start(TransitionToLife());
}

Sequence DorvArena::TransitionToLife() {
  set_active(voice, true);
  if (agent) agent->clear_path();
  isInPreDeadState = isAttacking = isFarAttacking = isGettingHit = isRockHit = canFarAttack = false;
  set_speed(0);
  if (agent) agent->stopped = true;
  if (knife_spawn) knife_spawn->ReturnKnifeToFake();
  // No wait lies between lowering the one state and raising this one, so no frame finds him free
  // in between.
  isInToLifeState = true;
  if (animator) animator->set_trigger("ToLife");
  co_await seconds(getting_up_seconds);
  // Adds a second of speeding up to the 3.24 of getting up; for all 4.24 `GetHit` returns at once.
  co_await tween(1, [this](float share) { set_speed(share); });
  isFarAttacking = canFarAttack = isInToLifeState = false;
  Run();
}

void DorvArena::OnPlayerDeath() {
  set_enabled(fpCameraLook, false);
  // Also keeps sequences still running from making him run or stab anew.
  isPlayerDead = true;
  halt();
  set_active(dead_player_c, true);
  set_speed(0);
  if (animator) animator->set_trigger("Idle");
  isAttacking = isFarAttacking = canFarAttack = isGettingHit = isRockHit = false;
  for (const Ref<AudioSource>& source : musicSources) {
    if (source) start(fade_out_music(source));
  }
  start(show_game_over());
}

Sequence DorvArena::show_game_over() {
  co_await seconds(death_fade_seconds);
  set_active(game_over, true);
}

Sequence DorvArena::fade_out_music(Ref<AudioSource> source) {
  const float starting = source->volume;
  while (source->volume > silent_volume) {
    // Falls by a share of the starting volume, so any source takes about four seconds: one at 0.8
    // loses 0.2 a second.
    source->volume -= starting * clock::delta() / death_fade_seconds;
    co_await next_frame();
  }
  source->stop();
  // Restored once stopped, so that a later play is not silent.
  source->volume = starting;
}

}  // namespace encerrado
