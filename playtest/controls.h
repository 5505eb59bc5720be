#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/input/input_devices.h"
#include "session.h"

namespace encerrado::playtest {

/// A player's hands: on the keyboard and the mouse, or on the touch controls. They do nothing but post input events.
/// A tap or a click takes a few frames; `walk` and `turn` take none.
class Controls {
public:
  explicit Controls(Session& session) : session_{session} {}

  /// Right and forward; it holds until the next call.
  void walk(Vec2 direction);
  /// Right and up, for this frame.
  void turn(Vec2 degrees);
  /// Holds the run down, or lets it go; on the keyboard alone.
  void run(bool running);
  /// Lets go of everything.
  void rest();

  void use() { command(Key::E, "Use"); }
  void drop() { command(Key::Q, "Drop"); }
  /// Q always drops; the drop button is gone while the player is crouched under something.
  static bool can_drop() { return !input::touch_mode() || reachable("Drop"); }
  void toggle_crouch() { command(Key::C, "Crouch"); }
  void shoot() { command(Key::space, "Fire"); }
  void throw_rock() { command(Key::space, "Throw"); }

  void tap(Key key);
  void type(std::string text);
  /// Goes down, moves or comes up with the mouse, or with a finger.
  void point(input_event::Finger::Action action, Vec2 screen_point);
  void click_at(Vec2 screen_point);
  /// On a collider, as the camera on the screen shows it.
  void click_in_world(Vec3 point);
  /// Waits until a press on the widget of that name would land on it, and clicks it.
  void click(std::string_view widget, float patience = 10);
  /// Where to press for that widget, if it is shown and nothing covers it.
  static std::optional<Vec2> reachable(std::string_view widget);

private:
  void command(Key key, std::string_view button);
  void push_stick(Vec2 direction);
  void swipe(Vec2 pixels);
  /// Puts the finger down at `home` if it is not down, and moves it to `to`; without a `to` it comes up.
  static void drag(int id, std::optional<Vec2>& finger, Vec2 home, std::optional<Vec2> to);

  Session& session_;
  std::optional<Vec2> stick_finger_;
  std::optional<Vec2> look_finger_;
};

}  // namespace encerrado::playtest
