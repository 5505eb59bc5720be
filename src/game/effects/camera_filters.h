#pragma once

#include "engine/core/lasting.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

// Image steps that are one shader and a few numbers.
namespace encerrado {

/// At 1, each of its values leaves the picture as it is.
class BrightnessFilter : public ImageStep {
public:
  /// What a filter made from now on starts with, so that the player's setting holds in every scene.
  static inline Lasting<float> shared_brightness{1};

  float Brightness = shared_brightness;
  float Contrast = 1;
  float Saturation = 1;

  bool changes_image() override { return Brightness != 1 || Contrast != 1 || Saturation != 1; }
  void render_image(const RenderTarget& source, RenderTarget& destination) override;

private:
  Material material_{Shader::named("Hidden/Brightness")};
};

/// A television losing its signal. Each value runs from 0 to 1.
class AnalogGlitch : public ImageStep {
public:
  float scanLineJitter = 0.45F;
  float verticalJump = 0.08F;
  float horizontalShake = 0.1F;
  float colorDrift = 0.4F;

  void render_image(const RenderTarget& source, RenderTarget& destination) override;

private:
  Material material_{Shader::named("Hidden/AnalogGlitch")};
};

/// Bulges the middle of the picture, as a very wide lens does.
class FishEye : public ImageStep {
public:
  float strength = 0.35F;

  void render_image(const RenderTarget& source, RenderTarget& destination) override;

private:
  Material material_{Shader::named("Hidden/FishEye")};
};

/// The whole picture out of focus, as behind the pause's panels.
class CameraBlur : public ImageStep {
public:
  /// How many times the picture is halved before it is blurred; each halving blurs it further, and cheaper.
  int downsample = 2;
  int iterations = 3;

  void render_image(const RenderTarget& source, RenderTarget& destination) override;

private:
  /// The blur pass of the post-process.
  Material material_{Shader::named("Hidden/PostProcess")};
};

}  // namespace encerrado
