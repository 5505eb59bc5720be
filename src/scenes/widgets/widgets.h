#pragma once

#include <string_view>

#include "engine/ui/ui.h"

// The game's one look for every text, button and panel. Each function adds a child to `parent`.
namespace encerrado::scenes {

namespace palette {
inline constexpr Color bone = Color::hex(0xF0E8D4);
inline constexpr Color ash = Color::hex(0xB0A490);
inline constexpr Color blood = Color::hex(0xC02A1E);
inline constexpr Color brass = Color::hex(0xD8A860);
}  // namespace palette

/// The orders of canvases.
namespace order {
inline constexpr int wounds = 0;
inline constexpr int hud = 10;
inline constexpr int close_up = 15;
inline constexpr int curtains = 20;  ///< eyelids and the black screen
inline constexpr int captions = 30;
inline constexpr int fade = 40;
inline constexpr int panels = 50;
inline constexpr int notices = 100;  ///< what outlives scenes: adverts, achievements, the lost connection
}  // namespace order

/// One thing said in both languages.
struct Words {
  std::string english;
  std::string russian;
};

/// The asset "ui/NAME.png".
std::shared_ptr<Sprite> ui_sprite(std::string_view name);

Image& add_image(Object& parent, std::string_view sprite, const Layout& layout, Color color = colors::white);
/// Plain colour over the whole parent.
Image& add_curtain(Object& parent, std::string name, Color color = colors::black);
/// A dark plate that the pointer does not pass through.
Object& add_panel(Object& parent, std::string name, const Layout& layout);
/// A panel of that size in the middle of a veil over all of `parent`, through which nothing below is pressed. The
/// panel is returned; its parent is the veil.
Object& add_veiled_panel(Object& parent, std::string name, Vec2 size, Color veil);

/// A text that code fills in.
Text& add_text(Object& parent, std::string name, const Layout& layout, float size, Color color = palette::bone);
/// A text that follows the language. Its object, like that of each control below, is named in English.
Text& add_label(Object& parent, const Words& words, const Layout& layout, float size, Color color = palette::bone);
/// Makes the text on `object`, in a widget or in the world, follow the language.
void translate(Object& object, const Words& words, float size);

Button& add_button(Object& parent, const Words& words, const Layout& layout);
/// A button whose caption, its first text, code fills in.
Button& add_plain_button(Object& parent, std::string name, const Layout& layout);
/// A row with its label on the left and its control on the right.
Toggle& add_toggle(Object& parent, const Words& words, const Layout& layout);
Slider& add_slider(Object& parent, const Words& words, const Layout& layout, float lowest, float highest);
Dropdown& add_dropdown(Object& parent, std::string name, const std::vector<Words>& options, const Layout& layout);
TextField& add_text_field(Object& parent, const Words& placeholder, const Layout& layout);

/// Plays once each time its object is shown: the graphics on and below it fade in over `seconds`.
void fade_in_when_shown(Object& object, float seconds);

}  // namespace encerrado::scenes
