/*
 * Using the door swaps the main view for a close-up of its button panel, and from then on on_frame
 * turns taps into tries at the door. A tap that passes the cooldown goes to handle_tap, which
 * shows the refusal or starts OpenDoor. That plays the clip, waits for its end, restores the main
 * view and switches this object off.
 */
#include "game/house/door_interaction.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/widget.h"
#include "game/close_up_view.h"
#include "game/house/electrical_panel.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {
namespace {

constexpr float locked_message_seconds = 3;

}  // namespace

void DoorInteraction::on_create() {
  Elemento::on_create();
  if (panelButton) buttonCollider = panelButton->get<BoxCollider>();
  audioSource = get<AudioSource>();
  // Both handle_tap and OpenDoor play through audioSource without testing it, so one is added
  // where the object has none.
  if (!audioSource) audioSource = object().add<AudioSource>();
  set_enabled(buttonCollider, false);
  set_active(secondaryCanvas, false);
}

void DoorInteraction::show_close_up(bool shown) {
  encerrado::show_close_up({panelCamera, mainCamera, mainCanvas, secondaryCanvas}, shown);
  set_enabled(buttonCollider, shown);
  isPanelActive = shown;
}

void DoorInteraction::accion_general() {
  show_close_up(true);
  log::info("Камера панели активирована. Коллайдер кнопки включён.");
}

void DoorInteraction::OnClosePanelButtonClicked() {
  show_close_up(false);
  log::info("Панель двери отключена.");
}

void DoorInteraction::on_frame() {
  // The hit is cleared in every frame, even one that is then ignored, so that an old hit cannot
  // count for a later tap. With the default cooldown of 2 seconds, a tap 1.5 seconds after an
  // accepted one is dropped together with its hit.
  const bool hit = std::exchange(button_hit_, false);
  if (!isPanelActive || !input::primary_pressed()) return;
  if (!cooldown_.take(interactionCooldown)) return;
  button_hit_ = hit;
  handle_tap();
  button_hit_ = false;
}

void DoorInteraction::handle_tap() {
  // With an electrical panel assigned, a tap anywhere in the close-up counts and the tubes alone
  // decide. Without one, only a tap on the button goes further, and isDoorLocked decides.
  if (electricalPanel) {
    const bool powered = electricalPanel->AllTubesInstalled();
    log::info("Все колбы установлены: {}", powered ? "True" : "False");
    if (!powered) {
      log::info("Все колбы не установлены!");
      if (buttonTimeline) buttonTimeline->play();
      if (buttonClickSound) audioSource->play(buttonClickSound);
      message_ = start(locked_message());
      return;
    }
    log::info("Все колбы установлены. Разблокировка двери.");
    isDoorLocked = false;
    opening_ = start(OpenDoor());
  }
  if (!button_hit_) return;
  log::info("Кнопка панели нажата!");
  if (isDoorLocked) {
    log::info("Дверь заблокирована.");
    message_ = start(locked_message());
  } else if (!opening_) {
    opening_ = start(OpenDoor());
  }
}

Sequence DoorInteraction::locked_message() {
  if (uiCManager) {
    uiCManager->DisplayCustomTextAndImage(translated(doorLockedMessageEnglish, doorLockedMessageEspañol));
  }
  co_await seconds(locked_message_seconds);
}

Sequence DoorInteraction::OpenDoor() {
  if (isDoorOpened) co_return;
  const Ref<ClipPlayer> animation = door ? door->get<ClipPlayer>() : Ref<ClipPlayer>{};
  if (!animation || !doorOpenAnimation) {
    log::warning("Компонент Animation или анимационный клип не найден.");
    co_return;
  }
  animation->play(doorOpenAnimation);
  if (doorOpenSound) audioSource->play(doorOpenSound);
  log::info("Дверь открыта!");
  // Set before the wait, so that an OpenDoor started by another tap while the clip runs ends at
  // its first check.
  isDoorOpened = true;
  if (uiCManager) {
    uiCManager->DisplayCustomTextAndImage(translated(doorOpenMessageEnglish, doorOpenMessageEspañol));
  }
  set_enabled(buttonCollider, false);
  co_await seconds(doorOpenAnimation.length());
  show_close_up(false);
  log::info("Переключение на основную камеру.");
  object().set_active(false);
}

}  // namespace encerrado
