#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace encerrado {

class Texture;

/// The settings of the twenty-eight effects of `PostProcessing`. A distance is a share of the camera's far plane, and
/// a length on the screen is a share of the screen.
struct PostSettings {
  struct DepthOfFieldSettings {
    bool enabled = false;
    float startDistance = 0.1F;
    float endDistance = 0.5F;
    float intensity = 1;
    /// How many times the blurred copy is halved.
    int downsample = 2;
    int blurIterations = 2;
  } depthOfField;

  struct PeripheralBlurSettings {
    bool enabled = false;
    float radius = 0.5F;
    float smoothness = 0.3F;
  } peripheralBlur;

  struct LensDistortionSettings {
    bool enabled = false;
    float amount = -0.2F;
  } lensDistortion;

  struct ChromaticAberrationSettings {
    bool enabled = false;
    float intensity = 0.01F;
  } chromaticAberration;

  struct DepthFogSettings {
    bool enabled = false;
    Color color{0.5F, 0.6F, 0.7F, 1};
    float startDistance = 0.05F;
    float density = 2;
  } depthFog;

  struct BloomSettings {
    bool enabled = false;
    float intensity = 1;
    float threshold = 1;
    int downsample = 2;
    int blurIterations = 2;
  } bloom;

  /// Streaks and ghosts of bright lights, which show the dirt of `lensTexture`.
  struct UE5LensFlaresSettings {
    bool enabled = false;
    std::shared_ptr<Texture> lensTexture;
    float threshold = 1;
    float intensity = 2;
    float angle = 0;
    float streakLength = 5;
    float ghostSpacing = 0.3F;
  } ue5Flares;

  struct ColorGradingSettings {
    bool enabled = true;
    /// In stops.
    float exposure = 0;
    float contrast = 1;
    float saturation = 1;
    Color tintColor;
  } colorGrading;

  struct SplitToningSettings {
    bool enabled = false;
    Color shadows{0.1F, 0.1F, 0.3F, 1};
    Color highlights{0.9F, 0.8F, 0.7F, 1};
    float balance = 0;
  } splitToning;

  struct BleachBypassSettings {
    bool enabled = false;
    float intensity = 0.5F;
  } bleachBypass;

  struct VignetteSettings {
    bool enabled = false;
    Color color = colors::black;
    float intensity = 0.3F;
    float smoothness = 0.8F;
  } vignette;

  struct LumaSharpenSettings {
    bool enabled = false;
    float intensity = 0.5F;
  } lumaSharpen;

  struct FilmGrainSettings {
    bool enabled = false;
    float intensity = 0.15F;
  } filmGrain;

  struct ScanlinesSettings {
    bool enabled = false;
    float count = 500;
    float speed = 2;
    float intensity = 0.3F;
  } scanlines;

  struct PixelationSettings {
    bool enabled = false;
    /// Blocks across the screen.
    float resolution = 320;
  } pixelation;

  struct GlitchSettings {
    bool enabled = false;
    float amount = 0.05F;
    float speed = 10;
  } glitch;

  struct WaveDistortionSettings {
    bool enabled = false;
    /// Frequency, speed and amplitude.
    Vec3 paramsData{10, 5, 0.02F};
  } waveDistortion;

  struct ZoomBlurSettings {
    bool enabled = false;
    float intensity = 0.1F;
  } zoomBlur;

  struct PosterizeSettings {
    bool enabled = false;
    float steps = 8;
  } posterize;

  /// Turns all but one hue grey.
  struct ColorSplashSettings {
    bool enabled = false;
    Color targetColor = colors::red;
    float threshold = 0.5F;
  } colorSplash;

  struct EdgeDetectSettings {
    bool enabled = false;
    Color edgeColor{0, 1, 0, 1};
    float threshold = 0.2F;
  } edgeDetect;

  struct NightVisionSettings {
    bool enabled = false;
    float brightness = 1.5F;
  } nightVision;

  struct ThermalVisionSettings {
    bool enabled = false;
    float intensity = 1;
  } thermalVision;

  struct VortexSettings {
    bool enabled = false;
    /// Radians, at the centre.
    float angle = 5;
    float falloff = 2;
  } vortex;

  struct KaleidoscopeSettings {
    bool enabled = false;
    int segments = 6;
  } kaleidoscope;

  struct DrunkVisionSettings {
    bool enabled = false;
    float amplitude = 0.05F;
    float speed = 2;
  } drunkVision;

  struct SpeedLinesSettings {
    bool enabled = false;
    Color color;
    float density = 50;
    float speed = 10;
  } speedLines;

  struct ColorInvertSettings {
    bool enabled = false;
    float amount = 1;
  } colorInvert;
};

/// An effect's name and its switch, for whoever goes through them all.
struct PostEffect {
  std::string_view name;
  bool* enabled;
};
std::vector<PostEffect> effects_of(PostSettings& settings);

}  // namespace encerrado
