#pragma once

#include "game/psychopath/sight.h"

// Two older sights, which sweep the room with a fan of rays.
namespace encerrado {

/// Chases and kills.
class VistaPsicopata2 : public Sight {
public:
  VistaPsicopata2() : Sight{1} {}

  /// The rays lie 1 / `rays` apart, from half a metre left to a metre right of each metre ahead.
  float rays = 10;
  float max_ray_length = 100;
  /// A ray has met the player at some time.
  bool stay = false;

  void on_frame() override;
};

/// Only says whether it sees `noname`.
class DorvVista : public Component {
public:
  Ref<Object> noname;
  /// To each side.
  int rays = 0;
  float angle = 0;
  float raydistance = 0;
  /// From the object to the rays' origin.
  Vec3 suka{0};

  bool isSee = false;

  void on_frame() override;

private:
  bool meets_target(float yaw) const;
};

}  // namespace encerrado
