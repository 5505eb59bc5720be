/*
 * Steps the quality level at each press of a button and keeps the label in line with it. The level
 * is read from the store and applied at the start, then `currentQualityLevel` drives the engine's
 * level, the stored value and the label together. A press only sets the stored value; the save
 * comes as the game quits.
 */
#include "game/settings/graphics_quality.h"

#include "engine/core/core.h"
#include "engine/platform/preferences.h"
#include "engine/render/quality.h"
#include "engine/ui/controls.h"
#include "game/settings/preference_keys.h"
#include "game/settings/stored_settings.h"

namespace encerrado {

void GraphicsQualityChangerUI::on_start() {
  currentQualityLevel = stored_settings::quality_level();
  quality().set_level(currentQualityLevel);
  UpdateLabels();
  if (!toggleQualityButton) {
    log::error("Toggle Quality Button is not assigned!");
    return;
  }
  toggleQualityButton->clicked.add(*this, &GraphicsQualityChangerUI::ToggleQuality);
}

void GraphicsQualityChangerUI::on_quit() {
  preferences::save();
}

void GraphicsQualityChangerUI::ToggleQuality() {
  // The remainder wraps the highest level round to the lowest: with three levels, 2 becomes 3 % 3
  // = 0.
  currentQualityLevel = (currentQualityLevel + 1) % Quality::level_count;
  quality().set_level(currentQualityLevel);
  log::info("New quality level: {}", quality().level_name());
  preferences::set_int(preference_keys::GraphicsQualityLevel, currentQualityLevel);
  UpdateLabels();
}

void GraphicsQualityChangerUI::UpdateLabels() const {
  // All three are hidden first, so that just one label is left showing.
  set_active({lowQualityText, mediumQualityText, highQualityText}, false);
  const Ref<Object>& shown = currentQualityLevel == 2   ? highQualityText
                             : currentQualityLevel == 1 ? mediumQualityText
                                                        : lowQualityText;
  set_active(shown, true);
}

}  // namespace encerrado
