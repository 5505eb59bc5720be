#pragma once

#include "engine/core/core.h"

namespace encerrado {

class Camera;
class FP_CameraLook;
class FP_Controller;

/// Brings the player into the arena: puts them at its pose, and shows the place through its own camera for seven
/// seconds, in which the player can neither move nor look about and the HUD is away.
class Arena_Start : public Component {
public:
  /// The player's object.
  Ref<Object> targetObject;
  Vec3 newPosition{0};
  /// Euler angles.
  Vec3 newRotation{0};
  /// The camera of the entry shot.
  Ref<Object> targetCamera;
  /// The player's camera.
  Ref<Camera> otherCamera;
  float newFarClipPlane = 25;
  /// Hidden while the shot lasts.
  Refs<Object> imageElements;
  Ref<FP_Controller> fpController;
  Ref<FP_CameraLook> fpCameraLook;
  bool hasTeleported = false;

  /// How long the shot holds the controls.
  static constexpr float shot_seconds = 7;
  static constexpr float arena_walk_speed = 6.5F;

  void on_start() override;

private:
  Sequence hide_images();
  Sequence hold_controls();
};

}  // namespace encerrado
