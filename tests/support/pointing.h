#pragma once

#include "engine/core/search.h"
#include "engine/input/input_devices.h"
#include "engine/ui/widget.h"
#include "game/flow/jugador.h"
#include "game/player/camara.h"
#include "game/player/fp_camera_look.h"
#include "support/world_test.h"

// A player's input, for tests. Each call takes effect in the next frame, but for those that run frames themselves.
namespace encerrado {

inline void set_key(Key key, bool down) {
  the<InputDevices>().post(input_event::KeyChange{key, down});
}

inline void tap_key(WorldTest& test, Key key) {
  set_key(key, true);
  set_key(key, false);
  test.run_frames(1);
}

inline void set_finger(int id, input_event::Finger::Action action, Vec2 point) {
  the<InputDevices>().post(input_event::Finger{id, action, point});
}

inline Vec2 middle_of(const Object& widget) {
  return widget.get<Widget>()->placement().on_screen().centre();
}

inline void tap_at(WorldTest& test, Vec2 point) {
  set_finger(9, input_event::Finger::Action::down, point);
  set_finger(9, input_event::Finger::Action::up, point);
  test.run_frames(1);
}

inline void tap_on(WorldTest& test, const Object& widget) {
  tap_at(test, middle_of(widget));
}

/// Turns the player's view to a point, as the mouse would, and keeps it there.
inline void aim_at(Vec3 point) {
  const Vec3 along = normalized(point - find<Camara>()->position());
  find<Jugador>()->object().set_rotation(look_rotation(horizontal(along)));
  FP_CameraLook& look = *find<FP_CameraLook>();
  look.set_enabled(false);
  look.PlayerHead->set_local_euler({-glm::degrees(std::asin(along.y)), 0, 0});
}

}  // namespace encerrado
