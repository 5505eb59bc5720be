#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace encerrado {

class Animator;
class Canvas;
class Controlador;
class FP_CameraLook;
class FP_Controller;
class Image;
class Jugador;

/// Wounds that do not kill at once, and the collapse in the graves' gas.
class PlayerDamage : public Component {
public:
  /// The view's, with the triggers "Damage", "OnDead" and "GasPlayer".
  Ref<Animator> animator;
  int maxHealth = 100;
  Ref<Image> healthBar;
  Ref<Image> bloodImage;
  Sound knifeHitSound;
  Sounds damageSounds;
  /// Seconds without a wound before the blood fades, and its opacity lost in a second.
  float bloodFadeTime = 10;
  float bloodFadeSpeed = 0.2F;
  Ref<Canvas> basa_canvas;
  Ref<Controlador> stand;
  Ref<FP_Controller> fpController;
  Ref<FP_CameraLook> fpCameraLook;
  /// Shown by the gas collapse.
  Ref<Object> timelines;
  /// The arena's boss listens to this.
  Event<> died;

  int currentHealth = 100;
  int damageCount = 0;
  int damageValue = 1;
  bool isDead = false;

  /// One wound. It costs `damageValue`, whatever the caller asks for.
  void TakeDamage(int damage);
  void Die();
  void ActivateTripleDamage();
  void GasPreDie();
  void OffPlayer() { set_control(false); }
  void OnPlayer() { set_control(true); }

  void on_start() override { currentHealth = maxHealth; }
  void on_frame() override;

private:
  void set_control(bool control);
  void collapse(std::string_view trigger);
  void play_hurt_sound();

  Sounds availableDamageSounds;
  float timeSinceLastHit = 0;
  bool isTripleDamage = false;
};

/// Stuns the player who lands from a height, and makes them limp for a while.
class PlayerInAir : public Component {
public:
  /// How long a hard landing keeps the player down.
  static constexpr float stun_seconds = 2;

  Ref<FP_Controller> fpController;
  Ref<Animator> animator_break;
  float fallHeightThreshold = 5;
  float originalWalkSpeed = 4.5F;
  Sound fallSound;
  Ref<Jugador> jugador;
  Ref<Image> fallImage;
  Ref<Controlador> stand;
  Ref<Canvas> basa_canvas;

  bool isFalling = false;
  bool isRecovering = false;

  void on_create() override;
  void on_frame() override;

private:
  Sequence land_hard();
  Sequence limp();

  Ref<Animator> animator;
  float fallStartHeight = 0;
};

}  // namespace encerrado
