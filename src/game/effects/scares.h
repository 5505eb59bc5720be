#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "game/player/player_trigger.h"

namespace encerrado {

class Animator;
class AudioSource;
class Camera;
class SpriteRenderer;

/// The easter egg: enough taps on the psychopath make him jump at the camera, once in an installation.
class DorvTapHandler : public Component {
public:
  static constexpr std::string_view EasterEggSaveKey = "DorvEasterEggTriggered";

  int requiredTaps = 25;
  Ref<Camera> mainCamera;
  Ref<Object> zoomTarget;
  /// On during the jumpscare, and off during it.
  Ref<Component> scriptToEnable;
  Ref<Component> cameraControllerScript;
  Sound jumpscareSound;

  static void Achievment();

  void on_start() override;
  void on_collider_pressed() override;

private:
  Sequence jumpscare();

  int currentTaps = 0;
  bool isPermanentlyDisabled = false;
};

/// An apparition: it shows when something tagged "ggg" is in its volume, makes `target` look at it, and is gone.
/// A scene shows three at the most.
class efs : public Component {
public:
  Ref<Object> target;
  float lifeTime = 1;
  /// One of these is drawn.
  Refs<SpriteRenderer> spr;

  void on_start() override;
  void on_frame() override;
  void on_trigger_stay(Collider& other) override;

private:
  Sequence appear();

  Ref<SpriteRenderer> chosen_;
  bool ag = false;
};

/// Plays "screamer" when the player first enters.
class screamer : public PlayerTrigger {
public:
  Ref<Animator> animator;
  bool isPlayed = false;

  void on_player_enter(Collider& player) override;
};

/// Plays "Screamer" if, when it starts, the screamer is in plain sight of the camera.
class RayScreamer : public Component {
public:
  Ref<Object> CameraTransform;
  Ref<Object> Screamer;
  Ref<Animator> animator;
  float max_ray_length = 10;
  bool speredi = false;

  void on_start() override;
};

/// Lets a scene event play its object's timeline.
class RayScream : public Component {
public:
  void ActivateTimeline();
  void on_start() override;
};

/// Leaves for the bad ending's scene as soon as it starts.
class RandomBadScene : public Component {
public:
  void on_start() override;
};

}  // namespace encerrado
