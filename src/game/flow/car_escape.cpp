/*
 * Counts what has been brought to the car and opens it when the difficulty's total is reached.
 * Other code adds to the count through the static `car_`, `on_frame` offers the action once the
 * total is met, and `accion_general` opens the car.
 */
#include "game/flow/car_escape.h"

#include "engine/animation/animator.h"
#include "game/audio/musica.h"
#include "game/flow/estado_juego.h"
#include "game/player/ui_canvas.h"

namespace encerrado {

// With `locks_car` set, Normal needs 3 and Dificil 4, while Extrema stays at 3. Without a run the
// -1 keeps `count_one` from adding anything, as 0 is not below it.
int Car_Escape::lock_for_car() {
  const Ref<EstadoJuego> run = EstadoJuego::estadoJuego;
  if (!run) return -1;
  const int extra = run->locks_car ? 1 : 0;
  switch (run->dificultad) {
    case EstadoJuego::Dificultad::Extrema: return 3;
    case EstadoJuego::Dificultad::Dificil:
    case EstadoJuego::Dificultad::Ghost: return 3 + extra;
    case EstadoJuego::Dificultad::Normal:
    case EstadoJuego::Dificultad::Facil: return 2 + extra;
  }
  return -1;
}

void Car_Escape::count_one() {
  if (car_ && car_->car_locks < lock_for_car()) ++car_->car_locks;
}

void Car_Escape::on_create() {
  Elemento::on_create();
  car_ = this;
  animator = get<Animator>();
}

void Car_Escape::accion_general() {
  // `abierta` keeps a second use from replaying the opening.
  if (car_locks < lock_for_car() || abierta) return;
  abrir();
  set_active(static_obj, false);
}

void Car_Escape::abrir() {
  abierta = true;
  if (animator) animator->play("Abrir");
  if (const Ref<UI_Canvas> hud = UI_Canvas::ui_canvas) {
    hud->estado_ui_de_movimiento(false);
    set_active(hud->punto, false);
  }
  set_active(DorvCar_Final, true);
  if (Musica::musica) Musica::musica->DesvanecerMusica();
}

}  // namespace encerrado
