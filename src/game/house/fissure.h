#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/sequence.h"
#include "game/player/elemento.h"

namespace encerrado {

class Animator;
class AudioSource;
class CapsuleCollider;
class Canvas;
class CharacterController;
class FP_Controller;
class Jugador;

/// A narrow crack in a wall that the player squeezes through sideways, from the end he is nearer to the other, in two
/// seconds; he cannot walk and passes through the wall meanwhile. It refuses while the shovel is in the hand.
class Fissure : public Elemento {
public:
  static constexpr float carry_seconds = 2;
  /// From the arrival until the player is given back his body and his HUD.
  static constexpr float settle_seconds = 0.1F;

  Ref<Object> playerObject;
  Ref<Object> entrada;
  Ref<Object> salida;
  /// The view's animator, which plays "Fissure".
  Ref<Animator> animator_camara;
  /// The play HUD, hidden on the way.
  Ref<Canvas> canvas;
  Sound soundEffect;
  float distanceThreshold = 1.5F;

  void accion_general() override;
  void on_create() override;
  void on_frame() override;

private:
  Sequence MovePlayer(Vec3 target);
  void set_body(bool enabled);

  Ref<Jugador> jugador;
  Ref<CharacterController> charController;
  Refs<CapsuleCollider> colliders;
  Ref<FP_Controller> fpController;
  Ref<AudioSource> audioSource;
  Task carry_;
};

}  // namespace encerrado
