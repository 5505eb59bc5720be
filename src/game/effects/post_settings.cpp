/*
 * Builds a flat table of effect names and switches, so that code can list or toggle effects
 * without knowing the separate settings structs.
 */
#include "game/effects/post_settings.h"

namespace encerrado {

// Each entry points at the `enabled` field inside `settings` itself: a write through it switches
// the effect directly, and the list must not outlive the settings it was made from. The names are
// literals and need no owner. They need not match the fields, as "lens_flares" stands for
// `ue5Flares`. An effect added to `PostSettings` shows up here only once it has its own row.
std::vector<PostEffect> effects_of(PostSettings& settings) {
  return {
      {"depth_of_field", &settings.depthOfField.enabled},
      {"peripheral_blur", &settings.peripheralBlur.enabled},
      {"lens_distortion", &settings.lensDistortion.enabled},
      {"chromatic_aberration", &settings.chromaticAberration.enabled},
      {"depth_fog", &settings.depthFog.enabled},
      {"bloom", &settings.bloom.enabled},
      {"lens_flares", &settings.ue5Flares.enabled},
      {"color_grading", &settings.colorGrading.enabled},
      {"split_toning", &settings.splitToning.enabled},
      {"bleach_bypass", &settings.bleachBypass.enabled},
      {"vignette", &settings.vignette.enabled},
      {"luma_sharpen", &settings.lumaSharpen.enabled},
      {"film_grain", &settings.filmGrain.enabled},
      {"scanlines", &settings.scanlines.enabled},
      {"pixelation", &settings.pixelation.enabled},
      {"glitch", &settings.glitch.enabled},
      {"wave_distortion", &settings.waveDistortion.enabled},
      {"zoom_blur", &settings.zoomBlur.enabled},
      {"posterize", &settings.posterize.enabled},
      {"color_splash", &settings.colorSplash.enabled},
      {"edge_detect", &settings.edgeDetect.enabled},
      {"night_vision", &settings.nightVision.enabled},
      {"thermal_vision", &settings.thermalVision.enabled},
      {"vortex", &settings.vortex.enabled},
      {"kaleidoscope", &settings.kaleidoscope.enabled},
      {"drunk_vision", &settings.drunkVision.enabled},
      {"speed_lines", &settings.speedLines.enabled},
      {"color_invert", &settings.colorInvert.enabled},
  };
}

}  // namespace encerrado
