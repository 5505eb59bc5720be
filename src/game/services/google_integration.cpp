/*
 * Signs in to the game service at the start and passes unlocked achievements on to it. Signing in
 * is tried again when the game regains focus or the achievements screen is asked for while signed
 * out.
 */
#include "game/services/google_integration.h"

#include "engine/core/core.h"
#include "engine/platform/game_service.h"
#include "game/services/achievement_list.h"

namespace encerrado {

void GoogleIntegration::on_create() {
  if (keep_first_across_scenes(Instance, *this)) {
    log::info("GoogleIntegration: объект сохранен.");
  } else {
    log::info("GoogleIntegration: дубликат уничтожен.");
  }
}

void GoogleIntegration::on_start() {
  game_service().activate();
  SignIn();
}

// Also called when focus is lost, which is ignored, as is a return while already signed in.
void GoogleIntegration::on_focus_changed(bool focused) {
  if (!focused || game_service().signed_in()) return;
  log::info("Приложение активировано, проверяю вход...");
  SignIn();
}

void GoogleIntegration::SignIn() {
  game_service().sign_in([](const GameService::SignIn& outcome) {
    if (!outcome.success) return log::info("Не удалось войти в игровой сервис: {}", outcome.status);
    log::info("Вход в игровой сервис выполнен.");
    game_service().request_server_access([](const std::string& code) {
      if (code.empty()) log::info("Не удалось получить серверный код.");
    });
  });
}

// When signed out this only starts a sign-in. The screen does not open once that succeeds, so it
// has to be asked for again.
void GoogleIntegration::ShowUI() {
  if (game_service().signed_in()) return game_service().show_achievements();
  log::info("Пользователь не авторизован, повторяю попытку входа.");
  SignIn();
}

void GoogleIntegration::UnlockAchievement(const std::string& achievementID) {
  if (!game_service().signed_in()) return log::info("Пользователь не авторизован, не могу разблокировать достижение.");
  // The callback captures its own copy of the identifier, because `unlock` passes a temporary that
  // may be gone when the answer comes.
  game_service().report_progress(achievementID, 100, [achievementID](bool success) {
    if (success) return log::info("Достижение разблокировано: {}", achievementID);
    log::info("Не удалось разблокировать достижение: {}", achievementID);
  });
}

void GoogleIntegration::unlock(std::string_view key) {
  UnlockAchievement(achievement_id(key));
}

}  // namespace encerrado
