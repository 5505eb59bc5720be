#pragma once

#include "game/player/player_trigger.h"

// Things in the house that give the player away.
namespace encerrado {

class AudioSource;
class CamaraDeVigilancia;
class Psicopata;

/// Makes a noise whenever it is knocked.
class ImpactSound : public Component {
public:
  Ref<AudioSource> impactSound;

  void on_contact_enter(const Contact& contact) override;
};

/// Falls when the player brushes past it, and is heard when it lands.
class FallingProp : public PlayerTrigger {
public:
  bool en_el_aire = false;
  bool caido = false;

  virtual void caer();

  void on_create() override;
  void on_contact_enter(const Contact& contact) override;

protected:
  virtual void land() = 0;

  Ref<Psicopata> psicopata;
};

/// Stays where it lands.
class Inestable : public FallingProp {
public:
  void on_player_enter(Collider& /*player*/) override { caer(); }

private:
  void land() override;
};

/// A picture, which glides back to its nail after `_time` seconds.
class PickDrop : public FallingProp {
public:
  float _time = 0;

  void caer() override;

  void on_create() override;
  void on_player_enter(Collider& player) override;

private:
  void land() override;
  Sequence go_back();

  Pose resting_;
};

/// Lets the player through its object and all below it.
class IgnorarColisionJugador : public Component {
public:
  std::string tagDelJugador{tag::Player};

  void on_create() override;
};

/// Boards that creak underfoot. Crouching gets across in silence, except on the two hardest difficulties.
class PisoCrujiente : public PlayerTrigger {
public:
  float creakCooldown = 1;

  void crujir();

  void on_player_enter(Collider& player) override;

private:
  float lastCreakTime = 0;
};

/// What a surveillance camera watches.
class ZonaPeligrosa : public PlayerTrigger {
public:
  Ref<CamaraDeVigilancia> camara;

  void on_player_enter(Collider& player) override;

private:
  float ultimaReproduccion = 0;
};

}  // namespace encerrado
