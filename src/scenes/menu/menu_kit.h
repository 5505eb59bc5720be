#pragma once

#include <string>
#include <utility>

#include "scenes/menu/menu_scene.h"
#include "scenes/widgets/widgets.h"

namespace encerrado {
class Button;
class EstadoMenu;
}  // namespace encerrado

// What the menu's panels are made of.
namespace encerrado::scenes {

inline constexpr Vec2 button_size{340, 54};
inline constexpr float row_step = 64;

/// The `row`th of a column of buttons below a title.
Layout stacked(int row, Vec2 size = button_size, float top = 120);
Text& add_title(Object& panel, const Words& words, float width = 540);
Text& add_body(Object& panel, const Words& words, const Layout& layout);
/// A panel of the right half, shown by the menu's buttons; hidden at first.
Object& add_side_panel(Object& canvas, std::string name, const Words& title);
/// Two buttons side by side at the foot of a panel.
std::pair<Button*, Button*> add_pair(Object& panel, const Words& left, const Words& right);
/// A link to a configured page; without an address it is not shown.
Button& add_link(Object& parent, const Words& words, const Layout& layout, const std::string& url);

/// A screen over everything, which must be answered before the menu can be used.
struct Question {
  Object& gate;
  Button& first;
  Button& second;
};

Question add_question(std::string name, int above, const Words& title, const Words& text,
                      std::pair<Words, Words> answers);

struct Menu {
  EstadoMenu& state;
  MenuRoom& room;
  Object& canvas;
};

/// The camera sets off as the pointer goes down on the button, as the menu's own buttons act.
void glide_on_press(Button& button, Menu& menu, void (MenuCameraTransform::*glide)());

/// The questions asked before the menu can be used: the terms, in the corner of which the language is switched, and
/// the age, which is also the consent.
void add_terms();
void add_age_question();

/// The folder of nights, the options with the general settings and the nightmare, and the privacy panel.
void add_folder(Menu& menu);
void add_options(Menu& menu);
void add_privacy(Menu& menu);

/// The sign with the code field; `shown_code` is the text on the code button that shows the accepted code.
void add_code_sign(Menu& menu, Text& shown_code);
/// Skins for sale, to wear, and the lantern for the house.
void add_skins(Menu& menu);

}  // namespace encerrado::scenes
