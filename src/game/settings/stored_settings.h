#pragma once

// The settings as stored, each read back within the range that the game can use. A value that no control can have
// written, from an old or damaged store, reads as the default, with a warning.
namespace encerrado::stored_settings {

/// What the brightness slider spans.
inline constexpr float lowest_brightness = 0.5F;
inline constexpr float highest_brightness = 1.5F;

/// "FPS": 30 or 60. This is the rate that the scenes apply, through `GlobalSettingsManager` at launch and `FPSManager`
/// in the settings panel; the menu and the pause show the same key, so the rate never flips between scenes.
int frame_rate();
/// "TargetFPS": 30 or 60, or 30 when it is absent. Only `FPSToggle` reads it, and no shipped scene holds one.
int target_frame_rate();
/// 0, 1 or 2.
int quality_level();
float brightness();

}  // namespace encerrado::stored_settings
