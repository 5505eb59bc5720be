#pragma once

#include "game/player/arma.h"

namespace encerrado {

/// What the player holds.
class Cartera : public Component {
public:
  static inline Ref<Cartera> cartera;

  /// A weapon is here as well.
  Ref<Objeto> objeto_en_mano;
  Ref<Arma> arma_en_mano;
  /// A body part of the stunned psychopath.
  Ref<Elemento> hueso_en_mano;

  bool contiene_algo() const { return contiene_objeto() || contiene_arma() || contiene_hueso(); }
  bool contiene_objeto() const { return static_cast<bool>(objeto_en_mano); }
  bool contiene_arma() const { return static_cast<bool>(arma_en_mano); }
  bool contiene_hueso() const { return static_cast<bool>(hueso_en_mano); }

  template <class T>
  bool contiene() const {
    return objeto_en_mano.as<T>() || arma_en_mano.as<T>() || hueso_en_mano.as<T>();
  }

  Ref<Elemento> obtener_contenido() const {
    if (objeto_en_mano) return objeto_en_mano;
    if (arma_en_mano) return arma_en_mano;
    return hueso_en_mano;
  }

  void on_create() override { cartera = this; }
};

/// Whether the player holds a `T`.
template <class T>
bool holding() {
  return Cartera::cartera && Cartera::cartera->contiene<T>();
}

}  // namespace encerrado
