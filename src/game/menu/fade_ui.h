#pragma once

#include <vector>

#include "engine/core/object.h"

namespace encerrado {

class CanvasGroup;
class Image;
class RichText;
class Text;

/// Fades a text and an image in, holds them, and fades them out again; bound to the events, triggers and controls of
/// its scene. The hatch settings let a scene give the fades of one thing its own times.
class FadeUI : public Component {
public:
  struct VentHatchFadeSettings {
    Ref<Object> ventHatchObject;
    float customFadeDuration = 1;
    float customFadeOutDelay = 3;
  };

  Ref<Text> displayText;
  Ref<RichText> displayTMPText;
  Ref<Image> displayImage;
  float fadeDuration = 1;
  /// How long a faded-in thing stays before it fades out by itself.
  float fadeOutDelay = 3;
  std::vector<VentHatchFadeSettings> ventHatchObjects;
  Ref<CanvasGroup> textCanvasGroup;
  Ref<CanvasGroup> imageCanvasGroup;

  void on_start() override;

  /// A `duration` above 0 becomes the fades' own.
  void FadeIn(float duration);
  void FadeOut(float duration);
  /// Both out at once; a running fade goes on.
  void MomentImageOut();
  void UpdateDoorStatusText(const std::string& statusText);
  /// Takes the times of each listed thing that is set, and shows it; the last one's times stay.
  void UpdateVentHatchFadeSettings();

private:
  Sequence fade_in(Ref<CanvasGroup> group);
  Sequence fade_out(Ref<CanvasGroup> group);
  bool has_text() const;
  bool has_image() const;
};

}  // namespace encerrado
