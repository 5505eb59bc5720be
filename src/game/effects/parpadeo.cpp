/*
 * Shows the eyelids and hides them after a fixed wait. Parpadeo1 also gives movement back, about
 * 6.67 s after it starts, but leaves it to on_start to show the eyelids and switch the movement
 * controls off beforehand.
 */
#include "game/effects/parpadeo.h"

#include "engine/animation/animator.h"
#include "game/flow/jugador.h"
#include "game/player/ui_canvas.h"

namespace encerrado {

void Parpadeo::on_start() {
  UI_Canvas::ui_canvas->parpado->set_active(true);
  UI_Canvas::ui_canvas->estado_ui_de_movimiento(false);
  start(Parpadeo1());
}

Sequence Parpadeo::Parpadeo1() {
  co_await seconds(5.6667F);
  UI_Canvas::ui_canvas->parpado->set_active(false);
  co_await seconds(1);
  UI_Canvas::ui_canvas->estado_ui_de_movimiento(true);
  find<Jugador>()->movimiento_estado(true);
  object().set_local_position(Vec3{0});
}

Sequence Parpadeo::Parpadeo2() {
  const Ref eyelids = UI_Canvas::ui_canvas->parpado;
  eyelids->set_active(true).get<Animator>()->restart("Parpado2");
  co_await seconds(5.33333F);
  eyelids->set_active(false);
}

void Parpadeo::ActivarParpadeo(int which) {
  // Numbers other than 1 and 2 start nothing.
  if (which == 1) start(Parpadeo1());
  if (which == 2) start(Parpadeo2());
}

}  // namespace encerrado
