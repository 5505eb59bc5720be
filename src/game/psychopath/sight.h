#pragma once

#include "engine/core/core.h"

namespace encerrado {

class Agitacion;
class Jugador;
class Psicopata;

/// What the psychopath's sight and its older form share: the line to the player, the chase and the kill.
class Sight : public Component {
public:
  Ref<Object> player;
  /// The wide and the narrow scale of the sight's object.
  float escala_x_inicial = 1.35F;
  float escala_x_final = 0.6F;
  /// The player is in the sight's trigger: in front of him, or anywhere near once in view.
  bool speredi = false;
  /// The player is in view, and is followed until he is lost.
  bool en_zona = false;
  /// Blind: no chase and no kill.
  bool hacer_ojos_ciegos = false;

  /// Whether nothing stands between his eyes and the player.
  bool lo_ve() const;
  virtual void perseguir();
  /// Renews the chase while the player is in view, or was.
  void perseguir_al_jugador();
  void atacar_si_esta_cerca();
  /// Gives the player up, and ends the chase music.
  void lose_sight();
  void ajustar_escala_de_vision(bool agrandar);

  void on_create() override;

protected:
  explicit Sight(float kill_distance) : kill_distance_{kill_distance} {}

  /// Whether his head follows the player.
  virtual void stare(bool /*staring*/) {}
  float distance_to_player() const;

  Ref<Psicopata> psicopata;
  Ref<Jugador> jugador;

private:
  void use_shape_around(bool around);

  float kill_distance_;
  Ref<Agitacion> agitacion;
  /// The trigger in front of him, and the one all around that takes its place while the player is in view.
  Ref<Collider> mesh_collider;
  Ref<Collider> capsule_collider;
};

}  // namespace encerrado
