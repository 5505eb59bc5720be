/*
 * Turns pointer events into stick, look and button state for the game to read. In the drag areas,
 * events only record the finger's place, and the frame step works out the movement from it;
 * derived classes that override a handler call the base one first. The stick is read straight from
 * its knob's offset, which physics steps ease back after release. Look sensitivity is kept in the
 * preferences and passed on to the mouse.
 */
#include "game/player/touch_controls.h"

#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/ui/controls.h"

namespace encerrado {

void FP_Joystick::on_start() {
  canvasGroup = object().get_or_add<CanvasGroup>();
  enMovmiento = false;
  _returnHandle = true;
}

Vec2 FP_Joystick::Coordinates() const {
  // An offset of (39, 52) with the default radius of 65 gives (0.6, 0.8), of length 1.
  return stick ? stick->layout.offset / dragRadius : Vec2{0};
}

void FP_Joystick::Rotate(float speed, Object& target) const {
  // A centred stick has no direction to look along, so the target keeps its rotation.
  if (Coordinates() == Vec2{0}) return;
  target.set_rotation(slerp(target.rotation(), look_rotation(MoveInput()), speed * clock::delta()));
}

void FP_Joystick::place_knob(Vec2 screen_point) {
  const Widget::Placement place = get<Widget>()->placement();
  const Vec2 offset = place.to_local(screen_point) - place.rect.centre();
  // A finger 130 from the centre puts the knob at 65 in the same direction; inside the radius the
  // knob sits under the finger.
  stick->layout.offset = normalized(offset) * std::min(length(offset), dragRadius);
}

void FP_Joystick::on_pointer_down(const PointerEvent& event) {
  pressed = true;
  _returnHandle = false;
  place_knob(event.position);
  OnStartJoystickMovement(*this, Coordinates());
}

void FP_Joystick::on_pointer_drag(const PointerEvent& event) {
  enMovmiento = true;
  place_knob(event.position);
  OnJoystickMovement(*this, Coordinates());
}

void FP_Joystick::on_pointer_up(const PointerEvent& /*event*/) {
  pressed = enMovmiento = false;
  _returnHandle = true;
  OnEndJoystickMovement(*this);
}

void FP_Joystick::on_disable() {
  // Hidden, it takes no more steps and would stay where the finger left it.
  pressed = enMovmiento = false;
  if (stick) stick->layout.offset = Vec2{0};
}

void FP_Joystick::on_physics_step() {
  if (_returnHandle) {
    Vec2& offset = stick->layout.offset;
    // At a step of 0.02 the default rate removes 30% of the offset: 65, 45.5, 31.85. This alone
    // would never quite reach zero, hence the snap below 0.01.
    offset = lerp(offset, Vec2{0}, returnRate * clock::delta());
    _returnHandle = length(offset) > 0.01F;
    if (!_returnHandle) offset = Vec2{0};
  }
  const float alpha = pressed ? colorAlpha.pressedAlpha : colorAlpha.idleAlpha;
  canvasGroup->alpha = isEnabled ? alpha : 0;
  canvasGroup->takes_pointer = isEnabled;
}

void DragArea::on_pointer_down(const PointerEvent& event) {
  // A second finger finds the area already pressed and cannot take it over.
  if (std::exchange(isPressed, true)) return;
  finger_ = event.finger;
  // Both start at the same place, so a new press causes no jump from where the last one ended.
  prevDelta = dragInput = event.position;
}

void DragArea::on_pointer_drag(const PointerEvent& event) {
  if (isPressed && event.finger == finger_) dragInput = event.position;
}

void DragArea::on_pointer_up(const PointerEvent& event) {
  if (event.finger == finger_) isPressed = false;
}

void DragArea::on_frame() {
  // A finger going from 100 to 112 gives 12, then 0 if it rests. Several drags within one frame
  // add up to one movement.
  movement_ = dragInput - std::exchange(prevDelta, dragInput);
}

void DragArea::on_disable() {
  isPressed = false;
  prevDelta = dragInput;
  // No frame step runs while disabled, so the last movement would otherwise be read again and
  // again.
  movement_ = Vec2{0};
}

void FP_Lookpad::on_start() {
  object().get_or_add<CanvasGroup>().alpha = 0;
  LoadSensitivity();
  if (!sensitivitySlider) return;
  // Set before the listener is added, so showing the loaded value does not save it again.
  sensitivitySlider->set_value(LookSensitivity);
  sensitivitySlider->changed.add(*this, &FP_Lookpad::OnSensitivityChanged);
}

void FP_Lookpad::LoadSensitivity() {
  const float stored = preferences::get_float(SensitivityKey, LookSensitivity);
  // A stored value of zero or less is ignored and the current sensitivity stays.
  if (stored > 0) LookSensitivity = stored;
  input::set_mouse_sensitivity(LookSensitivity);
  log::info("Загружена чувствительность: {0}", LookSensitivity);
}

void FP_Lookpad::SaveSensitivity() {
  preferences::set_float(SensitivityKey, LookSensitivity);
  preferences::save();
  log::info("Сохранена чувствительность: {0}", LookSensitivity);
}

void FP_Lookpad::OnSensitivityChanged(float value) {
  LookSensitivity = value;
  input::set_mouse_sensitivity(value);
  SaveSensitivity();
}

void FP_Lookpad::SetSensitivity(float value) {
  if (sensitivitySlider) sensitivitySlider->set_value(value);
  // Called directly so that the value is applied and saved even without a slider.
  OnSensitivityChanged(value);
  log::info("Чувствительность установлена через SetSensitivity: {0}", value);
}

void FP_Button::on_pointer_down(const PointerEvent& event) {
  DragArea::on_pointer_down(event);
  toggle = !toggle;
  // Storing the frame number lets OnPress turn false by itself in the next frame, with nothing to
  // reset.
  pressed_in_ = clock::frame();
}

void FP_Button::on_pointer_up(const PointerEvent& event) {
  DragArea::on_pointer_up(event);
  released_in_ = clock::frame();
}

void FP_Button::on_frame() {
  DragArea::on_frame();
  object().get_or_add<CanvasGroup>().alpha = isPressed && Interactable ? activeAlpha : defaultAlpha;
  if (!Dynamic) return;
  // Back to its home before measuring, or last frame's offset would count in the new one. This
  // also returns the button after release.
  object().set_local_position(Vec3{0});
  if (!isPressed) return;
  const Widget::Placement home = get<Widget>()->placement();
  object().set_local_position(Vec3{home.to_local(dragInput) - home.rect.centre(), 0});
}

}  // namespace encerrado
