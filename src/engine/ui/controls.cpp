/*
 * Pointer events set flags, move a slider or, as clicks, reach activate; keep_up then writes the
 * look anew from that state in every shown frame. The derived versions call Control::keep_up first
 * for the tint and add their own parts. Values change through setters that store first and raise
 * the event afterwards, so a listener already reads the new value.
 */
#include "engine/ui/controls.h"

#include "engine/core/clock.h"
#include "engine/core/template.h"
#include "engine/input/input_devices.h"
#include "engine/ui/utf8.h"

namespace encerrado {
namespace {

constexpr Color resting_tint = Color::grey(0.82F);
constexpr Color pressed_tint = Color::grey(0.6F);
constexpr Color disabled_tint = Color::grey(0.55F).with_alpha(0.45F);
constexpr int open_list_order = 30000;

}  // namespace

void Control::on_create() {
  // The object's own graphic takes the pointer even when the scene has chosen another face to
  // tint.
  const Ref own = get<Graphic>();
  if (own) own->takes_pointer = true;
  if (!face) face = own;
}

void Control::on_disable() {
  // A control hidden in the middle of a press could otherwise come back still looking pressed.
  hovered_ = pressed_ = false;
}

void Control::on_pointer_enter(const PointerEvent& /*event*/) {
  hovered_ = true;
}

void Control::on_pointer_exit(const PointerEvent& /*event*/) {
  hovered_ = false;
}

void Control::on_pointer_down(const PointerEvent& /*event*/) {
  pressed_ = true;
}

void Control::on_pointer_up(const PointerEvent& /*event*/) {
  pressed_ = false;
}

void Control::on_pointer_click(const PointerEvent& /*event*/) {
  if (interactable) activate();
}

void Control::keep_up() {
  if (!face) return;
  // The last match wins: disabled over pressed, pressed over hovered, hovered over resting.
  face->tint = resting_tint;
  if (hovered_) face->tint = colors::white;
  if (pressed_) face->tint = pressed_tint;
  if (!interactable) face->tint = disabled_tint;
}

void Toggle::set_on(bool on) {
  if (std::exchange(on_, on) != on) changed(on);
}

void Toggle::keep_up() {
  Control::keep_up();
  set_enabled(mark, on_);
}

void Slider::set_value(float value) {
  // Needs lowest to be no greater than highest. Clamping comes before the comparison, so pushing a
  // slider past its end raises nothing more.
  value = std::clamp(value, lowest, highest);
  if (std::exchange(value_, value) != value) changed(value);
}

void Slider::keep_up() {
  Control::keep_up();
  const float share = inverse_lerp(lowest, highest, value_);
  if (knob) knob->layout.anchor_min.x = knob->layout.anchor_max.x = share;
  if (bar) bar->layout.anchor_max.x = share;
}

void Slider::on_pointer_down(const PointerEvent& event) {
  // A press counts as a first drag, so the value jumps to the pointer without waiting for it to
  // move.
  Control::on_pointer_down(event);
  on_pointer_drag(event);
}

void Slider::on_pointer_drag(const PointerEvent& event) {
  if (!interactable) return;
  const Rect track = get<Widget>()->placement().on_screen();
  // On a track from 100 to 300, a pointer at 150 is a quarter along, which gives 2.5 in a range of
  // 0 to 10.
  set_value(lerp(lowest, highest, inverse_lerp(track.min.x, track.max.x, event.position.x)));
}

void Dropdown::set_value(int value) {
  // The lower bound is applied last, so that empty options, whose last index would be -1, give 0.
  value = std::max(std::min(value, static_cast<int>(options.size()) - 1), 0);
  if (std::exchange(value_, value) != value) changed(value);
}

void Dropdown::keep_up() {
  Control::keep_up();
  set_value(value_);  // the options may have become fewer
  if (caption) caption->text = options.empty() ? "" : options[static_cast<std::size_t>(value_)];
}

void Dropdown::on_disable() {
  Control::on_disable();
  close();
}

void Dropdown::activate() {
  build_whole([this] {
    Canvas& canvas = add_canvas("Options of " + object().name(), open_list_order);
    list_ = canvas.object();
    // The canvas itself is a button beneath the rows, and the image gives it something to take the
    // pointer: a click beside the rows closes the list and chooses nothing.
    list_->add<Image>(colors::black.with_alpha(0.5F));
    list_->add<Button>().clicked.add(*this, &Dropdown::close);

    const Widget::Placement screen = canvas.placement();
    const Rect pixels = get<Widget>()->placement().on_screen();
    Rect row{screen.to_local(pixels.min), screen.to_local(pixels.max)};
    // The list hangs below the dropdown, and moves up as far as it must to stay on the screen.
    const Vec2 step{0, row.size().y};
    // Five options of height 40 under a dropdown whose bottom is at 100 need 200, so all move up
    // by 100 and the last row ends at 0.
    const Vec2 lift{0, std::max(step.y * static_cast<float>(options.size()) - row.min.y, 0.0F)};
    row = {row.min + lift, row.max + lift};
    for (int index = 0; index < std::ssize(options); ++index) {
      // Stepping down comes first, so that the first row lies under the dropdown and not on it.
      row = {row.min - step, row.max - step};
      add_row(*list_, index, row);
    }
  });
}

void Dropdown::add_row(Object& list, int index, const Rect& place) {
  const std::string& option = options[static_cast<std::size_t>(index)];
  Object& row = add_widget(list, option, Layout::at(anchor::bottom_left, place.min, place.size()));
  const Ref look = get<Image>();
  row.add<Image>(look->sprite, look->color.with_alpha(1)).border = look->border;
  row.add<Button>().clicked.add(*this, [this, index] {
    // The list is closed before the value is set, so listeners to the change find it gone.
    close();
    set_value(index);
  });
  auto& label = add_widget(row, "Label", Layout::fill({12, 0})).add<Text>(option, caption->font_size, caption->color);
  label.style = index == value_ ? FontStyle::bold : caption->style;
}

void Dropdown::close() {
  if (list_) list_->set_active(false).destroy();
  list_ = {};
}

void TextField::keep_up() {
  Control::keep_up();
  if (interactable) {
    the<InputDevices>().text_wanted = true;
    // Cuts a whole character, which may be several bytes. The check for empty text keeps the
    // length from going below zero.
    if (input::pressed(Key::backspace) && !text.empty()) text.resize(utf8::prefix(text, utf8::length(text) - 1).size());
    text += input::typed_text();
    text.resize(utf8::prefix(text, most_characters).size());
    // Comes after the typing and the trimming, so that what is submitted includes this frame's
    // letters and keeps to the limit.
    if (input::pressed(Key::enter)) submitted();
  }
  const bool caret_shows = interactable && !text.empty() && wrap(clock::real_now(), 1) < 0.5F;
  if (display) display->text = text + (caret_shows ? "|" : " ");
  set_enabled(placeholder, text.empty());
}

}  // namespace encerrado
