/*
 * Builds the settings and sensitivity screens from a shared frame: a hidden full-screen veil, a
 * titled panel on it and evenly spaced rows. Each builder asks add_panel_frame for a number of
 * rows, puts one control in each place that PanelFrame::row gives, and returns the veil for the
 * caller to show. The widgets do their work through components that are handed them by assignment.
 * The brightness slider needs the manager that add_camera_settings returns, so a scene sets up its
 * camera before it fills in the panel's options.
 */
#include "scenes/settings/settings_panel.h"

#include "engine/platform/preferences.h"
#include "game/effects/camera_filters.h"
#include "game/player/touch_controls.h"
#include "game/settings/brightness.h"
#include "game/settings/frame_rate.h"
#include "game/settings/graphics_quality.h"
#include "game/settings/persisted_toggles.h"
#include "game/settings/preference_keys.h"
#include "game/settings/quality_look.h"
#include "game/settings/stored_settings.h"
#include "game/tools/dynamic_resolution.h"

namespace encerrado::scenes {
namespace {

constexpr float panel_width = 620;
constexpr float row_height = 64;
constexpr float row_gap = 14;
constexpr float title_height = 96;
constexpr float control_width = 540;

constexpr float lowest_sensitivity = 0.2F;
constexpr float highest_sensitivity = 3;

/// The back button, at the foot of the panel.
void add_back_button(const PanelFrame& frame, int row, const std::function<void(Object&)>& add_back) {
  Button& back = add_button(*frame.panel, {"Back", "Назад"}, frame.row(row));
  // An empty std::function throws when called, so without `add_back` the button is made but given
  // nothing to do here.
  if (add_back) add_back(back.object());
}

/// A row with its label on the left, and on the right a button that names the quality level and steps it on.
void add_quality_row(Object& panel, const Layout& layout) {
  Object& row = add_widget(panel, "Graphics", layout);
  add_label(row, {"Graphics", "Графика"}, Layout::stretch({0, 0}, {0.45F, 1}), 26).alignment = anchor::left;
  Button& button = add_button(row, {"Low", "Низкое"}, Layout::stretch({0.5F, 0.05F}, {1, 0.95F}));
  auto& changer = row.add<GraphicsQualityChangerUI>();
  changer.toggleQualityButton = button;
  // The label made with the button is its first child and serves as the low level's text; the
  // other two levels get labels of their own over the same button.
  changer.lowQualityText = button.object().child(0);
  const auto add_level = [&](const Words& words) -> Object& {
    Text& label = add_label(button.object(), words, Layout::fill({14, 2}), 26);
    label.style = FontStyle::bold;
    return label.object();
  };
  changer.mediumQualityText = add_level({"Medium", "Среднее"});
  changer.highQualityText = add_level({"High", "Высокое"});
}

/// A toggle that fits the resolution to the speed of the frames, kept across launches; off, the picture is always
/// drawn whole. Its keeper lives on the canvas, which is shown while the panel is not.
void add_resolution_row(Object& canvas, Object& panel, const Layout& layout, const Ref<DynamicResolution>& fitting) {
  Toggle& toggle = add_toggle(panel, {"Fit resolution to speed", "Подстраивать разрешение"}, layout);
  // The stored flag goes onto the toggle before ToggleControl or the fitting is given it, so both
  // start from the player's last choice.
  toggle.set_on(preferences::get_flag(preference_keys::Toggle1State));
  canvas.add<ToggleControl>().toggle1 = toggle;
  // Without a fitting the toggle still stands and is kept; this scene just has nothing for it to
  // switch.
  if (!fitting) return;
  fitting->resolutionToggle = toggle;
  fitting->isDynamicResolutionEnabled = toggle.is_on();
}

}  // namespace

Layout PanelFrame::row(int index) const {
  // Rows go down from the panel's top in steps of 64 + 14 = 78: row 0 is at -96, under the title,
  // and row 4 at -96 - 312 = -408. The index isn't checked against the frame's number of rows.
  const float y = -title_height - static_cast<float>(index) * (row_height + row_gap);
  return Layout::at(anchor::top, {0, y}, {control_width, row_height});
}

PanelFrame add_panel_frame(Object& canvas, std::string name, const Words& title, int rows) {
  // Five rows give 96 + 5 * 78 + 26 = 512 and two give 278; the 26 is the margin at the foot.
  const float height = title_height + static_cast<float>(rows) * (row_height + row_gap) + 26;
  Object& panel = add_veiled_panel(canvas, std::move(name), {panel_width, height}, colors::black.with_alpha(0.45F));
  Object& veil = *panel.parent();
  Text& heading = add_label(panel, title, Layout::at(anchor::top, {0, -26}, {control_width, 52}), 40, palette::brass);
  heading.style = FontStyle::bold;
  veil.set_active(false);
  return {.veil = veil, .panel = panel};
}

BrightnessManager& add_camera_settings(Object& camera, const Ref<PostProcessing>& look) {
  auto& brightness = camera.add<BrightnessManager>();
  brightness.brightnessScripts = {camera.add<BrightnessFilter>()};
  camera.add<QualityLook>().look = look;
  return brightness;
}

Object& add_settings_panel(Object& canvas, const SettingsPanelOptions& options) {
  // The 5 has to cover the highest row used below, 4 for the back button; a control added here
  // needs a larger count as well as its own index.
  const PanelFrame frame = add_panel_frame(canvas, "Settings screen", {"Settings", "Настройки"}, 5);
  Object& panel = *frame.panel;

  panel.add<FPSManager>().fpsToggle = add_toggle(panel, {"60 frames a second", "60 кадров в секунду"}, frame.row(0));
  add_quality_row(panel, frame.row(1));
  auto& brightness = panel.add<BrightnessControl>();
  brightness.brightnessSlider = add_slider(panel, {"Brightness", "Яркость"}, frame.row(2),
                                           stored_settings::lowest_brightness, stored_settings::highest_brightness);
  brightness.brightnessManager = options.brightness;
  add_resolution_row(canvas, panel, frame.row(3), options.resolution);
  add_back_button(frame, 4, options.add_back);
  return *frame.veil;
}

Object& add_sensitivity_panel(Object& canvas, FP_Lookpad& pad, const std::function<void(Object& back)>& add_back) {
  const PanelFrame frame =
      add_panel_frame(canvas, "Sensitivity screen", {"Look sensitivity", "Чувствительность обзора"}, 2);
  pad.sensitivitySlider = add_slider(*frame.panel, {"Sensitivity", "Чувствительность"}, frame.row(0),
                                     lowest_sensitivity, highest_sensitivity);
  add_back_button(frame, 1, add_back);
  return *frame.veil;
}

}  // namespace encerrado::scenes
