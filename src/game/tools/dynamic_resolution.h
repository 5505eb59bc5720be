#pragma once

#include "engine/ui/ui.h"

namespace encerrado {

/// Draws the scene with fewer pixels while frames are slow, and with more again when they are fast.
class DynamicResolution : public Component {
public:
  /// An optional read-out.
  Ref<Text> screenText;
  /// Counts the steps taken. It goes on down after the picture has reached its smallest, and has to climb back.
  float curScale = 1;
  float minScale = 0.5F;
  float scaleStep = 0.05F;
  int minFPS = 40;
  int maxFPS = 55;
  /// Seconds before the first check.
  float delay = 0.5F;
  float maxResolutionWidthScale = 1;
  float maxResolutionHeightScale = 1;
  float minResolutionWidthScale = 0.5F;
  float minResolutionHeightScale = 0.5F;
  float scaleWidthIncrement = 0.1F;
  float scaleHeightIncrement = 0.1F;
  bool isDynamicResolutionEnabled = true;
  Ref<Toggle> resolutionToggle;

  /// Either way the picture starts again from its largest.
  void OnToggleValueChanged(bool isOn);
  void setMaxRes() { OnToggleValueChanged(false); }

  void on_start() override;
  void on_frame() override;
  void on_destroy() override;

private:
  Vec2 largest() const { return {maxResolutionWidthScale, maxResolutionHeightScale}; }
  void check_frame_time();
  void resize(Vec2 scale);
  void measure();
  std::string read_out() const;

  Vec2 scale_{1};
  float delayTime = 0;
  unsigned m_frameCount = 0;
  double m_gpuFrameTime = 0;
  double m_cpuFrameTime = 0;
};

}  // namespace encerrado
