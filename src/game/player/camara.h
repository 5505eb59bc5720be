#pragma once

#include "engine/core/object.h"

namespace encerrado {

/// Marks the first-person camera, so that others can find it.
class Camara : public Component {
public:
  /// From the eye, along the view.
  Ray aim() const { return {position(), object().forward()}; }
};

/// Marks the first-person body.
class ControladorPrimeraPersona : public Component {};

}  // namespace encerrado
