#pragma once

#include "engine/core/chance.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace encerrado {

/// Makes its camera wander at random, with nothing to pull it back, and its colours come apart. A post-process on the
/// same camera pulls them apart in its own pass.
class GlitchCamera : public ImageStep {
public:
  float lagIntensity = 0.2F;
  float chromaticAberrationIntensity = 0.1F;
  /// Such as "Hidden/ChromaticAberration". Without one, only the camera moves.
  std::shared_ptr<Shader> chromaticAberrationShader;

  /// How far red and blue are pulled apart in this frame's picture, at the corners and in heights of the screen. A new
  /// draw each time.
  float fringe();

  void on_late_frame() override;
  bool changes_image() override;
  void render_image(const RenderTarget& source, RenderTarget& destination) override;
  void warm_up(const RenderTarget& source, RenderTarget& destination) override;

private:
  std::shared_ptr<Material> chromaticAberrationMaterial;
  Random random_;
};

/// Shakes its camera about the place where it started on whatever carries it, so that a camera on a walking body
/// shakes where the body is.
class CameraShake : public Component {
public:
  float shakeIntensity = 0.1F;
  float shakeDuration = 1;
  float shakeSpeed = 1;

  void StartShake();
  void StopShake();

  void on_start() override { originalPosition = object().local_position(); }
  void on_frame() override;

private:
  Vec3 originalPosition{0};
  float elapsedTime = 0;
  bool isShaking = false;
};

}  // namespace encerrado
