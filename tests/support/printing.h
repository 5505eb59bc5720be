#pragma once

#include <ostream>

#include "game/flow/estado_juego.h"

// How values of the game read in the names of tests and in their failures.
namespace encerrado {

inline void PrintTo(EstadoJuego::Dificultad difficulty, std::ostream* out) {
  constexpr const char* names[] = {"Extrema", "Dificil", "Normal", "Facil", "Ghost"};
  *out << names[static_cast<int>(difficulty)];
}

}  // namespace encerrado
