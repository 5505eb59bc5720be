/*
 * Stages the player's entry: it moves them once, switches to the entry camera and starts two timed
 * sequences side by side. Both wait `shot_seconds`, so the images, the player's camera and the
 * controls come back together.
 */
#include "game/arena/arena_start.h"

#include "engine/render/camera.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"

namespace encerrado {

void Arena_Start::on_start() {
  set_enabled(otherCamera, false);
  if (!targetObject) {
    log::warning("Target object is not assigned!");
  } else if (!hasTeleported) {
    targetObject->set_position(newPosition);
    targetObject->set_euler(newRotation);
    hasTeleported = true;
  }
  if (targetCamera) {
    targetCamera->set_active(true);
  } else {
    log::warning("Target camera is not assigned!");
  }
  if (otherCamera) {
    otherCamera->far_plane = newFarClipPlane;
  } else {
    log::warning("Other camera is not assigned!");
  }
  if (fpController) fpController->walkSpeed = arena_walk_speed;
  start(hide_images());
  start(hold_controls());
}

Sequence Arena_Start::hide_images() {
  for (const Ref<Object>& image : imageElements) set_active(image, false);
  co_await seconds(shot_seconds);
  for (const Ref<Object>& image : imageElements) set_active(image, true);
}

// Ends what `on_start` began: the player's camera, disabled there, is enabled here along with the
// controls.
Sequence Arena_Start::hold_controls() {
  set_enabled(fpController, false);
  set_enabled(fpCameraLook, false);
  co_await seconds(shot_seconds);
  set_enabled(otherCamera, true);
  set_enabled(fpController, true);
  set_enabled(fpCameraLook, true);
}

}  // namespace encerrado
