#pragma once

#include "engine/core/object.h"

namespace encerrado {

class BrightnessFilter;
class Slider;

/// Gives the cameras' brightness filters the player's brightness, and keeps it.
class BrightnessManager : public Component {
public:
  Refs<BrightnessFilter> brightnessScripts;

  void on_create() override;

  /// Also for the filters that are made from now on.
  void SetBrightness(float value);
};

/// The settings' slider of the brightness.
class BrightnessControl : public Component {
public:
  Ref<Slider> brightnessSlider;
  Ref<BrightnessManager> brightnessManager;

  void on_start() override;

private:
  void OnSliderChanged(float value);
};

/// A slider that drives one filter over a narrow range, and keeps nothing.
class BrightnessSlider : public Component {
public:
  Ref<BrightnessFilter> filter;
  Ref<Slider> slider;
  float minBrightness = 1;
  float maxBrightness = 1.1F;

  void on_create() override;
  void on_start() override;

  /// Bound to the slider's change.
  void OnSliderValueChanged();
};

}  // namespace encerrado
