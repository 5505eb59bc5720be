/*
 * Holds the buttons of the pause and the handling of the back key. `PanelSwitch` swaps two panels
 * of the shared `UI_Canvas`, and its subclasses only name the two and the click. `PauseBackKey`
 * does no work of its own: it finds which panel is shown and presses the button that belongs to
 * it.
 */
#include "game/settings/pause_buttons.h"

#include "engine/core/core.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "game/menu/boton_configuracion.h"
#include "game/player/ui_canvas.h"
#include "game/services/interstitial_ad_manager.h"

namespace encerrado {
namespace {

bool shown(const Ref<Object>& object) {
  if (!object || !object->active()) return false;
  // An active object without a widget counts as shown; with one, the widget decides.
  const Ref<Widget> widget = object->get<Widget>();
  return !widget || widget->shown();
}

}  // namespace

void BotonResumir::press() {
  if (!pauseManager) {
    log::error("PauseManager не назначен в скрипте BotonResumir!");
    return;
  }
  clock::set_scale(1);
  pauseManager->DesactivarPausa();
}

void PanelSwitch::on_create() {
  fuente.take_source();
}

void PanelSwitch::press() {
  fuente.play(click_);
  if (!UI_Canvas::ui_canvas) return;
  const UI_Canvas& panels = *UI_Canvas::ui_canvas;
  const auto panel = [&](Panel which) -> const Ref<Object>& {
    switch (which) {
      case Panel::settings: return panels.panel_settings;
      case Panel::sensitivity: return panels.sensitivity_settings;
      case Panel::pause: break;
    }
    // `Panel::pause` breaks out of the switch to here.
    return panels.cartel_configuracion;
  };
  set_active(panel(to_), true);
  set_active(panel(from_), false);
}

void BotonMenu::press() {
  if (Publicidad::publicidad) Publicidad::publicidad->MostrarIntersticial();
  stage::load("EscenaMenu");
  clock::set_scale(1);
}

void ResumeTime::Resume() {
  clock::set_scale(1);
  log::info("Игра возобновлена, масштаб времени: {0}", clock::scale());
}

void PauseBackKey::on_frame() {
  if (!input::pressed(Key::escape) || !pause) return;
  const auto press = [](const Ref<PressButton>& button) {
    // A button that is hidden is not pressed, so the key can do no more than the pointer could.
    if (button && shown(button->object())) button->press();
  };
  if (!pause->paused()) {
    press(pause);
    // Without this return, the same key press could go on to press resume once the pause has
    // begun.
    return;
  }
  const Ref<UI_Canvas>& panels = UI_Canvas::ui_canvas;
  if (panels && shown(panels->panel_settings))
    press(back_from_settings);
  else if (panels && shown(panels->sensitivity_settings))
    press(back_from_sensitivity);
  else
    press(resume);
}

}  // namespace encerrado
