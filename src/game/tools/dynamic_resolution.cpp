/*
 * Trades picture size for speed: on_frame compares one frame's real time with two limits, and
 * resize writes the resulting scale to both scale_ and the engine-wide quality settings. delayTime
 * spaces the checks, half a second apart once the first delay is over. measure and read_out only
 * feed the optional text and have no effect on the scale.
 */
#include "game/tools/dynamic_resolution.h"

#include "engine/core/core.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"

namespace encerrado {

void DynamicResolution::on_start() {
  resize(largest());
  delayTime = clock::now() + delay;
  if (resolutionToggle) {
    resolutionToggle->changed.add(*this, &DynamicResolution::OnToggleValueChanged);
  } else {
    log::warning("Toggle reference is missing! Please assign it in the inspector.");
  }
}

void DynamicResolution::on_frame() {
  if (isDynamicResolutionEnabled) {
    if (clock::now() > delayTime) check_frame_time();
    measure();
  }
  if (screenText) screenText->text = read_out();
}

// The scale is the engine's, and the next scene may have nobody to raise it again.
void DynamicResolution::on_destroy() {
  resize(Vec2{1});
}

void DynamicResolution::OnToggleValueChanged(bool isOn) {
  isDynamicResolutionEnabled = isOn;
  resize(largest());
  measure();
}

void DynamicResolution::check_frame_time() {
  constexpr float seconds_between_checks = 0.5F;
  const float frame_time = clock::real_delta();
  const Vec2 step{scaleWidthIncrement, scaleHeightIncrement};
  // With the defaults a frame over 25 ms (1/40 s) steps down and one under about 18.2 ms (1/55 s)
  // steps up; the gap between them keeps the scale from swinging to and fro. A 30 ms frame at full
  // size takes scale_ from 1 to 0.9 and curScale from 1 to 0.95.
  if (frame_time > 1.0F / static_cast<float>(minFPS) && curScale > minScale) {
    curScale -= scaleStep;
    resize(glm::max(scale_ - step, Vec2{minResolutionWidthScale, minResolutionHeightScale}));
  } else if (curScale < 1 && frame_time < 1.0F / static_cast<float>(maxFPS)) {
    curScale += scaleStep;
    resize(glm::min(scale_ + step, largest()));
  }
  delayTime = clock::now() + seconds_between_checks;
}

void DynamicResolution::resize(Vec2 scale) {
  quality().dynamic_scale = scale_ = scale;
}

void DynamicResolution::measure() {
  constexpr unsigned unsettled_frames = 2;
  const Graphics* graphics = installed<Graphics>();
  // The increment stands first so that each call counts, even without graphics; the first two
  // calls are dropped.
  if (++m_frameCount <= unsettled_frames || !graphics) return;
  m_gpuFrameTime = graphics->last_frame().gpu_ms;
  m_cpuFrameTime = graphics->last_frame().cpu_ms;
}

std::string DynamicResolution::read_out() const {
  const Vec2 factor = quality().dynamic_scale;
  const PixelSize size = screen().size().scaled(factor);
  return fmt::format(
      "Dynamic Resolution: {}\nScale: {:.3f}x{:.3f}\nResolution: {}x{}\nScaleFactor: {:.3f}x{:.3f}\nGPU: {:.3f} CPU: "
      "{:.3f}",
      isDynamicResolutionEnabled ? "ENABLED" : "DISABLED", scale_.x, scale_.y, size.width, size.height, factor.x,
      factor.y, m_gpuFrameTime, m_cpuFrameTime);
}

}  // namespace encerrado
