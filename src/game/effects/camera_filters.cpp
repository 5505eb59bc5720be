/*
 * Draws full-screen filters: three send their numbers to a shader on every call, so a change shows
 * in the next picture, while CameraBlur blurs a shrunken copy and stretches it over the
 * destination.
 */
#include "game/effects/camera_filters.h"

#include "engine/render/render_target.h"
#include "game/effects/blur_chain.h"

namespace encerrado {

void BrightnessFilter::render_image(const RenderTarget& source, RenderTarget& destination) {
  material_.set("_Levels", Vec4{Brightness, Contrast, Saturation, 0});
  blit(source, destination, material_);
}

void AnalogGlitch::render_image(const RenderTarget& source, RenderTarget& destination) {
  material_.set("_Faults", Vec4{scanLineJitter, verticalJump, horizontalShake, colorDrift});
  blit(source, destination, material_);
}

void FishEye::render_image(const RenderTarget& source, RenderTarget& destination) {
  material_.set("_Strength", strength);
  blit(source, destination, material_);
}

void CameraBlur::render_image(const RenderTarget& source, RenderTarget& destination) {
  const int halvings = std::clamp(downsample, 0, 8);
  // A downsample of 2 gives 1 / 4 of each side, so 1920 x 1080 is blurred at 480 x 270.
  const PixelSize small = source.size().scaled(Vec2{1.0F / static_cast<float>(1 << halvings)});
  blit(*blurred_copy(source, small, iterations, material_), destination);
}

}  // namespace encerrado
