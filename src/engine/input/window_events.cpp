/*
 * Passes SDL's events on to `InputDevices` in the engine's own terms. The mouse and text modes are
 * first brought in line with what the devices ask for, then SDL's queue is emptied. Each event is
 * translated to at most one `InputEvent`, with positions turned into pixels from the bottom left,
 * and what has no translation is dropped. Posting only queues: the devices change when their input
 * phase runs.
 */
#include "engine/input/window_events.h"

#include <SDL.h>

#include <optional>

#include "engine/core/stage.h"
#include "engine/input/input_devices.h"
#include "engine/platform/window.h"

namespace encerrado {
namespace {

using namespace input_event;

// Nothing for a place the game has no key for. `SDL_SCANCODE_A` is 4 and `SDL_SCANCODE_1` is 30,
// so the latter gives 26, which is `Key::digit_1`; a key put among the letters or digits of `Key`
// would shift those after it.
std::optional<Key> key_at(SDL_Scancode place) {
  // The letters and then the digits are in the same order in both lists.
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_9) return static_cast<Key>(place - SDL_SCANCODE_A);
  switch (place) {
    case SDL_SCANCODE_UP: return Key::up;
    case SDL_SCANCODE_DOWN: return Key::down;
    case SDL_SCANCODE_LEFT: return Key::left;
    case SDL_SCANCODE_RIGHT: return Key::right;
    case SDL_SCANCODE_SPACE: return Key::space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::enter;
    case SDL_SCANCODE_BACKSPACE: return Key::backspace;
    case SDL_SCANCODE_LSHIFT: return Key::left_shift;
    case SDL_SCANCODE_LCTRL: return Key::left_control;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::escape;
    default: return {};
  }
}

std::optional<InputEvent> translate(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = key_at(event.keysym.scancode);
  // A held backspace goes on deleting, as each repeat counts as a new press. For other keys a
  // repeat would make `pressed` true again while they are only held.
  if (!key || (event.repeat != 0 && key != Key::backspace)) return {};
  return KeyChange{*key, event.state == SDL_PRESSED};
}

InputEvent translate(const SDL_TouchFingerEvent& event, const Window& window) {
  const auto action = event.type == SDL_FINGERDOWN ? Finger::Action::down
                      : event.type == SDL_FINGERUP ? Finger::Action::up
                                                   : Finger::Action::move;
  // SDL gives a finger's place as fractions of the window from the top left: at 0.25 in a window
  // 800 pixels high, y becomes 600. The mask keeps the id from being negative, so it can't be
  // taken for `Finger::mouse`.
  return Finger{static_cast<int>(event.fingerId & INT_MAX), action, Vec2{event.x, 1 - event.y} * window.size().vec()};
}

InputEvent translate(const SDL_MouseMotionEvent& event, const Window& window) {
  // The mouse comes in window points, not pixels. With two pixels to a point and a height of 1200,
  // 100 points from the top are 200 pixels, so y is 1000.
  const Vec2 from_top = Vec2{event.x, event.y} * window.pixels_per_point();
  return MouseMove{{from_top.x, window.size().vec().y - from_top.y}, Vec2{event.xrel, -event.yrel}};
}

std::optional<InputEvent> translate(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return translate(event.key);
    case SDL_TEXTINPUT: return Typed{event.text.text};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return translate(event.tfinger, window);
    case SDL_MOUSEWHEEL: return Wheel{event.wheel.preciseY};
    // SDL repeats a finger as a mouse; once is enough.
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
      return translate(event.motion, window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_RIGHT)
        return KeyChange{Key::right_mouse_button, event.button.state == SDL_PRESSED};
      // The right button has been dealt with above as a key, so what is left here is the left one,
      // unless SDL made it up from a touch.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return {};
      return MouseButton{event.button.state == SDL_PRESSED};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return Focus{true};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return Focus{false};
      return {};
    default: return {};
  }
}

// Repeats don't count, or holding the key would switch back and forth.
bool asks_for_fullscreen(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.scancode == SDL_SCANCODE_F11;
}

}  // namespace

void pump_events(Window& window) {
  auto& devices = the<InputDevices>();
  // SDL is asked for its present mode, so that it is only told of a change.
  if (devices.captured() != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
    SDL_SetRelativeMouseMode(devices.captured() ? SDL_TRUE : SDL_FALSE);
  }
  if (devices.text_wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
    (devices.text_wanted ? SDL_StartTextInput : SDL_StopTextInput)();
  }
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) stage::quit();
    if (asks_for_fullscreen(event)) window.set_fullscreen(!window.fullscreen());
    if (auto translated = translate(event, window)) devices.post(std::move(*translated));
  }
}

}  // namespace encerrado
