#include "game/effects/camera_filters.h"

#include "engine/render/render_target.h"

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
  constexpr int blur_pass = 2;
  const int halvings = std::clamp(downsample, 0, 8);
  auto picture = RenderTarget::temporary(source.size().scaled(Vec2{1.0F / static_cast<float>(1 << halvings)}));
  blit(source, *picture);
  for (int i = 0; i < iterations; ++i) {
    auto next = RenderTarget::temporary(picture->size());
    blit(*picture, *next, material_, blur_pass);
    picture = std::move(next);
  }
  blit(*picture, destination);
}

}  // namespace encerrado
