#pragma once

#include <cstdint>

#include "engine/core/core.h"
#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace encerrado {

class Button;

/// Turns one pointer gesture on the button of its own object into an event, while the button is interactable.
class PointerListener : public Component, public PointerTarget {
public:
  Ref<Button> button;

  void on_create() override;

protected:
  void fire(const Event<>& event) const;
};

class ButtonPointerDownListener : public PointerListener {
public:
  Event<> onPointerDown;
  void on_pointer_down(const PointerEvent& /*event*/) override { fire(onPointerDown); }
};

class ButtonPointerUpListener : public PointerListener {
public:
  Event<> onPointerUp;
  void on_pointer_up(const PointerEvent& /*event*/) override { fire(onPointerUp); }
};

class ButtonPointerEnterListener : public PointerListener {
public:
  Event<> onPointerEnter;
  void on_pointer_enter(const PointerEvent& /*event*/) override { fire(onPointerEnter); }
};

class ButtonPointerExitListener : public PointerListener {
public:
  Event<> onPointerExit;
  void on_pointer_exit(const PointerEvent& /*event*/) override { fire(onPointerExit); }
};

/// Fires once a press, once it has been held long enough.
class ButtonLongPressListener : public PointerListener {
public:
  Event<> onLongPress;
  float holdDuration = 0.5F;

  void on_pointer_down(const PointerEvent& event) override;
  void on_pointer_up(const PointerEvent& event) override;
  void on_frame() override;

private:
  bool isPointerDown = false;
  bool isLongPressed = false;
  float elapsedTime = 0;
};

/// Fires on a second click soon after the first.
class ButtonDoubleClickListener : public PointerListener {
public:
  Event<> onDoubleClick;
  float doubleClickDuration = 0.4F;

  void on_pointer_click(const PointerEvent& event) override;
  void on_frame() override;

private:
  std::uint8_t clicks = 0;
  float elapsedTime = 0;
};

}  // namespace encerrado
