#pragma once

#include "game/player/elemento.h"

namespace encerrado {

/// The way out of the house. Once it has counted as many undone locks as the run asks for, it can be used.
class PuertaFinal : public Elemento {
public:
  static inline Ref<PuertaFinal> puertaFinal;

  /// The locks add themselves here.
  int trabas_desbloqueadas = 0;
  bool abierta = false;
  Ref<Object> traba_con_electricidad;
  Ref<Object> candado_rojo;

  /// What the run's difficulty and extra locks ask for: Extrema and Ghost 5, Dificil 5, Normal 4 and Facil 3, each
  /// with one more for the extra locks; -1 without a run.
  static int trabas_a_desbloquear();

  void on_create() override {
    Elemento::on_create();
    puertaFinal = this;
  }
  void on_frame() override { offer(trabas_desbloqueadas == trabas_a_desbloquear()); }
};

}  // namespace encerrado
