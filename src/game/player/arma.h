#pragma once

#include "game/player/objeto.h"

namespace encerrado {

/// Base of the pick-ups that shoot.
class Arma : public Objeto {
public:
  bool cargada = false;

  virtual void disparar() {}
};

}  // namespace encerrado
