/*
 * Puts a stored frame rate into the screen's target rate, and lets toggles change it. The "FPS"
 * path runs from `FPSManager` through the kept `GlobalSettingsManager`, which stores and applies
 * the rate, while `FPSToggle` does both itself under "TargetFPS". Both paths write the same screen
 * field, so the last writer decides.
 */
#include "game/settings/frame_rate.h"

#include "engine/core/core.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/render/quality.h"
#include "engine/ui/controls.h"
#include "game/settings/preference_keys.h"
#include "game/settings/stored_settings.h"

namespace encerrado {
namespace {

constexpr int high_rate = 60;
constexpr int low_rate = 30;

}  // namespace

void GlobalSettingsManager::on_create() {
  // A manager that is not the one kept leaves here, before it touches the rate or the quality.
  if (!keep_first_across_scenes(Instance, *this)) return;
  screen().target_frame_rate = stored_settings::frame_rate();
  log::info("Применён сохранённый FPS: {0}", screen().target_frame_rate);
  // The quality's own control starts only once its panel is shown, and the level is the player's from the launch.
  quality().set_level(stored_settings::quality_level());
}

void GlobalSettingsManager::SetFPS(int fps) {
  preferences::set_int(preference_keys::FPS, fps);
  preferences::save();
  screen().target_frame_rate = fps;
  log::info("FPS изменён на {0}", fps);
}

void ApplyFPSSettings::on_create() {
  keep_first_across_scenes(instance, *this);
}

void ApplyFPSSettings::on_start() {
  screen().target_frame_rate = stored_settings::frame_rate();
  log::info("FPS при запуске сцены установлен на {0}", screen().target_frame_rate);
}

void FPSManager::on_start() {
  if (!fpsToggle) return;
  // The stored rate is read back as 30 or 60 and nothing else, so a toggle that is off means 30.
  fpsToggle->set_on(stored_settings::frame_rate() == high_rate);
  fpsToggle->changed.add(*this, &FPSManager::OnToggleChanged);
}

void FPSManager::OnToggleChanged(bool on) {
  // Without a kept manager the change goes nowhere: nothing is stored or applied.
  if (GlobalSettingsManager::Instance) GlobalSettingsManager::Instance->SetFPS(on ? high_rate : low_rate);
}

void FPSToggle::on_start() {
  targetFPS = stored_settings::target_frame_rate();
  screen().target_frame_rate = targetFPS;
  if (!fpsToggle) return;
  fpsToggle->set_on(targetFPS == high_rate);
  fpsToggle->changed.add(*this, &FPSToggle::SetTargetFPS);
}

void FPSToggle::SetTargetFPS(bool on) {
  targetFPS = on ? high_rate : low_rate;
  screen().target_frame_rate = targetFPS;
  preferences::set_int(preference_keys::TargetFPS, targetFPS);
  preferences::save();
}

}  // namespace encerrado
