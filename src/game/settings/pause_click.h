#pragma once

#include "engine/core/ref.h"

namespace encerrado {

class AudioSource;

/// The clicks of the pause's buttons, played on the first-person camera's own source.
class PauseClick {
public:
  enum class Kind { forward, back };

  /// Takes the source of the object that carries `Camara`, if there is one.
  void take_source();
  /// `Sonidos.seleccionar` forward, `seleccionar_2` back, at half volume and once.
  void play(Kind kind) const;

private:
  Ref<AudioSource> fuente;
};

}  // namespace encerrado
