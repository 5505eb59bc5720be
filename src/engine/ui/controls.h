#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

// Controls hold the behaviour; a scene gives them their look. Setting a value from code raises its event just as the
// player's change does, if the value is new.
namespace encerrado {

/// Something to click. It makes the graphic of its own object take the pointer, and tints it. While one is shown, the
/// mouse is free.
class Control : public Component, public PointerTarget {
public:
  bool interactable = true;
  /// Tinted in place of the object's own graphic.
  Ref<Graphic> face;

  void on_create() override;
  void on_disable() override;
  void on_pointer_enter(const PointerEvent& event) override;
  void on_pointer_exit(const PointerEvent& event) override;
  void on_pointer_down(const PointerEvent& event) override;
  void on_pointer_up(const PointerEvent& event) override;
  void on_pointer_click(const PointerEvent& event) final;

  /// Called by the interface in every frame in which it is shown, also while the game is suspended.
  virtual void keep_up();

protected:
  virtual void activate() {}

private:
  bool hovered_ = false;
  bool pressed_ = false;
};

class Button : public Control {
public:
  Event<> clicked;

protected:
  void activate() override { clicked(); }
};

class Toggle : public Control {
public:
  /// Shown while it is on.
  Ref<Graphic> mark;
  Event<bool> changed;

  bool is_on() const { return on_; }
  void set_on(bool on);

  void keep_up() override;

protected:
  void activate() override { set_on(!on_); }

private:
  bool on_ = false;
};

/// Runs from the left edge of its widget to the right.
class Slider : public Control {
public:
  explicit Slider(float lowest = 0, float highest = 1) : lowest{lowest}, highest{highest}, value_{lowest} {}

  float lowest;
  float highest;
  /// Children: the first stands at the value, and the second reaches from the left edge to it.
  Ref<Widget> knob;
  Ref<Widget> bar;
  Event<float> changed;

  float value() const { return value_; }
  void set_value(float value);

  void keep_up() override;
  void on_pointer_down(const PointerEvent& event) override;
  void on_pointer_drag(const PointerEvent& event) override;

private:
  float value_;
};

/// Shows one of several options, and opens a list of them all when it is clicked.
class Dropdown : public Control {
public:
  std::vector<std::string> options;
  /// Shows the chosen option. The rows of the list copy its look, and that of the dropdown's own image.
  Ref<Text> caption;
  Event<int> changed;

  int value() const { return value_; }
  /// Clamped to the options.
  void set_value(int value);
  /// The open list, or empty. Each row is named after its option.
  Ref<Object> list() const { return list_; }

  void keep_up() override;
  void on_disable() override;

protected:
  void activate() override;

private:
  void add_row(Object& list, int index, const Rect& place);
  void close();

  int value_ = 0;
  Ref<Object> list_;
};

/// One line of typed text. It takes the keyboard for as long as it is shown.
class TextField : public Control {
public:
  std::string text;
  std::size_t most_characters = 32;
  Ref<Text> display;
  /// Shown while the field is empty.
  Ref<Graphic> placeholder;
  /// Enter was pressed.
  Event<> submitted;

  void keep_up() override;
};

}  // namespace encerrado
