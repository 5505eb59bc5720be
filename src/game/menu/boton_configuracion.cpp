#include "game/menu/boton_configuracion.h"

#include "engine/animation/animator.h"
#include "engine/core/core.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/graphic.h"
#include "game/player/ui_canvas.h"

namespace encerrado {
namespace {

bool is_active(const Ref<Object>& object) {
  return object && object->active();
}

}  // namespace

void BotonConfiguracion::on_create() {
  fuente.take_source();
  encerrado::set_enabled(blur, false);
}

void BotonConfiguracion::ActivarPausa() {
  clock::set_scale(0);
  // A lost connection may pause a game that is paused already: what it holds is held from the first time, and a
  // settings panel that is open stays open, rather than under the pause panel.
  const bool again = std::exchange(paused_, true);
  if (!again) hold();
  encerrado::set_enabled(blur, true);
  SetHUDBOpacity(0);
  fuente.play(PauseClick::Kind::forward);
  set_active(Corazon_Y_Respiracion, false);
  if (const Ref<UI_Canvas>& panels = UI_Canvas::ui_canvas) {
    const bool in_a_panel = again && (is_active(panels->panel_settings) || is_active(panels->sensitivity_settings));
    if (!in_a_panel) set_active(panels->cartel_configuracion, true);
  }
}

void BotonConfiguracion::DesactivarPausa() {
  if (std::exchange(paused_, false)) release();
  encerrado::set_enabled(blur, false);
  SetHUDBOpacity(hud_opacity);
  fuente.play(PauseClick::Kind::back);
  set_active(Corazon_Y_Respiracion, true);
  if (UI_Canvas::ui_canvas) set_active(UI_Canvas::ui_canvas->cartel_configuracion, false);
}

void BotonConfiguracion::hold() {
  const auto take = [](Holds& holds, const Refs<Component>& components) {
    holds.clear();
    for (const Ref<Component>& component : components) {
      if (!component) continue;
      holds.push_back({component, component->enabled()});
      component->set_enabled(false);
    }
  };
  take(player_, {playerController, playerLookpad});
  take(enemy_, enemyAiScripts);
  if (animator) originalAnimatorSpeed = std::exchange(animator->speed, 0);
  if (navAgent) agentWasStopped = std::exchange(navAgent->stopped, true);
}

void BotonConfiguracion::release() {
  const auto give_back = [](Holds& holds) {
    for (const Held& each : std::exchange(holds, {})) encerrado::set_enabled(each.component, each.enabled);
  };
  give_back(player_);
  if (animator) animator->speed = originalAnimatorSpeed;
  if (navAgent) navAgent->stopped = agentWasStopped;
  give_back(enemy_);  // last, for they may set the speed and stop the agent themselves
}

void BotonConfiguracion::SetHUDBOpacity(float alpha) {
  for (const Ref<Graphic>& image : imagesHUD) {
    if (image) image->set_alpha(alpha);
  }
}

}  // namespace encerrado
