#pragma once

#include <functional>

#include "scenes/widgets/widgets.h"

namespace encerrado {
class BrightnessManager;
class DynamicResolution;
class FP_Lookpad;
class PostProcessing;
}  // namespace encerrado

namespace encerrado::scenes {

/// What a settings panel needs from the scene that holds it.
struct SettingsPanelOptions {
  /// Whom the brightness slider tells: the manager of the scene's cameras.
  Ref<BrightnessManager> brightness;
  /// Given the back button's object, adds what leaves the panel: a pause's back, or a menu's own.
  std::function<void(Object& back)> add_back;
  /// The scene's fitting of the resolution to the speed, which a toggle of the panel switches. The toggle is kept
  /// for the next scenes, which read it whether they fit the resolution or not.
  Ref<DynamicResolution> resolution;
};

/// What a scene's camera needs for the settings: the brightness, which it returns the manager of, and the look of the
/// quality level over `look`, its post-process.
BrightnessManager& add_camera_settings(Object& camera, const Ref<PostProcessing>& look);

/// A full-screen veil with the panel of the settings on it: 60 frames a second, the picture's quality, brightness,
/// the fitting of the resolution, and a back button. Each shows what is stored when the panel is first shown, and
/// stores what the player changes. The veil comes hidden.
Object& add_settings_panel(Object& canvas, const SettingsPanelOptions& options);

/// The same for the look's sensitivity alone, which `pad` takes from its slider.
Object& add_sensitivity_panel(Object& canvas, FP_Lookpad& pad, const std::function<void(Object& back)>& add_back);

/// A full-screen veil with a panel on it, titled, of `rows` rows of controls; the veil comes hidden. `row(i)` is
/// where row i goes on the panel.
struct PanelFrame {
  Ref<Object> veil;
  Ref<Object> panel;
  Layout row(int index) const;
};
PanelFrame add_panel_frame(Object& canvas, std::string name, const Words& title, int rows);

}  // namespace encerrado::scenes
