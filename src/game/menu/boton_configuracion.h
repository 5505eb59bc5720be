#pragma once

#include <vector>

#include "game/player/hud_buttons.h"
#include "game/settings/pause_click.h"

namespace encerrado {

class Animator;
class Graphic;
class NavAgent;

/// The HUD's pause button, and the owner of the pause. Any of its references may be empty.
class BotonConfiguracion : public PressButton {
public:
  /// The opacity of the HUD's icons while the game runs.
  static constexpr float hud_opacity = 0.6F;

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

  /// Also when the game is paused already, which changes nothing.
  void ActivarPausa();
  /// Undoes all of the pause but the time scale, which is the caller's to set.
  void DesactivarPausa();
  void SetHUDBOpacity(float alpha);

  bool paused() const { return paused_; }

private:
  /// What the pause takes away, as it was before: a pause in a cutscene must not hand the controls back, nor wake
  /// what was asleep.
  struct Held {
    Ref<Component> component;
    bool enabled;
  };

  using Holds = std::vector<Held>;

  void hold();
  void release();

  PauseClick fuente;
  float originalAnimatorSpeed = 1;
  bool agentWasStopped = false;
  Holds player_;
  Holds enemy_;
  bool paused_ = false;
};

}  // namespace encerrado
