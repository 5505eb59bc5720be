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

  /// How many locks and boards the final door needs. Extra locks count on `Dificil`, `Normal` and `Facil` only.
  static int trabas_para(Dificultad dificultad, bool adicionales) {
    const int extra = adicionales ? 1 : 0;
    switch (dificultad) {
      case Dificultad::Extrema:
      case Dificultad::Ghost: return 5;
      case Dificultad::Dificil: return 5 + extra;
      case Dificultad::Normal: return 4 + extra;
      case Dificultad::Facil: return 3 + extra;
    }
    return -1;
  }

  void on_create() override { keep_first_across_scenes(estadoJuego, *this); }
};

}  // namespace encerrado
