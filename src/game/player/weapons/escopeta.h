#pragma once

#include "game/player/arma.h"

namespace encerrado {

class Animator;
class ExplosionManager;
struct Hit;

/// The shotgun. It holds one cartridge.
class Escopeta : public Arma {
public:
  /// The tags of what a shot breaks.
  static constexpr std::string_view hook_tag = "Gancho";
  static constexpr std::string_view camera_tag = "CamaraDeVigilancia";

  Ref<Animator> animator;  ///< the hand model's
  float radioDeImpacto = 0.5F;

  void asignar_cartucho() { cargada = true; }

  void disparar() override;
  void accion_general() override;
  void accion_secundaria(bool expulsarHaciaAdelante) override;
  HandModel hand_model() const override;
  void on_create() override;
  void on_start() override { asignar_accion(Accion::Agarrar); }

private:
  void strike(const Hit& hit);
  void stun(const Hit& hit);

  Ref<ExplosionManager> explosionManager;
};

/// Goes straight into an empty shotgun in the hand, and cannot be carried.
class Cartucho : public Objeto {
public:
  void accion_general() override;
  void on_start() override { asignar_accion(Accion::Agarrar); }
};

}  // namespace encerrado
