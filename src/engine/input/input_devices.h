#pragma once

#include <bitset>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/system.h"
#include "engine/input/input.h"

namespace encerrado {

/// What a device can report. The window posts these, and so does a bot that plays the game.
namespace input_event {

struct KeyChange {
  Key key;
  bool down;
};
struct Typed {
  std::string text;
};
struct MouseMove {
  Vec2 position;
  Vec2 movement;
};
struct MouseButton {
  bool down;
};
struct Wheel {
  float notches;
};
/// Also how a press of the mouse reaches the interface, as the finger `mouse`.
struct Finger {
  enum class Action { down, move, up };
  static constexpr int mouse = -1;

  int id;
  Action action;
  Vec2 position;
};
struct Focus {
  bool gained;
};

}  // namespace input_event

using InputEvent = std::variant<input_event::KeyChange, input_event::Typed, input_event::MouseMove,
                                input_event::MouseButton, input_event::Wheel, input_event::Finger, input_event::Focus>;

/// Turns the events posted since the last frame into the state that `input` reads.
class InputDevices : public System {
public:
  using Keys = std::bitset<static_cast<std::size_t>(Key::count)>;

  /// What happened between the last frame and this one.
  struct Frame {
    Keys pressed;
    std::string typed;
    Vec2 mouse_movement{0};
    float notches = 0;
    /// In the order in which they came.
    std::vector<input_event::Finger> pointing;
  };

  void post(InputEvent event) { posted_.push_back(std::move(event)); }

  bool touch_mode = false;
  float mouse_sensitivity = 1;
  bool capture_wanted = false;
  /// Set by the interface.
  bool something_to_click = false;
  bool text_wanted = false;

  const Frame& frame() const { return frame_; }
  const Keys& held() const { return held_; }
  const std::vector<Touch>& touches() const { return touches_; }
  bool mouse_held() const { return mouse_held_; }
  bool captured() const { return capture_wanted && focused_ && !touch_mode && !something_to_click; }

  void run(Phase phase) override;
  void on_scene_cleared() override { capture_wanted = false; }

private:
  void take(const input_event::KeyChange& change);
  void take(const input_event::Typed& typed);
  void take(const input_event::MouseMove& move);
  void take(const input_event::MouseButton& button);
  void take(const input_event::Wheel& wheel);
  void take(const input_event::Finger& finger);
  void take(const input_event::Focus& focus);
  void point_with_mouse(input_event::Finger::Action action);

  std::vector<InputEvent> posted_;
  Frame frame_;
  Keys held_;
  std::vector<Touch> touches_;
  Vec2 mouse_position_{0};
  bool mouse_held_ = false;
  bool focused_ = true;
};

}  // namespace encerrado
