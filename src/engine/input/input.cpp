/*
 * Answers the game's input queries from the state that InputDevices gathers for the current frame,
 * scaling raw movement into axis units.
 */
#include "engine/input/input.h"

#include "engine/input/input_devices.h"

namespace encerrado::input {
namespace {

constexpr float units_per_pixel = 0.1F;
constexpr float units_per_notch = 0.1F;

InputDevices& devices() {
  return the<InputDevices>();
}

// Two keys for one direction count once, so holding both is no faster.
float either(Key one, Key other) {
  return held(one) || held(other) ? 1 : 0;
}

}  // namespace

bool held(Key key) {
  // A tap shorter than a frame still counts for that frame.
  return devices().held()[static_cast<std::size_t>(key)] || pressed(key);
}

bool pressed(Key key) {
  return devices().frame().pressed[static_cast<std::size_t>(key)];
}

// Opposite directions cancel to 0. A diagonal gives (1, 1), which is longer than 1.
Vec2 movement_axes() {
  return {either(Key::D, Key::right) - either(Key::A, Key::left), either(Key::W, Key::up) - either(Key::S, Key::down)};
}

const std::string& typed_text() {
  return devices().frame().typed;
}

// A movement of 20 pixels at a sensitivity of 1.5 gives 20 * 0.1 * 1.5 = 3.
Vec2 mouse_axes() {
  return devices().frame().mouse_movement * units_per_pixel * devices().mouse_sensitivity;
}

void set_mouse_sensitivity(float factor) {
  devices().mouse_sensitivity = factor;
}

float scroll_axis() {
  return devices().frame().notches * units_per_notch;
}

bool mouse_held() {
  return devices().mouse_held();
}

const std::vector<Touch>& touches() {
  return devices().touches();
}

bool primary_pressed() {
  return std::ranges::any_of(devices().frame().pointing, [](const input_event::Finger& finger) {
    return finger.action == input_event::Finger::Action::down;
  });
}

bool touch_mode() {
  return devices().touch_mode;
}

// Records only the wish; pointer_captured reads a separate state, so the two can differ.
void capture_pointer(bool capture) {
  devices().capture_wanted = capture;
}

bool pointer_captured() {
  return devices().captured();
}

}  // namespace encerrado::input
