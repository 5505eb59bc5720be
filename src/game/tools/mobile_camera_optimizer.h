#pragma once

#include "engine/render/camera.h"

namespace encerrado {

/// Has its camera draw into a target whose size follows the frame rate, and lowers shadows and multisampling with it.
class MobileCameraOptimizer : public Component {
public:
  int targetFPS = 60;
  float minRenderScale = 0.5F;
  float maxRenderScale = 1;
  bool dynamicShadows = true;
  bool dynamicMSAA = true;
  int minShadowDistance = 15;
  int maxShadowDistance = 50;
  int minMSAA = 1;
  int maxMSAA = 4;

  void on_create() override;
  void on_frame() override;
  void on_disable() override;

private:
  void adjust_scale(float fps);
  void adjust_quality() const;
  void create_render_texture() const;

  Ref<Camera> mainCamera;
  float currentScale = 1;
  float lastFPSCheckTime = 0;
  float deltaTime = 0;
};

}  // namespace encerrado
