#pragma once

#include "engine/ui/graphic.h"

namespace encerrado {

/// On an image over the whole screen: rests, flickers for a while, and rests again.
class ScreenFlickerAdvanced : public Component {
public:
  /// The object's own if unset.
  Ref<Image> flickerImage;
  float baseAlpha = 0;
  float minAlpha = 0.2F;
  float maxAlpha = 0.9F;
  float minWaitTime = 2;
  float maxWaitTime = 7;
  float minFlickerDuration = 0.5F;
  float maxFlickerDuration = 2;
  float flickerSpeed = 15;
  bool smoothFlicker = false;

  void SetImageAlpha(float alpha) const;
  void ResetWaitTimer();
  void ResetFlickerTimer();
  void ProcessFlickerEffect();

  void on_create() override;
  void on_frame() override;

private:
  void rest();

  bool _isFlickering = false;
  float _stateTimer = 0;
  float _flashTimer = 0;
};

}  // namespace encerrado
