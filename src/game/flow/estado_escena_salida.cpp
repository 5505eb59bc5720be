/*
 * Starts the camera animation and two independent timers, one for the end sign and one for the
 * scene change.
 */
#include "game/flow/estado_escena_salida.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/stage.h"
#include "game/player/ui_canvas.h"

namespace encerrado {

void EstadoEscenaSalida::on_create() {
  fuente = get<AudioSource>();
}

void EstadoEscenaSalida::on_start() {
  if (camara) {
    if (const Ref animator = camara->get<Animator>()) animator->play("CamaraEscapar");
  }
  // Both delays count from the start of the scene and run even when there is no camera or
  // animator.
  after(end_sign_at, [this] { activar_cartel_fin(); });
  after(menu_at, [this] { cambiar_escena(); });
}

void EstadoEscenaSalida::activar_cartel_fin() {
  if (UI_Canvas::ui_canvas) set_active(UI_Canvas::ui_canvas->cartel_fin, true);
}

void EstadoEscenaSalida::cambiar_escena() {
  stage::load(next_scene);
}

}  // namespace encerrado
