#pragma once

#include "engine/core/object.h"

namespace encerrado {

class Button;

/// A button that steps the quality of the picture through low, medium and high, and shows which it is.
class GraphicsQualityChangerUI : public Component {
public:
  Ref<Button> toggleQualityButton;
  Ref<Object> lowQualityText;
  Ref<Object> mediumQualityText;
  Ref<Object> highQualityText;
  int currentQualityLevel = 1;

  void on_start() override;
  void on_quit() override;

  void ToggleQuality();

private:
  void UpdateLabels() const;
};

}  // namespace encerrado
