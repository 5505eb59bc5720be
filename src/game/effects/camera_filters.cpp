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

}  // namespace encerrado
