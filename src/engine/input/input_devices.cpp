/*
 * Once a frame, in the input phase, the events posted since the last one are replayed in order.
 * Each goes by its type to a `take`, which changes the lasting state (held keys, touches, button,
 * focus) or adds to the frame's record, emptied beforehand. In touch mode the mouse's moves and
 * clicks become a finger's and take the same path as real ones.
 */
#include "engine/input/input_devices.h"

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"

namespace encerrado {

using input_event::Finger;

void InputDevices::run(Phase phase) {
  if (phase != Phase::input) return;
  frame_ = {};
  for (Touch& touch : touches_) touch.movement = Vec2{0};
  // The queue is emptied before the loop, so what a focus handler posts meanwhile waits for the
  // next frame.
  for (const InputEvent& event : std::exchange(posted_, {})) {
    std::visit([this](const auto& reported) { take(reported); }, event);
  }
}

void InputDevices::take(const input_event::KeyChange& change) {
  const auto index = static_cast<std::size_t>(change.key);
  held_[index] = change.down;
  // A key that goes down and up again within one frame is still pressed in it, though no longer
  // held.
  if (change.down) frame_.pressed.set(index);
}

void InputDevices::take(const input_event::Typed& typed) {
  frame_.typed += typed.text;
}

void InputDevices::take(const input_event::MouseMove& move) {
  mouse_position_ = move.position;
  frame_.mouse_movement += move.movement;
  if (!captured()) point_with_mouse(Finger::Action::move);
}

void InputDevices::take(const input_event::MouseButton& button) {
  if (std::exchange(mouse_held_, button.down) == button.down) return;
  point_with_mouse(button.down ? Finger::Action::down : Finger::Action::up);
}

void InputDevices::point_with_mouse(Finger::Action action) {
  // A captured mouse points where the player looks.
  const Finger pointer{Finger::mouse, action, captured() ? screen().size().vec() / 2.0F : mouse_position_};
  if (touch_mode) {
    take(pointer);
  } else {
    frame_.pointing.push_back(pointer);
  }
}

void InputDevices::take(const input_event::Wheel& wheel) {
  frame_.notches += wheel.notches;
}

void InputDevices::take(const Finger& finger) {
  const auto touch = std::ranges::find(touches_, finger.id, &Touch::finger);
  const bool known = touch != touches_.end();
  // A second down of a known finger is dropped, and so is a move or up of an unknown one. So in
  // touch mode the mouse does nothing while its button is up.
  if (known == (finger.action == Finger::Action::down)) return;
  frame_.pointing.push_back(finger);
  switch (finger.action) {
    case Finger::Action::down: touches_.push_back({finger.id, finger.position}); break;
    case Finger::Action::move:
      // Moves within a frame add up: from 10 to 14 and on to 19 makes 9.
      touch->movement += finger.position - std::exchange(touch->position, finger.position);
      break;
    case Finger::Action::up: touches_.erase(touch); break;
  }
}

void InputDevices::take(const input_event::Focus& focus) {
  if (std::exchange(focused_, focus.gained) == focus.gained) return;
  World::current().notify([&](Component& component) { component.on_focus_changed(focus.gained); });
  if (focus.gained) return;
  // A key let go while another window has the focus may never be reported, and would otherwise
  // stay held.
  held_.reset();
  preferences::save();
}

}  // namespace encerrado
