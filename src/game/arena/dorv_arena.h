#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "engine/core/template.h"

namespace encerrado {

class Animator;
class AudioSource;
class CharacterController;
class FP_CameraLook;
class FP_Controller;
class HeadLookAt;
class KnifeSpawner;
class NavAgent;

/// The psychopath as the arena's boss. He waits, then runs at the player, stabs in reach, throws knives from further
/// off (one aimed throw, or a barrage at the player and beside them), flinches at each rock that hits him, goes down
/// for a while after enough of them and drops the real knife, and gets up again. The player's death ends the fight.
class DorvArena : public Component {
public:
  // What he stands on, moves and aims at.
  Ref<NavAgent> agent;
  Ref<Animator> animator;
  /// The player.
  Ref<Object> target;
  /// His eyes, and where on the player he looks.
  Ref<Object> sightOrigin;
  Ref<Object> sightTarget;
  /// Beside the player: where a barrage also aims.
  Ref<Object> leftSideTarget;
  Ref<Object> rightSideTarget;
  Ref<HeadLookAt> head;
  Ref<FP_Controller> fpController;
  Ref<FP_CameraLook> fpCameraLook;
  /// Taken from `target` before the first frame.
  Ref<CharacterController> playerController;
  Refs<AudioSource> musicSources;
  /// Shown as the player dies, and the end of the fight four seconds later.
  Ref<Object> dead_player_c;
  Ref<Object> game_over;
  /// His taunts, heard while he hunts.
  Ref<Object> voice;
  Ref<KnifeSpawner> knife_spawn;
  Ref<Object> fakeKnife;
  Ref<AudioSource> audioSource;
  Sound throwSound;
  Template knifePrefab;
  /// In his hand: where the knives leave from.
  Ref<Object> knifeSpawnPoint;
  /// What the player can hide behind from his throws.
  Refs<Object> coverObjects;
  LayerMask playerLayer;
  LayerMask blockLayers;

  float attackRange = 2.5F;
  float farAttackRange = 10;
  /// How far his stab reaches.
  float attackRadius = 5;

  float idleTime = 8;
  float timer = 0;
  float minFarAttackDuration = 3;
  float maxFarAttackDuration = 5;
  float minFarAttackCooldown = 12;
  float maxFarAttackCooldown = 20;
  float initialFarAttackDelayMin = 5;
  float initialFarAttackDelayMax = 10;

  float barrageChance = 0.6F;
  float barrageCooldown = 20;
  Refs<Object> availableTargets;
  float knifeSpeed = 30;
  bool predictPlayerMovement = true;
  float predictionAccuracy = 0.9F;
  int minThrowsInSubPattern = 1;
  int maxThrowsInSubPattern = 2;
  float delayBetweenThrows = 0.8F;
  float barrageKnifeSpeed = 45;
  float barrageSpread = 1.5F;
  bool predictDuringBarrage = false;

  int rockHitCount = 0;
  int maxRockHits = 8;

  bool isAttacking = false;
  bool isFarAttacking = false;
  bool canFarAttack = false;
  bool isFarAttackCooldown = false;
  bool isGettingHit = false;
  bool isRockHit = false;
  bool isInPreDeadState = false;
  bool isInToLifeState = false;
  bool isPlayerDead = false;
  bool isBarrageOnCooldown = false;
  bool isPerformingBarrage = false;
  bool isFirstRangedAttack = true;
  bool hasCheckedMeleeHit = false;
  bool isKnifeThrown = false;

  /// The time of a single far attack, and what going down and getting up take.
  static constexpr float single_far_attack_seconds = 2;
  static constexpr float melee_seconds = 1;
  static constexpr float melee_damage_at = 0.5F;
  static constexpr float recovery_seconds = 3.5F;
  static constexpr float down_seconds = 5;
  static constexpr float getting_up_seconds = 3.24F;
  static constexpr float death_fade_seconds = 4;

  void OnPlayerDeath();
  void GetHit();
  /// An event of his stab.
  void DealTripleDamage();
  /// An event of his throw.
  void ThrowKnifeEvent();
  void FireSingleKnife(const Ref<Object>& throwTarget, float speed, bool applyPrediction, float spread);
  void PlayThrowSound();

  bool CanSeePlayer() const;
  bool IsPlayerBehindCover() const;
  void HandlePlayerVisible(const Ref<Object>& player);
  void Run();
  void Attack();
  void PerformNormalFarAttack();
  void PerformBarrageAttack();
  void EnterPreDeadState();
  /// Whether he can be hurt and move now: neither hit, down nor getting up.
  bool recovering() const { return isGettingHit || isRockHit || isInPreDeadState || isInToLifeState; }

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

private:
  void RotateTowardsPlayer();
  void ExecuteMeleeDamageCheck();
  void halt();
  void set_speed(float speed);
  float agent_speed() const;
  Sequence far_attack_permission();
  Sequence attack_sequence();
  Sequence far_attack_timer(float duration);
  Sequence far_attack_cooldown();
  Sequence barrage_throws();
  /// A barrage's knife leaves at the release of a throw of its own.
  void fire_barrage_knife();
  /// The barrage is over: a throw of it that is wound up throws nothing, and its aim goes.
  void break_off_barrage_throw();
  Sequence barrage_cooldown();
  Sequence single_throw();
  Sequence recovery();
  Sequence down();
  Sequence TransitionToLife();
  Sequence fade_out_music(Ref<AudioSource> source);
  Sequence show_game_over();

  Task down_;
  /// Where the barrage's throw that is being wound up aims.
  Ref<Object> barrage_aim_;
};

}  // namespace encerrado
