/*
 * Swaps the main view for a close-up camera and, while that camera is active, turns touch or mouse
 * input into rotation and distance of the inspected object. Two touches zoom and one turns; the
 * mouse is read for other touch counts.
 */
#include "game/player/inspect_object.h"

#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "game/close_up_view.h"

namespace encerrado {

void InspectObject::show_close_up(bool shown) {
  encerrado::show_close_up({inspectCamera, mainCamera, canvasToDisable, canvasToEnable}, shown);
  set_enabled(objectRenderer, !shown);
  set_active(objectsToDeactivate, !shown);
}

void InspectObject::on_frame() {
  if (!inspectCamera->active()) return;
  const std::vector<Touch>& touches = input::touches();
  if (touches.size() == 2) {
    const Vec2 span = touches[0].position - touches[1].position;
    // Taking each finger's movement back off gives the previous span. A pinch that grows from 280
    // to 300 yields 20, which at the default zoomSpeed brings the object 2 m nearer, before the
    // clamp.
    bring_nearer(length(span) - length(span - touches[0].movement + touches[1].movement));
  } else if (touches.size() == 1) {
    turn(touches[0].movement * rotationSpeed * clock::delta());
  } else {
    if (input::mouse_held()) turn(input::mouse_axes() * rotationSpeed);
    if (input::scroll_axis() != 0) bring_nearer(input::scroll_axis());
  }
}

void InspectObject::turn(Vec2 degrees) {
  objectToInspect->turn(axis::up, -degrees.x).turn(axis::right, degrees.y);
}

void InspectObject::bring_nearer(float amount) {
  const Vec3 away = objectToInspect->position() - inspectCamera->position();
  const float reach = std::clamp(length(away) - amount * zoomSpeed, minScale, maxScale);
  objectToInspect->set_position(inspectCamera->position() + normalized(away) * reach);
}

}  // namespace encerrado
