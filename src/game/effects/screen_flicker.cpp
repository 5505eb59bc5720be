/*
 * Switches an image between resting at `baseAlpha` and flickering. One timer, `_stateTimer`,
 * measures both phases: `on_frame` counts it down, and each change of phase refills it from that
 * phase's own range. Without an image the timers stand still.
 */
#include "game/effects/screen_flicker.h"

#include "engine/core/chance.h"
#include "engine/core/clock.h"

namespace encerrado {

void ScreenFlickerAdvanced::on_create() {
  if (!flickerImage) flickerImage = get<Image>();
  rest();
}

void ScreenFlickerAdvanced::on_frame() {
  if (!flickerImage) return;
  _stateTimer -= clock::delta();
  if (_isFlickering) {
    ProcessFlickerEffect();
    // Comes after the flicker step, so that `baseAlpha` overwrites the last flash.
    if (_stateTimer <= 0) rest();
  } else if (_stateTimer <= 0) {
    _isFlickering = true;
    ResetFlickerTimer();
  }
}

void ScreenFlickerAdvanced::rest() {
  _isFlickering = false;
  SetImageAlpha(baseAlpha);
  ResetWaitTimer();
}

void ScreenFlickerAdvanced::SetImageAlpha(float alpha) const {
  if (flickerImage) flickerImage->set_alpha(alpha);
}

void ScreenFlickerAdvanced::ResetWaitTimer() {
  _stateTimer = chance().range(minWaitTime, maxWaitTime);
}

void ScreenFlickerAdvanced::ResetFlickerTimer() {
  _stateTimer = chance().range(minFlickerDuration, maxFlickerDuration);
}

void ScreenFlickerAdvanced::ProcessFlickerEffect() {
  if (smoothFlicker) return SetImageAlpha(lerp(minAlpha, maxAlpha, perlin_noise(clock::now() * flickerSpeed, 0)));
  _flashTimer -= clock::delta();
  if (_flashTimer > 0) return;
  SetImageAlpha(chance().range(minAlpha, maxAlpha));
  // At a `flickerSpeed` of 15 each random alpha holds for between 0.01 and about 0.067 seconds.
  _flashTimer = chance().range(0.01F, 1 / flickerSpeed);
}

}  // namespace encerrado
