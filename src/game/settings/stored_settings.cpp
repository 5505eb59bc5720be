/*
 * Reads each setting from the preference store and lets through only values that the game can use.
 * Every reader goes through `checked` with its key, its default and its own test.
 */
#include "game/settings/stored_settings.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "game/settings/preference_keys.h"

namespace encerrado::stored_settings {
namespace {

// An absent key yields the fallback, which passes the test without a warning. A stored "FPS" of 45
// fails it, so a warning is logged and 60 is returned.
template <class T>
T checked(std::string_view key, T fallback, bool valid(T)) {
  const T stored = [&] {
    if constexpr (std::is_same_v<T, float>)
      return preferences::get_float(key, fallback);
    else
      return preferences::get_int(key, fallback);
  }();
  if (valid(stored)) return stored;
  log::warning("The stored {} of {} is out of range; {} is used", key, stored, fallback);
  return fallback;
}

bool is_frame_rate(int rate) {
  return rate == 30 || rate == 60;
}

}  // namespace

int frame_rate() {
  return checked(preference_keys::FPS, preference_keys::FPS_default, is_frame_rate);
}

int target_frame_rate() {
  return checked(preference_keys::TargetFPS, preference_keys::TargetFPS_default, is_frame_rate);
}

int quality_level() {
  // The plus turns the lambda into a plain function pointer, which `checked` needs to deduce its
  // type.
  return checked(
      preference_keys::GraphicsQualityLevel, preference_keys::GraphicsQualityLevel_default,
      +[](int level) { return level >= 0 && level <= 2; });
}

float brightness() {
  return checked(
      preference_keys::Brightness, preference_keys::Brightness_default,
      +[](float value) { return std::isfinite(value) && value >= lowest_brightness && value <= highest_brightness; });
}

}  // namespace encerrado::stored_settings
