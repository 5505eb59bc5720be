#pragma once

#include "game/player/elemento.h"

namespace encerrado {

/// The aim ray, on the first-person camera.
class Vista : public Component {
public:
  static inline Ref<Vista> vista;

  /// The ray's length.
  float distancia_minima = 2.5F;
  Ref<Elemento> elemento_en_vista;

  /// The aimed element's action as an index, or -1 if there is nothing to do.
  int obtener_elemento() const;
  bool algun_objeto_en_vista() const { return static_cast<bool>(elemento_en_vista); }

  /// The layers of what the ray looks for, and of the walls and floors through which nothing can be taken.
  static LayerMask aimable();
  static LayerMask opaque();

  void on_create() override { vista = this; }
  void on_frame() override;
  void on_disable() override { elemento_en_vista = {}; }

private:
  bool naming_ = false;
};

}  // namespace encerrado
