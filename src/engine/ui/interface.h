#pragma once

#include <functional>
#include <map>

#include "engine/core/system.h"
#include "engine/input/input_devices.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace encerrado {

/// Draws the canvases, and brings presses to their widgets or, where there is none, to the collider behind.
class Interface : public System {
public:
  Interface();

  /// The graphic on which a press at that screen point would land, or empty.
  static Ref<Graphic> graphic_at(Vec2 point);
  /// The object whose targets would be told of it, or empty.
  static Ref<Object> target_at(Vec2 point);
  /// Where the latest press that went through to a collider came down, in screen points.
  static Vec2 collider_press() { return collider_press_; }

  void run(Phase phase) override;

private:
  struct Pointer {
    Ref<Object> over;
    Ref<Object> pressed;
  };

  void route(const input_event::Finger& finger);

  std::map<int, Pointer> pointers_;
  static inline Vec2 collider_press_{0};
};

}  // namespace encerrado
