/*
 * Makes the pieces that the menu's panels share: titles, body text, hidden side panels, pairs of
 * buttons, links and questions. add_question puts several of them together and returns the gate
 * and both buttons, which the caller still has to wire.
 */
#include "scenes/menu/menu_kit.h"

#include "engine/platform/links.h"
#include "game/menu/menu_camera.h"
#include "game/menu/pointer_listeners.h"

namespace encerrado::scenes {
namespace {

constexpr Vec2 side_panel_size{600, 620};
constexpr float title_size = 44;
constexpr float body_size = 24;

}  // namespace

Layout stacked(int row, Vec2 size, float top) {
  // Down is negative: with a top of 120 and a step of 64, row 0 is at -120 and row 2 at -248.
  return Layout::at(anchor::top, {0, -top - static_cast<float>(row) * row_step}, size);
}

Text& add_title(Object& panel, const Words& words, float width) {
  Text& title = add_label(panel, words, Layout::at(anchor::top, {0, -22}, {width, 70}), title_size, palette::blood);
  title.style = FontStyle::bold;
  return title;
}

Text& add_body(Object& panel, const Words& words, const Layout& layout) {
  return add_label(panel, words, layout, body_size, palette::ash);
}

Object& add_side_panel(Object& canvas, std::string name, const Words& title) {
  Object& panel = add_panel(canvas, std::move(name), Layout::at(anchor::right, {-48, 0}, side_panel_size));
  add_title(panel, title);
  fade_in_when_shown(panel, 0.25F);
  panel.set_active(false);
  return panel;
}

std::pair<Button*, Button*> add_pair(Object& panel, const Words& left, const Words& right) {
  // Centred 135 to either side and 250 wide, the buttons leave a gap of 20 between them.
  Button& first = add_button(panel, left, Layout::at(anchor::bottom, {-135, 28}, {250, 56}));
  Button& second = add_button(panel, right, Layout::at(anchor::bottom, {135, 28}, {250, 56}));
  return {&first, &second};
}

Button& add_link(Object& parent, const Words& words, const Layout& layout, const std::string& url) {
  Button& button = add_button(parent, words, layout);
  // The address only decides whether the button shows; the caller connects the click.
  button.object().set_active(links::can_open(url));
  return button;
}

Question add_question(std::string name, int above, const Words& title, const Words& text,
                      std::pair<Words, Words> answers) {
  // The terms, with 2, lie over the age question, with 1.
  Object& canvas = add_canvas(std::move(name), order::panels + above).object();
  // Takes the pointer so that presses beside the panel do not reach the menu below.
  add_curtain(canvas, "Dim", colors::black.with_alpha(0.7F)).takes_pointer = true;
  Object& panel = add_panel(canvas, "Question", Layout::at(anchor::centre, {0, 0}, {780, 440}));
  add_title(panel, title, 700);
  add_body(panel, text, Layout::stretch({0.06F, 0.3F}, {0.94F, 0.8F}));
  const auto [first, second] = add_pair(panel, answers.first, answers.second);
  return {canvas, *first, *second};
}

void glide_on_press(Button& button, Menu& menu, void (MenuCameraTransform::*glide)()) {
  auto& listener = button.object().add<ButtonPointerDownListener>();
  // Captures the camera and not the Menu, which is a bundle of references that may be gone by the
  // time of the press.
  listener.onPointerDown.add(*menu.room.camera, [&camera = *menu.room.camera, glide] { (camera.*glide)(); });
}

}  // namespace encerrado::scenes
