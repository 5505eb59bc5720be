#pragma once

#include "scenes/player/hud.h"

namespace encerrado {
class AnalogGlitch;
class Animator;
class Camera;
class FP_CameraLook;
class FP_Controller;
class HorrorEffect;
class Jugador;
class Mirar_A;
class MobilePostProcessingPro;
class Nightmare_PostProcessing;
class PlayerDamage;
class PlayerInAir;
}  // namespace encerrado

namespace encerrado::scenes {

/// The player: a body, its head, the neck that animations move, and the camera with the hands below it.
struct PlayerRig {
  Ref<Object> body;
  /// With the animator of `art::view_animations`.
  Ref<Object> neck;
  Ref<Camera> camera;
  /// The root of the hand models.
  Ref<Object> hands;

  Ref<Jugador> jugador;
  Ref<FP_Controller> walk;
  Ref<FP_CameraLook> look;
  Ref<PlayerDamage> damage;
  Ref<PlayerInAir> in_air;
  /// Turns the camera at a kill; whoever kills sets its target.
  Ref<Mirar_A> last_look;

  Ref<MobilePostProcessingPro> normal_look;
  Ref<Nightmare_PostProcessing> nightmare_look;
  Ref<HorrorEffect> horror;
  /// Disabled until something switches it on.
  Ref<AnalogGlitch> glitch;
};

/// The player starts without control, which the opening eyelids give. `bed` is on the floor where they wake.
PlayerRig build_player(const Hud& hud, const Pose& bed);

}  // namespace encerrado::scenes
