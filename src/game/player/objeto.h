#pragma once

#include "engine/audio/audio_clip.h"
#include "game/player/elemento.h"

namespace encerrado {

class Body;
class Camara;
class Psicopata;

/// Base of every pick-up. Held, it is inactive and a hand model stands for it.
class Objeto : public Elemento {
public:
  enum class SonidoAlCaer { Solido, Vidrio };

  /// One of `ObjetosEnMano`, and the state that its animator starts in.
  struct HandModel {
    Ref<Object> model;
    std::string state;
  };

  Sound sonidoCaida;
  SonidoAlCaer sonidoAlCaer = SonidoAlCaer::Solido;
  /// Lands without a sound.
  bool liviano = false;
  /// Dropped, and not yet on a floor.
  bool arrojado = false;

  /// Puts down whatever is held, takes this and shows its hand model.
  void accion_general() override;
  void accion_secundaria(bool expulsarHaciaAdelante) override;

  void agarrar_objeto();
  void soltar_objeto(Vec3 desfaseDeLaCamara, Vec3 direccion, float fuerza);
  void colision(const Contact& coll);
  void dormir_rigidbody();

  virtual HandModel hand_model() const { return {}; }
  /// Whether holding it takes the action icon, the crosshair and the drop icon off the screen.
  virtual bool hides_hud() const { return false; }

  void on_create() override;
  void on_physics_step() override;
  void on_contact_enter(const Contact& contact) override;
  void on_trigger_stay(Collider& other) override;

protected:
  Ref<Psicopata> psicopata;
  Ref<Body> rb;
  Ref<Camara> camara;

private:
  /// Where it comes back if it ever falls out of the world.
  Vec3 refuge_{0};
};

}  // namespace encerrado
