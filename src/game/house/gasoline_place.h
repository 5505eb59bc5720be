#pragma once

#include "game/player/elemento.h"

namespace encerrado {

/// A spot where the gasoline can be poured out. For now it is only the mark that it has been poured, which the car's
/// tank reads; the pouring itself belongs here too.
class GasolinePlace : public Elemento {
public:
  bool isUsed = false;

  bool IsGasolineUsed() const { return isUsed; }
};

}  // namespace encerrado
