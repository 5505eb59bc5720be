/*
 * Sends lines written in the scene to UI_CManager, in the language current when each is shown.
 */
#include "game/text/message_sources.h"

#include "engine/audio/audio.h"
#include "game/text/manager_idioma.h"

namespace encerrado {

void SceneMessage::show(float hold) const {
  const Ref display = find<UI_CManager>();
  if (!display) return log::warning("UI_CManager не найден в сцене!");
  display->DisplayTextAndImage(translated(statusClosedEnglish, statusClosedEspañol), statusImage, hold);
}

void TextImageDisplay::on_start() {
  if (!shouldStart) return;
  // This showing leaves hasTriggered alone, so the player's first entry still shows the message,
  // before or after the seven seconds.
  start([this]() -> Sequence {
    co_await seconds(7);
    show(textDisplayDuration);
  });
}

void TextImageDisplay::on_player_enter(Collider& /*player*/) {
  // With triggerOnce only the first entry passes; without it each one does.
  if (!std::exchange(hasTriggered, true) || !triggerOnce) show(textDisplayDuration);
}

void TextInteraction::on_start() {
  if (uiManager) uiManager->ResetUI();
}

void TextInteraction::accion_general() {
  // A refused use gives neither line nor sound.
  if (!cooldown_.take(interactionCooldown)) return;
  if (uiManager) {
    uiManager->DisplayTextAndImage(translated(actionTextEnglish, actionTextEspañol), nullptr, textDisplayDuration);
  }
  if (audioSource) audioSource->play_one_shot(actionSound);
}

}  // namespace encerrado
