#pragma once

#include "game/player/elemento.h"

namespace encerrado {

class Canvas;
class Renderer;

/// Shows a copy of itself close up, to be turned with a finger or the mouse and zoomed with a pinch or the wheel.
class InspectObject : public Elemento {
public:
  Ref<Object> inspectCamera;
  Ref<Object> mainCamera;
  Ref<Canvas> canvasToDisable;
  Ref<Object> canvasToEnable;
  Ref<Object> objectToInspect;
  float rotationSpeed = 5;
  float zoomSpeed = 0.1F;
  /// The nearest and the farthest that it comes to the camera, in metres.
  float minScale = 0.5F;
  float maxScale = 2;
  Refs<Object> objectsToDeactivate;
  Ref<Renderer> objectRenderer;

  void accion_general() override { show_close_up(true); }
  void ExitPanel() { show_close_up(false); }

  void on_frame() override;

private:
  void show_close_up(bool shown);
  void turn(Vec2 degrees);
  void bring_nearer(float amount);
};

}  // namespace encerrado
