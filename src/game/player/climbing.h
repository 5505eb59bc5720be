#pragma once

#include "game/player/elemento.h"
#include "game/player/player_trigger.h"

namespace encerrado {

class Agacharse;
class AudioSource;
class FP_Controller;
class FP_Joystick;

/// A ladder that is climbed once, a frame's worth with each use: up to its foot, up its length, off its top.
class ladderElemento : public Elemento {
public:
  enum class Process { approach = -1, rise, step_off, finished };

  /// A scene makes it climbable by starting it earlier than `finished`.
  Process process = Process::finished;
  Ref<Object> Jugador;
  Ref<Agacharse> agacharse;
  Vec3 before_pos{0};       ///< its foot
  float last_rot = 268.7F;  ///< the yaw that faces it
  float height = 0;         ///< in the world
  Vec3 vect{0};             ///< the way off the top
  float deep = 0;           ///< how far
  float speed = 1;

  void accion_general() override;
  void on_start() override;

private:
  void approach();
  void rise();
  void step_off();
  void set_player_free(bool free);

  Ref<FP_Controller> fp_controller;
  float prev_gravity = 0;
  float process_deep = 0;
};

/// A ladder with fixed ends. A player in its volume who pushes along it, up from the foot or down from the top, is held
/// on its line out of gravity's reach, and the stick or the forward and back keys take them up and down; at either end
/// it lets them go.
class LadderMovement : public PlayerTrigger {
public:
  Ref<Object> ladderTop;
  Ref<Object> ladderBottom;
  float climbSpeed = 5;
  /// The one on its own object, unless the scene names another.
  Ref<FP_Joystick> joystick;
  /// Plays while the player is climbing.
  Ref<AudioSource> climbingSound;

  bool onLadder() const { return onLadder_; }

  void on_start() override;
  void on_frame() override;
  void on_player_enter(Collider& /*entered*/) override { inside_ = true; }
  void on_player_exit(Collider& /*entered*/) override;

private:
  /// How hard the player pushes up the ladder, from -1 to 1.
  float push() const;
  void take_hold();
  void climb(float push);
  void let_go();

  Ref<Object> player;
  Ref<FP_Controller> legs;
  bool inside_ = false;
  bool onLadder_ = false;
};

/// Takes the player who enters down to the cellar, while another camera shows the way.
class new_location : public PlayerTrigger {
public:
  static constexpr Vec3 destination{12.379F, -1.133F, -18.634F};

  Ref<Object> camera_animation;
  Ref<Object> player;
  Ref<Object> camera_player;
  Ref<Object> camera_player2;
  Ref<FP_Controller> player_fps;
  Ref<Object> look_pad;
  float timeToWait = 7;

  void on_player_enter(Collider& entered) override;
};

}  // namespace encerrado
