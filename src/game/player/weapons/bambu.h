#pragma once

#include "game/player/arma.h"

namespace encerrado {

class Dardo;

/// The blowpipe. It offers the player no action, but works when it is called.
class Bambu : public Arma {
public:
  /// The dart's speed.
  float fuerza = 20;

  void asignar_dardo(Dardo& loaded);

  void disparar() override;
  /// The weapon that is then held is the `Bambu` of the hand model.
  void accion_general() override;
  void accion_secundaria(bool expulsarHaciaAdelante) override;
  HandModel hand_model() const override;
  void on_frame() override;

private:
  Ref<Dardo> dardo;
};

/// Stuns the psychopath, and sticks in him.
class Dardo : public Objeto {
public:
  Ref<Bambu> bambu;  ///< the hand model's
  bool dardo_disparado = false;

  void accion_general() override;
  void on_frame() override;
  void on_contact_enter(const Contact& contact) override;
};

}  // namespace encerrado
