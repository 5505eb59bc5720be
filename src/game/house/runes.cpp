/*
 * Counts collected runes and keeps them in the preferences. One RuneCounter, held in `instance`,
 * serves every scene: on_create passes a later scene's parts to it, on_start loads what was saved,
 * and AddRune updates memory, preferences and display together. Runes asks it at the start whether
 * to vanish, and reports to it when used. Each rune is saved twice, in a joined list and under a
 * key of its own.
 */
#include "game/house/runes.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/single.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "game/services/google_integration.h"
#include "game/settings/preference_keys.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {
namespace {

constexpr char list_key[] = "CollectedRunes";
constexpr float glitch_seconds = 0.5F;

std::string saved_key(const std::string& runeId) {
  return "Rune_" + runeId;
}

/// Every piece between the commas, empty ones included.
std::vector<std::string> split(const std::string& joined) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  // "a,b" has its comma at 1: "a" is stored, the search resumes at 2 and finds none, and the rest,
  // "b", is added after the loop. An id must therefore not contain a comma.
  for (std::size_t comma = joined.find(','); comma != std::string::npos; comma = joined.find(',', from)) {
    pieces.push_back(joined.substr(from, comma - from));
    from = comma + 1;
  }
  pieces.push_back(joined.substr(from));
  return pieces;
}

std::string joined(const std::vector<std::string>& ids) {
  std::string all;
  // Goes by index, not by whether text is there yet, so an empty first id keeps its comma and
  // split() gives the same list back.
  for (std::size_t i = 0; i < ids.size(); ++i) all += (i == 0 ? "" : ",") + ids[i];
  return all;
}

}  // namespace

void RuneCounter::on_create() {
  if (uiManager) uiManager->ResetUI();
  if (instance && instance != this) {
    // This scene's parts go to the counter that lasts.
    instance->runeCounterText = runeCounterText;
    instance->soundEffect = soundEffect;
    instance->analogGlitch = analogGlitch;
    instance->uiManager = uiManager;
    // The kept counter has not written to this scene's text yet; without this it would show no
    // count until the next rune.
    instance->show_count();
  }
  // Comes last, because a later counter gives way here and must have handed over its parts by
  // then.
  keep_first_across_scenes(instance, *this);
}

void RuneCounter::on_start() {
  runeCount = preferences::get_int(preference_keys::RuneCount);
  // split() turns an empty string into one empty id, which would pass for a collected rune, so an
  // empty list is skipped.
  if (const std::string list = preferences::get_string(list_key); !list.empty()) collectedRunes = split(list);
  show_count();
}

void RuneCounter::show_count() const {
  if (runeCounterText) runeCounterText->text = "Runes Collected: " + std::to_string(runeCount);
}

bool RuneCounter::IsRuneSaved(const std::string& runeId) {
  return preferences::get_int(saved_key(runeId)) == 1;
}

// The rune's own saved key answers even if the counter has not loaded its list yet. Without a
// counter the answer is no, whatever is saved.
bool RuneCounter::IsRuneCollected(const std::string& runeId) {
  if (!instance) return false;
  return std::ranges::find(instance->collectedRunes, runeId) != instance->collectedRunes.end() || IsRuneSaved(runeId);
}

void RuneCounter::AddRune(const std::string& runeId) {
  if (!instance) return;
  RuneCounter& counter = *instance;
  // A repeated id stops here, before it can be counted, saved or celebrated again.
  if (std::ranges::find(counter.collectedRunes, runeId) != counter.collectedRunes.end()) return;
  counter.collectedRunes.push_back(runeId);
  ++counter.runeCount;
  preferences::set_int(preference_keys::RuneCount, counter.runeCount);
  preferences::set_string(list_key, joined(counter.collectedRunes));
  preferences::set_int(saved_key(runeId), 1);
  preferences::save();
  counter.show_count();
  counter.start(counter.glitch());
  // True from the fourteenth rune on: 13 > 13 fails, 14 > 13 holds.
  if (counter.runeCount > totalRunes - 1) {
    if (GoogleIntegration::Instance) {
      GoogleIntegration::Instance->UnlockRunesOfVictory();
      log::info("ачивка руны");
    }
    if (counter.uiManager) {
      counter.uiManager->DisplayTextAndImage(translated(counter.actionTextEnglish, counter.actionTextEspañol), nullptr,
                                             1);
    }
  }
}

Sequence RuneCounter::glitch() {
  set_enabled(analogGlitch, true);
  if (soundEffect) soundEffect->play();
  co_await seconds(glitch_seconds);
  set_enabled(analogGlitch, false);
}

void Runes::on_start() {
  if (RuneCounter::instance && RuneCounter::IsRuneCollected(runeId)) object().destroy();
}

// The rune goes even when there is no counter to record it.
void Runes::collect() {
  if (RuneCounter::instance) RuneCounter::AddRune(runeId);
  object().destroy();
}

}  // namespace encerrado
