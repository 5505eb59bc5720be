#include "game/flow/puerta_final.h"

#include "game/flow/estado_juego.h"

namespace encerrado {

int PuertaFinal::trabas_a_desbloquear() {
  const Ref<EstadoJuego> run = EstadoJuego::estadoJuego;
  if (!run) return -1;
  const int extra = run->bloqueosAdicionales ? 1 : 0;
  switch (run->dificultad) {
    case EstadoJuego::Dificultad::Extrema:
    case EstadoJuego::Dificultad::Ghost: return 5;
    case EstadoJuego::Dificultad::Dificil: return 5 + extra;
    case EstadoJuego::Dificultad::Normal: return 4 + extra;
    case EstadoJuego::Dificultad::Facil: return 3 + extra;
  }
  return -1;
}

}  // namespace encerrado
