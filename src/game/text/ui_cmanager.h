#pragma once

#include <memory>
#include <string>

#include "engine/core/core.h"

namespace encerrado {

class Image;
class Text;
struct Sprite;

/// A second base for a component whose destruction wipes the message display.
class MessageSource {
public:
  virtual ~MessageSource() = default;
};

/// Shows one status message at a time: a second to fade in, a hold, a second to fade out. A new one replaces it.
class UI_CManager : public Component {
public:
  Ref<Text> statusText;
  Ref<Image> statusImage;
  Ref<Text> customText;
  Ref<Image> customImage;
  float displayDuration = 1;

  /// Without an image, the slot keeps its last one.
  void DisplayTextAndImage(const std::string& message, std::shared_ptr<Sprite> image = nullptr, float hold = 1);
  void DisplayCustomTextAndImage(const std::string& message, std::shared_ptr<Sprite> image = nullptr, float hold = 1);
  void ResetUI();
  bool IsDisplayingText() const { return fadeCoroutine.running(); }
  void SetDisplayDuration(float duration) { displayDuration = std::max(duration, 0.1F); }

  void on_start() override;
  void on_frame() override;

private:
  struct Slot {
    Ref<Text> text;
    Ref<Image> image;

    void set_alpha(float alpha) const;
  };

  void display(const Slot& slot, const std::string& message, std::shared_ptr<Sprite> image, float hold);
  static Sequence fade_in_and_out(Slot slot, float hold);

  Refs<Component> watched_;
  Task fadeCoroutine;
};

}  // namespace encerrado
