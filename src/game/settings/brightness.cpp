/*
 * Carries the player's brightness from the store to the camera filters and back.
 * `BrightnessControl` passes slider changes to `BrightnessManager`, which sets its listed filters
 * and the shared value and then saves. `BrightnessSlider` stands apart: it drives one filter and
 * stores nothing.
 */
#include "game/settings/brightness.h"

#include "engine/core/core.h"
#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"
#include "game/effects/camera_filters.h"
#include "game/settings/preference_keys.h"
#include "game/settings/stored_settings.h"

namespace encerrado {

void BrightnessManager::on_create() {
  SetBrightness(stored_settings::brightness());
}

void BrightnessManager::SetBrightness(float value) {
  for (const Ref<BrightnessFilter>& filter : brightnessScripts) {
    if (filter) filter->Brightness = value;
  }
  BrightnessFilter::shared_brightness = value;
  preferences::set_float(preference_keys::Brightness, value);
  preferences::save();
}

void BrightnessControl::on_start() {
  if (!brightnessSlider) return;
  // The handler is added after the value is set, so that filling in the stored brightness does not
  // count as a change.
  brightnessSlider->set_value(stored_settings::brightness());
  brightnessSlider->changed.add(*this, &BrightnessControl::OnSliderChanged);
}

void BrightnessControl::OnSliderChanged(float value) {
  if (brightnessManager) brightnessManager->SetBrightness(value);
  log::info("Brightness Changed: {}", value);
}

void BrightnessSlider::on_create() {
  if (!filter) log::error("BrightnessSlider: Filter component not set!");
  if (!slider) log::error("BrightnessSlider: Slider component not set!");
}

void BrightnessSlider::on_start() {
  if (filter && slider) slider->set_value(filter->Brightness);
}

void BrightnessSlider::OnSliderValueChanged() {
  if (!filter || !slider) return;
  // The slider's 0 to 1 maps linearly onto the range: from 1 to 1.1, a slider at 0.5 gives 1.05.
  filter->Brightness = minBrightness + (maxBrightness - minBrightness) * clamp01(slider->value());
}

}  // namespace encerrado
