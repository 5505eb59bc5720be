#include "game/menu/boton_configuracion.h"

#include "engine/animation/animator.h"
#include "engine/core/core.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/graphic.h"
#include "game/audio/sonidos.h"
#include "game/player/camara.h"
#include "game/player/ui_canvas.h"

namespace encerrado {
namespace {

constexpr float hud_opacity = 0.6F;
constexpr float click_volume = 0.5F;

}  // namespace

void BotonConfiguracion::on_create() {
  if (const Ref<Camara> camera = find<Camara>()) fuente = camera->get<AudioSource>();
  encerrado::set_enabled(blur, false);
}

void BotonConfiguracion::ActivarPausa() {
  clock::set_scale(0);
  // A lost connection may pause a game that is paused already, with the animator standing.
  if (animator && !paused_) originalAnimatorSpeed = animator->speed;
  set_paused(true);
}

void BotonConfiguracion::DesactivarPausa() {
  set_paused(false);
}

void BotonConfiguracion::set_paused(bool paused) {
  paused_ = paused;
  const auto enable = [](const Refs<Component>& components, bool enabled) {
    for (const Ref<Component>& component : components) encerrado::set_enabled(component, enabled);
  };
  enable({playerController, playerLookpad}, !paused);
  if (paused) enable(enemyAiScripts, false);
  if (animator) animator->speed = paused ? 0 : originalAnimatorSpeed;
  if (navAgent) navAgent->stopped = paused;
  if (!paused) enable(enemyAiScripts, true);  // last, for they may set the speed and stop the agent themselves
  encerrado::set_enabled(blur, paused);

  SetHUDBOpacity(paused ? 0 : hud_opacity);
  if (fuente && Sonidos::sonidos) {
    fuente->loop = false;
    fuente->volume = click_volume;
    fuente->play(paused ? Sonidos::sonidos->seleccionar : Sonidos::sonidos->seleccionar_2);
  }
  set_active(Corazon_Y_Respiracion, !paused);
  if (UI_Canvas::ui_canvas) set_active(UI_Canvas::ui_canvas->cartel_configuracion, paused);
}

void BotonConfiguracion::SetHUDBOpacity(float alpha) {
  for (const Ref<Graphic>& image : imagesHUD) {
    if (image) image->set_alpha(alpha);
  }
}

}  // namespace encerrado
