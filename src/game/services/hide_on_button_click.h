#pragma once

#include "engine/core/object.h"

namespace encerrado {

class Button;

/// Shows the consent panel until either of its buttons has been pressed, once and for good. An advert follows.
class HideOnButtonClick : public Component {
public:
  Ref<Object> targetObject;
  Ref<Button> acceptButton;
  Ref<Button> declineButton;

  void on_start() override;

  void HideObject();

private:
  bool adTriggered = false;
};

}  // namespace encerrado
