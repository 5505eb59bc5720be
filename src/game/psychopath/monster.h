#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

// A simpler monster than the psychopath: it roams, follows a player whom it sees, and is stunned by a key.
namespace encerrado {

class Animator;
class NavAgent;

/// Its eye, which stays on the player.
class enemyVisBehaivor : public Component {
public:
  /// The tag of the collider by which the player is seen.
  static constexpr std::string_view target_tag = "PuntoDetect";

  Ref<Object> player;
  /// Fades the chase theme in and out.
  Ref<Animator> animSND;
  bool isSee = false;

  void on_frame() override;
};

class monsterController : public Component {
public:
  Ref<Object> player;
  Refs<Object> points;
  Ref<enemyVisBehaivor> va;
  Ref<Animator> anim;
  Ref<Animator> _player;  ///< shows the player's stunning blow
  Ref<Object> head;
  /// Where the head looks while it sees the player, and while it does not.
  Ref<Object> pointPlayer;
  Ref<Object> pointNotSee;
  /// Off during a stun.
  Ref<Object> dieTrigger;
  Ref<Object> visObject;
  Ref<Object> chaseTheme;
  Sound stunSound;

  bool isStunned = false;

  void on_start() override;
  void on_frame() override;

private:
  /// The values of the animator's "anim".
  enum class Gait { idle = 1, walk, run, stunned };

  Sequence roam();
  Sequence stun();
  /// The player's stunning blow, and then his hands at rest.
  Sequence blow();
  void set_stunned(bool stunned);
  void show(Gait gait);

  Ref<NavAgent> agent;
};

class monsterAudio : public Component {
public:
  Sounds steps;
  /// It growls one of the first three while it sees the player.
  Sounds audioCues;
  Ref<enemyVisBehaivor> vis;

  /// For an animation event.
  void Step();

  void on_start() override { start(growl()); }

private:
  Sequence growl();
};

}  // namespace encerrado
