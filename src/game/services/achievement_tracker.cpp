/*
 * Collects three puzzle flags into one achievement and, separately, unlocks another on request.
 * Both end in `GoogleIntegration`, and without its instance nothing is unlocked.
 */
#include "game/services/achievement_tracker.h"

#include "engine/core/core.h"
#include "game/services/google_integration.h"

namespace encerrado {

void AchievementTracker::on_create() {
  keep_first_across_scenes(Instance, *this);
}

// The exchange returns the old value, so only a puzzle's first solve runs the check. With piano
// and padlock already set, the first hole call awards and a repeat does nothing.
void AchievementTracker::mark(bool& solved) const {
  if (!std::exchange(solved, true)) CheckForAchievement();
}

void AchievementTracker::CheckForAchievement() const {
  if (isPianoSolved && isPadlockSolved && isHoleSolved) AwardAchievement();
}

void AchievementTracker::AwardAchievement() {
  if (!GoogleIntegration::Instance) return;
  GoogleIntegration::Instance->UnlockMasterOfPuzzles();
  log::info("Все головоломки решены! Достижение получено!");
}

void DontLookAchievementTrigger::Unlock() {
  if (!GoogleIntegration::Instance) {
    return log::warning("Не удалось разблокировать достижение 'dont_look': AchievementManager.Instance не найден!");
  }
  GoogleIntegration::Instance->UnlockLookAnymore();
  log::info("достижение не хочу смотреть туда");
}

}  // namespace encerrado
