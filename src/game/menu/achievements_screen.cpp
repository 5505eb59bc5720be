/*
 * Opens the achievements panel when the local game service asks for it. The marks are set at each
 * opening, not while the panel stays open.
 */
#include "game/menu/achievements_screen.h"

#include "engine/platform/game_service.h"
#include "game/services/achievement_list.h"

namespace encerrado {

void AchievementsScreen::on_start() {
  // Another provider draws a screen of its own.
  if (auto* local = dynamic_cast<LocalGameService*>(&game_service())) {
    local->screen_requested.add(*this, &AchievementsScreen::Mostrar);
  }
}

void AchievementsScreen::Mostrar() {
  set_active(panel, true);
  const auto* local = dynamic_cast<LocalGameService*>(&game_service());
  const auto list = achievement_list();
  // Marks and achievements pair by position, and the shorter list ends the loop.
  for (std::size_t i = 0; i < list.size() && i < marks.size(); ++i) {
    set_active(marks[i], local && local->unlocked().contains(achievement_id(list[i].key)));
  }
}

}  // namespace encerrado
