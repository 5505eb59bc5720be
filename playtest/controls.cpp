/*
 * Turns a player's intentions into input events, for keys and mouse or for fingers, asking which
 * at each call. Walking, turning, running and resting only post events, so the caller must run a
 * frame afterwards; tapping, typing and pointing run frames themselves. The stick and look fingers
 * each remember their last posted place while down and are empty while up, and only drag changes
 * that.
 */
#include "controls.h"

#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "game/player/fp_camera_look.h"
#include "game/player/touch_controls.h"

namespace encerrado::playtest {
namespace {

using input_event::Finger;
using Action = Finger::Action;

enum FingerId { stick_id, look_id, pointing_id };

/// Half the angle between two of a keyboard's eight directions, as a sine.
constexpr float key_threshold = 0.38F;

void post(InputEvent event) {
  the<InputDevices>().post(std::move(event));
}

void hold(Key key, bool down) {
  post(input_event::KeyChange{key, down});
}

}  // namespace

void Controls::walk(Vec2 direction) {
  if (input::touch_mode()) return push_stick(direction);
  const Vec2 way = normalized(direction);
  // All four keys are posted at each call, so those of the last direction come up. A direction of
  // (1, 1) normalizes to 0.71 each way and holds W and D; (0.3, 1) gives 0.29 and 0.96, so W
  // alone.
  hold(Key::W, way.y > key_threshold);
  hold(Key::S, way.y < -key_threshold);
  hold(Key::D, way.x > key_threshold);
  hold(Key::A, way.x < -key_threshold);
}

void Controls::turn(Vec2 degrees) {
  const Ref look = find<FP_CameraLook>();
  if (!look) return;
  // Higher sensitivities need fewer pixels for the same turn: 30 degrees at 2 and 1 make 150.
  const Vec2 pixels = degrees * 10.0F / (look->LookSensitivity * the<InputDevices>().mouse_sensitivity);
  if (input::touch_mode()) return swipe(pixels);
  post(input_event::MouseMove{screen().size().vec() / 2.0F, pixels});
}

void Controls::run(bool running) {
  // The touch kit's run button pushes forward as well, which would bend every way but straight ahead.
  if (!input::touch_mode()) hold(Key::left_shift, running);
}

void Controls::rest() {
  walk(Vec2{0});
  run(false);
  drag(look_id, look_finger_, {}, {});
}

void Controls::drag(int id, std::optional<Vec2>& finger, Vec2 home, std::optional<Vec2> to) {
  if (to && !finger) post(Finger{id, Action::down, home});
  if (to) post(Finger{id, Action::move, *to});
  // It comes up where it last was, so this must precede the assignment below.
  if (!to && finger) post(Finger{id, Action::up, *finger});
  finger = to;
}

void Controls::push_stick(Vec2 direction) {
  const Ref stick = find<FP_Joystick>();
  // The finger is recorded as down but the stick no longer feels it: lifting it lets the next call
  // press afresh.
  const bool lost_hold = stick && stick_finger_ && !stick->IsPressed();
  if (!stick || lost_hold || direction == Vec2{0}) return drag(stick_id, stick_finger_, {}, {});
  const Widget::Placement place = stick->get<Widget>()->placement();
  const Vec2 centre = place.rect.centre();
  // Unlike the keys, the stick keeps the direction's length: 0.5 pulls it half of dragRadius.
  drag(stick_id, stick_finger_, place.to_screen(centre), place.to_screen(centre + direction * stick->dragRadius));
}

void Controls::swipe(Vec2 pixels) {
  const Rect room{screen().size().vec() * Vec2{0.3F, 0.35F}, screen().size().vec() * Vec2{0.7F, 0.9F}};
  // On a screen 1000 wide the room spans 300 to 700: a finger swiped to 750 is lifted at the next
  // call and starts again from the centre.
  if (look_finger_ && !room.contains(*look_finger_)) drag(look_id, look_finger_, {}, {});
  drag(look_id, look_finger_, room.centre(), look_finger_.value_or(room.centre()) + pixels);
}

void Controls::command(Key key, std::string_view button) {
  if (input::touch_mode()) return click(button);
  tap(key);
}

void Controls::tap(Key key) {
  for (const bool down : {true, false}) {
    hold(key, down);
    // A frame after each change keeps press and release from falling into the same one.
    session_.frame();
  }
}

void Controls::type(std::string text) {
  post(input_event::Typed{std::move(text)});
  session_.frame();
}

void Controls::point(Action action, Vec2 screen_point) {
  if (input::touch_mode()) {
    post(Finger{pointing_id, action, screen_point});
  } else {
    // The button event carries no position, so the mouse has to move there first.
    post(input_event::MouseMove{screen_point, Vec2{0}});
    if (action != Action::move) post(input_event::MouseButton{action == Action::down});
  }
  session_.frame();
}

void Controls::click_at(Vec2 screen_point) {
  point(Action::down, screen_point);
  point(Action::up, screen_point);
}

void Controls::click_in_world(Vec3 point) {
  click_at(Vec2{Camera::on_screen()->to_screen(point)});
}

std::optional<Vec2> Controls::reachable(std::string_view widget) {
  for (const Ref<Widget>& candidate : find_all<Widget>()) {
    if (candidate->object().name() != widget) continue;
    const Vec2 centre = candidate->placement().on_screen().centre();
    const Ref graphic = Interface::graphic_at(centre);
    if (graphic && graphic->object().within(candidate->object())) return centre;
  }
  return {};
}

void Controls::click(std::string_view widget, float patience) {
  session_.expect(
      fmt::format("to press \"{}\"", widget), [&] { return reachable(widget) && !input::pointer_captured(); },
      patience);
  // The dereference relies on the wait having just held, with no frame run since.
  click_at(*reachable(widget));
}

}  // namespace encerrado::playtest
