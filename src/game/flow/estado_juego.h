#pragma once

#include <string>

#include "engine/core/core.h"

namespace encerrado {

/// The settings of the run, which the menu's Play fills in. It survives scene loads.
class EstadoJuego : public Component {
public:
  enum class Dificultad { Extrema, Dificil, Normal, Facil, Ghost };

  static inline Ref<EstadoJuego> estadoJuego;

  Dificultad dificultad = Dificultad::Dificil;
  /// The extra locks: on the final door, on the backyard door and on the car.
  bool bloqueosAdicionales = false;
  bool lock_backyard = false;
  bool locks_car = false;
  /// The code that the menu accepted, or empty.
  std::string codigoEnEscena;

  /// Whether floors creak follows from the difficulty, so `crujen` changes nothing.
  void EstablecerOpciones(int dif, bool bloqueos, bool /*crujen*/, std::string codigo) {
    codigoEnEscena = std::move(codigo);
    dificultad = static_cast<Dificultad>(dif);
    bloqueosAdicionales = lock_backyard = locks_car = bloqueos;
  }

  void on_create() override { keep_first_across_scenes(estadoJuego, *this); }
};

}  // namespace encerrado
