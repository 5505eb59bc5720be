#pragma once

#include "engine/core/single.h"
#include "game/player/elemento.h"

namespace encerrado {

/// A spot where the gasoline can be poured out. For now it is only the mark that it has been poured, which the car's
/// tank reads; the pouring itself belongs here too.
class GasolinePlace : public Elemento {
public:
  bool isUsed = false;

  bool IsGasolineUsed() const { return isUsed; }
};

/// The places of a scene where the petrol is poured; the first one made is the scene's.
class GasolineManager : public Component {
public:
  static inline Ref<GasolineManager> Instance;

  Refs<GasolinePlace> gasolinePlaces;

  void on_create() override { keep_first(Instance, *this); }
};

}  // namespace encerrado
