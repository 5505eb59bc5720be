#pragma once

#include <string_view>

#include "engine/core/core.h"
#include "engine/ui/pointer.h"

namespace encerrado {

class CanvasGroup;
class Slider;
class Widget;

/// The movement stick.
class FP_Joystick : public Component, public PointerTarget {
public:
  struct AlphaControll {
    float idleAlpha = 0.5F;
    float pressedAlpha = 1;
  };

  /// The knob, a child that is centred on the stick.
  Ref<Widget> stick;
  float returnRate = 15;
  float dragRadius = 65;
  AlphaControll colorAlpha;
  bool enMovmiento = false;
  bool _returnHandle = false;
  bool pressed = false;
  bool isEnabled = true;
  Event<FP_Joystick&, Vec2> OnStartJoystickMovement;
  Event<FP_Joystick&, Vec2> OnJoystickMovement;
  Event<FP_Joystick&> OnEndJoystickMovement;

  /// Within the unit circle.
  Vec2 Coordinates() const;
  Vec3 MoveInput() const { return {Coordinates().x, 0, Coordinates().y}; }
  bool IsPressed() const { return pressed; }
  void Enable(bool enable) { isEnabled = enable; }
  /// Turns `target` towards where the stick points.
  void Rotate(float speed, Object& target) const;

  void on_start() override;
  void on_physics_step() override;
  void on_disable() override;
  void on_pointer_down(const PointerEvent& event) override;
  void on_pointer_drag(const PointerEvent& event) override;
  void on_pointer_up(const PointerEvent& event) override;

private:
  void place_knob(Vec2 screen_point);

  Ref<CanvasGroup> canvasGroup;
};

/// A widget that follows the first finger to press it.
class DragArea : public Component, public PointerTarget {
public:
  bool IsPressed() const { return isPressed; }

  void on_frame() override;
  void on_disable() override;
  void on_pointer_down(const PointerEvent& event) override;
  void on_pointer_drag(const PointerEvent& event) override;
  void on_pointer_up(const PointerEvent& event) override;

protected:
  bool isPressed = false;
  /// The finger's place, and how many pixels it moved in the last frame.
  Vec2 dragInput{0};
  Vec2 movement_{0};

private:
  int finger_ = 0;
  Vec2 prevDelta{0};
};

/// The invisible area that turns the view. Its sensitivity is the mouse's too.
class FP_Lookpad : public DragArea {
public:
  static constexpr std::string_view SensitivityKey = "Sensitivity";

  float LookSensitivity = 1;
  Ref<Slider> sensitivitySlider;

  Vec2 LookInput() const { return movement_ * LookSensitivity; }
  void LoadSensitivity();
  void SaveSensitivity();
  void OnSensitivityChanged(float value);
  void SetSensitivity(float value);

  void on_start() override;
};

/// A touch button that can be held, and dragged while it is.
class FP_Button : public DragArea {
public:
  float defaultAlpha = 0.5F;
  float activeAlpha = 1;
  bool Interactable = true;
  /// Follows the finger while it is pressed.
  bool Dynamic = false;

  /// In this frame.
  bool OnPress() const { return pressed_in_ == clock::frame(); }
  bool OnRelease() const { return released_in_ == clock::frame(); }
  /// Flips at every press.
  bool Toggle() const { return toggle; }
  Vec2 MoveInput() const { return movement_; }

  void on_frame() override;
  void on_pointer_down(const PointerEvent& event) override;
  void on_pointer_up(const PointerEvent& event) override;

private:
  bool toggle = false;
  std::int64_t pressed_in_ = -1;
  std::int64_t released_in_ = -1;
};

/// Chooses between touch and keyboard, and reads the touch controls. One that is missing reads as untouched.
class FP_Input : public Component {
public:
  struct Inputs {
    Ref<FP_Joystick> moveJoystick;
    Ref<FP_Lookpad> lookPad;
    Ref<FP_Button> runButton;
    Ref<FP_Button> jumpButton;
    Ref<FP_Button> crouchButton;
    Ref<FP_Button> shotButton;
    Ref<FP_Button> reloadButton;
  };

  bool UseMobileInput = true;
  Inputs mobileInputs;

  Vec3 MoveInput() const { return mobileInputs.moveJoystick ? mobileInputs.moveJoystick->MoveInput() : Vec3{0}; }
  Vec2 LookInput() const { return mobileInputs.lookPad ? mobileInputs.lookPad->LookInput() : Vec2{0}; }
  Vec2 ShotInput() const { return mobileInputs.shotButton ? mobileInputs.shotButton->MoveInput() : Vec2{0}; }
  bool Shoot() const { return is_held(mobileInputs.shotButton); }
  bool Run() const { return is_held(mobileInputs.runButton); }
  bool Jump() const { return is_held(mobileInputs.jumpButton); }
  bool Crouch() const { return mobileInputs.crouchButton && mobileInputs.crouchButton->Toggle(); }
  bool Reload() const { return mobileInputs.reloadButton && mobileInputs.reloadButton->OnRelease(); }

private:
  static bool is_held(const Ref<FP_Button>& button) { return button && button->IsPressed(); }
};

}  // namespace encerrado
