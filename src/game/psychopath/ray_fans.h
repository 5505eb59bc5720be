#pragma once

#include "game/psychopath/sight.h"

namespace encerrado {
class Jugador;
class NavAgent;
}  // namespace encerrado

// Two older sights, which sweep the room with a fan of rays.
namespace encerrado {

/// Chases and kills.
class VistaPsicopata2 : public Sight {
public:
  VistaPsicopata2() : Sight{1} {}

  /// Degrees. The rays lie `angle_of_view` / `rays` apart, from half the angle to the left to the whole angle to
  /// the right; each leans sideways by its angle's share of the whole, metre for metre ahead.
  float angle_of_view = 30;
  float rays = 10;
  float max_ray_length = 100;
  /// A ray has met the player at some time.
  bool stay = false;

  void on_frame() override;
};

/// Only says whether it sees `noname`.
class DorvVista : public Component {
public:
  Ref<encerrado::Jugador> Jugador;
  Ref<Object> noname;
  /// To each side.
  int rays = 0;
  float angle = 0;
  float raydistance = 0;
  /// From the object to the rays' origin.
  Vec3 suka{0};

  bool isSee = false;
  /// Its own agent, for a scene that moves it by what it sees.
  Ref<NavAgent> DorvAi;

  void on_start() override;
  void on_frame() override;

private:
  bool meets_target(float yaw) const;
};

}  // namespace encerrado
