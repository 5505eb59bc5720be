#pragma once

#include "game/player/hud_buttons.h"
#include "game/settings/pause_click.h"

// The buttons of the pause's panels. Each acts as soon as the pointer goes down on it.
namespace encerrado {

class BotonConfiguracion;

/// Back to the game.
class BotonResumir : public PressButton {
public:
  Ref<BotonConfiguracion> pauseManager;

  void press() override;
};

/// Plays a click, then shows one of the pause's panels in place of another. The panels are those of `UI_Canvas`.
class PanelSwitch : public PressButton {
public:
  void on_create() override;
  void press() override;

protected:
  enum class Panel { pause, settings, sensitivity };
  using Click = PauseClick::Kind;
  PanelSwitch(Panel from, Panel to, Click click) : from_{from}, to_{to}, click_{click} {}

private:
  PauseClick fuente;
  Panel from_;
  Panel to_;
  Click click_;
};

class BotonOptions : public PanelSwitch {
public:
  BotonOptions() : PanelSwitch{Panel::pause, Panel::settings, Click::forward} {}
};

class SensitivityOptions : public PanelSwitch {
public:
  SensitivityOptions() : PanelSwitch{Panel::pause, Panel::sensitivity, Click::forward} {}
};

class BotonBack : public PanelSwitch {
public:
  BotonBack() : PanelSwitch{Panel::settings, Panel::pause, Click::back} {}
};

class BotonBackInSensi : public PanelSwitch {
public:
  BotonBackInSensi() : PanelSwitch{Panel::sensitivity, Panel::pause, Click::back} {}
};

/// Leaves the paused game for the menu.
class BotonMenu : public PressButton {
public:
  void press() override;
};

/// Sets the time scale back to 1, and nothing else.
class ResumeTime : public Component {
public:
  void Resume();
};

/// The back key. In the game it presses the pause button, if that is shown; in the pause, the back or resume button of
/// the panel that is shown.
class PauseBackKey : public Component {
public:
  Ref<BotonConfiguracion> pause;
  Ref<PressButton> resume;
  Ref<PressButton> back_from_settings;
  Ref<PressButton> back_from_sensitivity;

  void on_frame() override;
};

}  // namespace encerrado
