#pragma once

#include "game/player/elemento.h"

namespace encerrado {

/// The way out of the house.
class PuertaFinal : public Elemento {
public:
  static inline Ref<PuertaFinal> puertaFinal;

  /// The locks add themselves here.
  int trabas_desbloqueadas = 0;
  bool abierta = false;

  void on_create() override {
    Elemento::on_create();
    puertaFinal = this;
  }
};

}  // namespace encerrado
