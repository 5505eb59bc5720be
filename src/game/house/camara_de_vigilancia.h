#pragma once

#include "game/player/elemento.h"

namespace encerrado {

class ParticleSystem;

/// A camera that the hammer or a shot breaks, once. Its children are the whole model, the broken one and the zone that
/// it watches.
class CamaraDeVigilancia : public Elemento {
public:
  Ref<ParticleSystem> particulas;
  bool rota = false;

  void romper();

  void accion_general() override { romper(); }
  void on_start() override;
  void on_frame() override;
};

}  // namespace encerrado
