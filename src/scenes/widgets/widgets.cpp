/*
 * Builds the game's controls out of a few shared pieces, so that a change of plate, border or text
 * size reaches them together. Each builder adds an object under the parent, puts the graphics on
 * it or below it, and hands back the part that the caller goes on to set up. Texts with two
 * languages start in English and carry a translator component that holds both versions.
 */
#include "scenes/widgets/widgets.h"

#include "engine/animation/clip_player.h"
#include "game/text/translated_assets.h"
#include "game/text/translated_text.h"

namespace encerrado::scenes {
namespace {

constexpr float plate_border = 12;
// Used for the captions and also handed to their translators; the two must agree, or a caption
// could change size with the language.
constexpr float control_text_size = 26;

Image& add_plate(Object& object, std::string_view sprite) {
  auto& plate = object.add<Image>(ui_sprite(sprite));
  plate.border = plate_border;
  return plate;
}

/// The label takes the left `share` of the row.
Object& add_row(Object& parent, const Words& words, const Layout& layout, float share) {
  Object& row = add_widget(parent, words.english, layout);
  add_label(row, words, Layout::stretch({0, 0}, {share, 1}), control_text_size).alignment = anchor::left;
  return row;
}

}  // namespace

std::shared_ptr<Sprite> ui_sprite(std::string_view name) {
  return Sprite::load("ui/" + std::string{name} + ".png");
}

// The object takes the sprite's name, so two images of one sprite under the same parent share a
// name.
Image& add_image(Object& parent, std::string_view sprite, const Layout& layout, Color color) {
  return add_widget(parent, std::string{sprite}, layout).add<Image>(ui_sprite(sprite), color);
}

Image& add_curtain(Object& parent, std::string name, Color color) {
  return add_widget(parent, std::move(name)).add<Image>(color);
}

Object& add_panel(Object& parent, std::string name, const Layout& layout) {
  Object& panel = add_widget(parent, std::move(name), layout);
  add_plate(panel, "panel").takes_pointer = true;
  return panel;
}

Object& add_veiled_panel(Object& parent, std::string name, Vec2 size, Color veil) {
  Image& shade = add_curtain(parent, std::move(name), veil);
  // The veil takes the pointer as well as the panel, which is what keeps presses beside the panel
  // from reaching what lies below.
  shade.takes_pointer = true;
  return add_panel(shade.object(), "Panel", Layout::at(anchor::centre, {0, 0}, size));
}

Text& add_text(Object& parent, std::string name, const Layout& layout, float size, Color color) {
  return add_widget(parent, std::move(name), layout).add<Text>("", size, color);
}

Text& add_label(Object& parent, const Words& words, const Layout& layout, float size, Color color) {
  Text& text = add_text(parent, "Label: " + words.english, layout, size, color);
  // Shows English at once, before the translator has had any chance to act.
  text.text = words.english;
  translate(text.object(), words, size);
  return text;
}

// Only stores the two versions and the size, and leaves the text as it is, so callers write the
// first wording themselves. The size loses its fraction: 26.5 becomes 26, the same for both
// languages.
void translate(Object& object, const Words& words, float size) {
  auto& translator = object.add<TextoTraductor>();
  translator.TextoIngles = words.english;
  translator.TextoEspañol = words.russian;
  translator.tamaño_Ing = translator.tamaño_Esp = static_cast<int>(size);
}

Button& add_button(Object& parent, const Words& words, const Layout& layout) {
  Button& button = add_plain_button(parent, words.english, layout);
  // Takes the first text below the button and does not check for null, so add_plain_button must go
  // on making its caption, and making it before any other text.
  translate(button.object().get_in_children<Text>()->object(), words, control_text_size);
  return button;
}

Button& add_plain_button(Object& parent, std::string name, const Layout& layout) {
  Object& object = add_widget(parent, std::move(name), layout);
  add_plate(object, "button");
  // The name was moved into the widget above, so it is read back from the object; `name` itself
  // can no longer be relied on.
  Text& caption = add_text(object, "Label: " + object.name(), Layout::fill({14, 2}), control_text_size);
  caption.text = object.name();
  caption.style = FontStyle::bold;
  return object.add<Button>();
}

Toggle& add_toggle(Object& parent, const Words& words, const Layout& layout) {
  Object& row = add_row(parent, words, layout, 0.85F);
  row.add<Image>(colors::clear);  // the whole row takes the click
  Object& box = add_widget(row, "Box", Layout::at(anchor::right, {0, 0}, {42, 42}));
  // On the row and not on the box, since it is the row's clear image that takes the click. The box
  // and the tick only show the state.
  auto& toggle = row.add<Toggle>();
  toggle.face = add_plate(box, "field");
  toggle.mark = add_image(box, "tick", Layout::fill({4, 4}), palette::brass);
  return toggle;
}

Slider& add_slider(Object& parent, const Words& words, const Layout& layout, float lowest, float highest) {
  // The label ends at 0.5 and the track runs from 0.55 to 0.97. On a row 500 wide that is a label
  // of 250 and a track of 210, from 275 to 485.
  Object& track = add_widget(add_row(parent, words, layout, 0.5F), "Slider", Layout::stretch({0.55F, 0}, {0.97F, 1}));
  track.add<Image>(colors::clear);
  // Anchored to both ends with a width of 0, so it is as long as the track, and 6 high. The bar
  // starts from the same layout and is added later, so it covers the groove.
  const Layout groove{.anchor_min = anchor::left, .anchor_max = anchor::right, .size = {0, 6}};
  add_widget(track, "Groove", groove).add<Image>(Color::hex(0x40342A));
  auto& slider = track.add<Slider>(lowest, highest);
  slider.bar = add_widget(track, "Bar", groove).add<Image>(palette::blood).get<Widget>();
  slider.face = add_image(track, "dot", Layout::at(anchor::centre, {0, 0}, {30, 30}), palette::bone);
  // Face and knob are one object: the face is its image, the knob the widget that gives it its
  // place.
  slider.knob = slider.face->get<Widget>();
  return slider;
}

Dropdown& add_dropdown(Object& parent, std::string name, const std::vector<Words>& options, const Layout& layout) {
  Object& object = add_widget(parent, std::move(name), layout);
  add_plate(object, "field");
  add_image(object, "arrow", Layout::at(anchor::right, {-12, 0}, {24, 24}), palette::brass)
      .object()
      .set_local_euler({0, 0, -90})
      .set_local_position({-12, -12, 0});
  auto& dropdown = object.add<Dropdown>();
  dropdown.caption = add_text(object, "Caption", Layout::fill({42, 2}), control_text_size);
  auto& translator = object.add<DropdownTraductor>();
  translator.dropdown = dropdown;
  // Both lists grow in the same pass, so an index means the same option in either language. Keep
  // them equal in length and order, or a change of language would change what is chosen.
  for (const Words& option : options) {
    translator.opcionesIngles.push_back(option.english);
    translator.opcionesEspañol.push_back(option.russian);
  }
  dropdown.options = translator.opcionesIngles;
  return dropdown;
}

TextField& add_text_field(Object& parent, const Words& placeholder, const Layout& layout) {
  Object& object = add_widget(parent, placeholder.english, layout);
  add_plate(object, "field");
  auto& field = object.add<TextField>();
  Text& hint = add_label(object, placeholder, Layout::fill({16, 2}), control_text_size, palette::ash.with_alpha(0.6F));
  hint.style = FontStyle::italic;
  field.placeholder = hint;
  // The same layout as the hint, so typed text stands exactly where the hint stood.
  field.display = add_text(object, "Typed", Layout::fill({16, 2}), control_text_size);
  hint.alignment = field.display->alignment = anchor::left;
  return field;
}

void fade_in_when_shown(Object& object, float seconds) {
  // Set to 0 at once, so the object is not seen at full strength before the clip's first key,
  // which is also 0. A group that is already there is reused.
  object.get_or_add<CanvasGroup>().alpha = 0;
  const AnimationClip fade = AnimationClip{"Fade in"}.drive("", {{0, 0}, {seconds, 1}}, &CanvasGroup::alpha);
  object.add<ClipPlayer>(std::vector{fade}).play_on_enable = true;
}

}  // namespace encerrado::scenes
