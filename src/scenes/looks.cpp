/*
 * Sets how a camera sees: a normal and a nightmare look, which run the same shader with different
 * settings, a horror overlay with its own material, and the fog of the scene.
 */
#include "scenes/looks.h"

#include "engine/render/environment.h"

namespace encerrado::scenes {
namespace {

// Shared by the camera's background and the fog, so that distant walls fade into the background
// without an edge.
constexpr Color night_haze = Color::hex(0x080A10);

}  // namespace

MobilePostProcessingPro& add_normal_look(Object& camera) {
  // An object without a Camera still gets the look; only its background is left alone.
  if (const Ref<Camera> lens = camera.get<Camera>()) lens->background = night_haze;
  auto& look = camera.add<MobilePostProcessingPro>();
  look.postProcessShader = Shader::named("Hidden/PostProcess");
  look.colorGrading = {.enabled = true, .exposure = 0.15F, .contrast = 1.04F, .saturation = 0.88F};
  look.vignette = {.enabled = true, .intensity = 0.34F, .smoothness = 0.85F};
  look.filmGrain = {.enabled = true, .intensity = 0.11F};
  return look;
}

Nightmare_PostProcessing& add_nightmare_look(Object& camera) {
  auto& look = camera.add<Nightmare_PostProcessing>();
  look.set_enabled(false);
  look.postProcessShader = Shader::named("Hidden/PostProcess");
  look.colorGrading = {
      .enabled = true, .exposure = 0.4F, .contrast = 1.15F, .saturation = 0.45F, .tintColor = {1.1F, 0.66F, 0.6F}};
  look.waveDistortion = {.enabled = true, .paramsData = {7, 1.3F, 0.0018F}};
  look.chromaticAberration = {.enabled = true, .intensity = 0.004F};
  look.vignette = {.enabled = true, .color = Color::hex(0x0E0000), .intensity = 0.46F, .smoothness = 0.9F};
  look.filmGrain = {.enabled = true, .intensity = 0.24F};
  return look;
}

HorrorEffect& add_horror_overlay(Object& camera) {
  auto& overlay = camera.add<HorrorEffect>();
  overlay.effectMaterial = Material::make("Hidden/Horror");
  return overlay;
}

void set_night_air() {
  // Nothing nearer than 2 is hazed, and from 34 on only the haze's colour is left.
  environment().fog = {.enabled = true, .color = night_haze, .start = 2, .end = 34};
}

}  // namespace encerrado::scenes
