#pragma once

#include "engine/core/math.h"

namespace encerrado {

/// A finger or the mouse, in screen pixels.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0};
};

/// A second base for a component that wants the pointer. When the pointer lands on a graphic, every live target of the
/// nearest object at or above it that has one is told. The drags and the release of a press go where the press went.
class PointerTarget {
public:
  virtual ~PointerTarget() = default;

  virtual void on_pointer_enter(const PointerEvent& /*event*/) {}
  virtual void on_pointer_exit(const PointerEvent& /*event*/) {}
  virtual void on_pointer_down(const PointerEvent& /*event*/) {}
  virtual void on_pointer_drag(const PointerEvent& /*event*/) {}
  /// Also when the target was switched off during the press.
  virtual void on_pointer_up(const PointerEvent& /*event*/) {}
  /// After `on_pointer_up`, if the pointer is still on it.
  virtual void on_pointer_click(const PointerEvent& /*event*/) {}
};

}  // namespace encerrado
