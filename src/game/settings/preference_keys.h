#pragma once

#include <string>
#include <string_view>

// The keys under which the menu, the pause and the settings keep what the player chose, with what a read gives when
// a key is absent. Int values are 0 or 1 where the key is a flag.
namespace encerrado::preference_keys {

// The terms gate.
inline constexpr std::string_view HasAgreedToTerms = "HasAgreedToTerms";
inline constexpr std::string_view HasDeclinedToTerms = "HasDeclinedToTerms";
/// Set by the menu on the first start.
inline constexpr std::string_view JuegoIniciado = "JuegoIniciado";

/// Frames a second, 30 or 60: the one that the scenes apply.
inline constexpr std::string_view FPS = "FPS";
inline constexpr int FPS_default = 60;
/// Frames a second, 30 or 60, of `FPSToggle` alone; absent, 30 is applied.
inline constexpr std::string_view TargetFPS = "TargetFPS";
inline constexpr int TargetFPS_default = 30;

/// 0 low, 1 medium, 2 high.
inline constexpr std::string_view GraphicsQualityLevel = "GraphicsQualityLevel";
inline constexpr int GraphicsQualityLevel_default = 1;

/// A float; 1 leaves the picture as it is.
inline constexpr std::string_view Brightness = "Brightness";
inline constexpr float Brightness_default = 1;

/// The menu's nightmare look; the knife's rage reads it too.
inline constexpr std::string_view NightmareModeEnabled = "NightmareModeEnabled";

// The generic persisted toggles.
inline constexpr std::string_view ToggleData = "ToggleData";
/// Also index 1 of `toggle_state`.
inline constexpr std::string_view Toggle1State = "Toggle1State";
/// "Toggle" + i + "State", with i in decimal.
inline std::string toggle_state(int index) {
  return "Toggle" + std::to_string(index) + "State";
}
/// The object's name + "ToggleState".
inline std::string object_toggle_state(std::string_view object_name) {
  return std::string{object_name} + "ToggleState";
}

// Coins and skins.
inline constexpr std::string_view Coins = "Coins";
inline constexpr int Coins_default = 150;
inline constexpr std::string_view SpecialObjectActivated = "SpecialObjectActivated";
inline constexpr std::string_view PurchasedSkin1 = "PurchasedSkin1";
inline constexpr std::string_view PurchasedSkin2 = "PurchasedSkin2";
/// "SkinActivated_" + the skin's index.
inline std::string skin_activated(int index) {
  return "SkinActivated_" + std::to_string(index);
}
inline constexpr std::string_view SelectedSkinIndex = "SelectedSkinIndex";

/// Kept by the runes; the menu shows it.
inline constexpr std::string_view RuneCount = "RuneCount";

}  // namespace encerrado::preference_keys
