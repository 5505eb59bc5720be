#pragma once

#include "game/player/hud_buttons.h"

namespace encerrado {

class Animator;
class AudioSource;
class Graphic;
class NavAgent;

/// The HUD's pause button, and the owner of the pause. Any of its references may be empty.
class BotonConfiguracion : public PressButton {
public:
  /// The heartbeat and the breathing.
  Ref<Object> Corazon_Y_Respiracion;
  Ref<Component> blur;
  Refs<Graphic> imagesHUD;
  // The psychopath's.
  Ref<NavAgent> navAgent;
  Ref<Animator> animator;
  Refs<Component> enemyAiScripts;
  // The player's.
  Ref<Component> playerController;
  Ref<Component> playerLookpad;

  void on_create() override;
  void press() override { ActivarPausa(); }

  void ActivarPausa();
  /// Undoes all of the pause but the time scale, which is the caller's to set.
  void DesactivarPausa();
  void SetHUDBOpacity(float alpha);

private:
  void set_paused(bool paused);

  Ref<AudioSource> fuente;
  float originalAnimatorSpeed = 1;
  bool paused_ = false;
};

}  // namespace encerrado
