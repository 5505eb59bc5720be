/*
 * At most twice a second, turns a smoothed frame rate into a render scale, sets shadows and
 * multisampling from it, and gives the camera a new target. The order matters: adjust_quality
 * reads the new currentScale, and create_render_texture reads the sample count that leaves behind.
 * on_disable takes the target away from the camera again.
 */
#include "game/tools/mobile_camera_optimizer.h"

#include "engine/core/clock.h"
#include "engine/render/quality.h"
#include "engine/render/render_target.h"

namespace encerrado {
namespace {

/// Halves go to the even one.
int nearest_whole(float value) {
  return static_cast<int>(std::nearbyint(value));
}

int whole_between(int low, int high, float share) {
  return nearest_whole(lerp(static_cast<float>(low), static_cast<float>(high), share));
}

}  // namespace

void MobileCameraOptimizer::on_create() {
  mainCamera = get<Camera>();
  currentScale = maxRenderScale;
  create_render_texture();
}

void MobileCameraOptimizer::on_frame() {
  constexpr float seconds_between_checks = 0.5F;
  // Each frame moves the average a tenth of the way to the latest time, so one slow frame shifts
  // the scale little.
  deltaTime = lerp(deltaTime, clock::real_delta(), 0.1F);
  if (clock::real_now() - lastFPSCheckTime <= seconds_between_checks) return;
  lastFPSCheckTime = clock::real_now();
  adjust_scale(1 / deltaTime);
  adjust_quality();
  create_render_texture();
}

void MobileCameraOptimizer::on_disable() {
  if (!mainCamera) return;
  mainCamera->target = nullptr;
  mainCamera->shows_target = false;
}

void MobileCameraOptimizer::adjust_scale(float fps) {
  const auto target = static_cast<float>(targetFPS);
  // At 30 fps against a target of 60 the scale drops by 0.01 * 30 / 60 = 0.005; above the target
  // it grows by the same rule.
  currentScale = glm::clamp(currentScale - 0.01F * (target - fps) / target, minRenderScale, maxRenderScale);
}

void MobileCameraOptimizer::adjust_quality() const {
  if (dynamicShadows) {
    const float share = inverse_lerp(minRenderScale, maxRenderScale, currentScale);
    quality().shadow_distance = static_cast<float>(whole_between(minShadowDistance, maxShadowDistance, share));
  }
  // The scale itself is the share here: 0.5 between 1 and 4 gives 2.5, which rounds to 2.
  if (dynamicMSAA) quality().samples = whole_between(minMSAA, maxMSAA, currentScale);
}

void MobileCameraOptimizer::create_render_texture() const {
  const Vec2 size = screen().size().vec() * currentScale;
  mainCamera->target = std::make_shared<RenderTarget>(PixelSize{nearest_whole(size.x), nearest_whole(size.y)},
                                                      TargetFormat{.depth = true, .samples = quality().samples});
  mainCamera->shows_target = true;
}

}  // namespace encerrado
