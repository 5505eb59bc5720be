/*
 * Detects a hold and a double click by adding up frame time between pointer callbacks, and passes
 * the events through `fire`, which drops them unless a button exists and is interactable at that
 * moment. The gesture state moves on even when the event is dropped.
 */
#include "game/menu/pointer_listeners.h"

#include "engine/ui/controls.h"

namespace encerrado {

void PointerListener::on_create() {
  button = get<Button>();
}

void PointerListener::fire(const Event<>& event) const {
  if (button && button->interactable) event();
}

void ButtonLongPressListener::on_pointer_down(const PointerEvent& /*event*/) {
  isPointerDown = true;
}

void ButtonLongPressListener::on_pointer_up(const PointerEvent& /*event*/) {
  isPointerDown = isLongPressed = false;
  elapsedTime = 0;
}

void ButtonLongPressListener::on_frame() {
  if (!isPointerDown || isLongPressed) return;
  elapsedTime += clock::delta();
  if (elapsedTime < holdDuration) return;
  elapsedTime = 0;
  isLongPressed = true;
  fire(onLongPress);
}

void ButtonDoubleClickListener::on_pointer_click(const PointerEvent& /*event*/) {
  if (clicks == 0) {
    clicks = 1;
    elapsedTime = 0;
    return;
  }
  clicks = 0;
  elapsedTime = 0;
  fire(onDoubleClick);
}

void ButtonDoubleClickListener::on_frame() {
  if (clicks != 1) return;
  elapsedTime += clock::delta();
  // With a limit of 0.4 s, a click 0.5 s after the first finds the count back at 0 and starts a
  // new pair.
  if (elapsedTime > doubleClickDuration) {
    clicks = 0;
    elapsedTime = 0;
  }
}

}  // namespace encerrado
