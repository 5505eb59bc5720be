/*
 * Turns digit wheels by presses and opens two doors when the wheels show a randomly drawn code. A
 * press starts a turn in LockWheel; when it settles, the wheel raises its event with the new
 * digit, and Padlock stores that digit and compares the whole code. A match runs Unlock at once
 * and then, after delays, closes the close-up view, enables the doors' controls and lets the
 * padlock fall and vanish.
 */
#include "game/house/combination_padlock.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/ui/interface.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/close_up_view.h"
#include "game/house/doors.h"
#include "game/services/achievement_tracker.h"

namespace encerrado::combination {
namespace {

constexpr float step_angle = 36;
constexpr float turn_speed = 6;
constexpr float settled = 0.1F;

/// Plays once on the source, unless it is still sounding; says what is missing.
void sound_once(const Ref<AudioSource>& source, const Sound& sound, std::string_view no_clip, bool skip_if_playing) {
  if (!source) {
    log::warning("Источник звука не найден!");
    return;
  }
  if (!sound) {
    log::warning("{}", no_clip);
    return;
  }
  if (skip_if_playing && source->playing()) return;
  log::info("Проигрывается звук: {}", sound->name());
  source->play(sound);
}

}  // namespace

void LockWheel::on_start() {
  audioSource = get<AudioSource>();
}

// Presses during a turn are dropped, so each turn starts from a settled angle. Without a main
// camera the centre is taken as 0, and a press at 0 or beyond counts as the right half.
void LockWheel::on_collider_pressed() {
  if (isRotating) return;
  const Ref<Camera> camera = Camera::main();
  const float centre = camera ? camera->to_screen(object().position()).x : 0;
  start(RotateWheel(Interface::collider_press().x < centre ? -1 : 1));
}

// Each frame covers a share of the angle left, so the wheel slows as it arrives: with frames of
// 0.02 seconds the share is 0.12, and 36 degrees left become 31.68.
Sequence LockWheel::RotateWheel(int direction) {
  isRotating = true;
  sound_once(audioSource, turnSound, "Звук не назначен.", true);
  const float target = std::fmod(object().local_euler().z + static_cast<float>(direction) * step_angle, 360.0F);
  for (;;) {
    const float z = object().local_euler().z;
    const float d = angle_difference(z, target);
    if (std::abs(d) <= settled) break;
    object().set_local_euler({0, 0, z + std::min(1.0F, clock::delta() * turn_speed) * d});
    co_await next_frame();
  }
  // Removes the last 0.1 degree or less, which could otherwise add up over many turns.
  object().set_local_euler({0, 0, target});
  lastValue = currentValue;
  // Adding 10 keeps the remainder from going negative: direction 1 at digit 0 gives 9, and
  // direction -1 at digit 9 gives 0.
  currentValue = (currentValue - direction + 10) % 10;
  log::info("[{}] Текущее значение: {} (Последнее: {})", wheelID, currentValue, lastValue);
  OnWheelTurned(currentValue);
  isRotating = false;
}

// Refuses 4-4-4, 3-4-5 and 5-4-3, for example; 8-9-0 passes, since runs do not wrap round.
bool Padlock::acceptable(const std::array<int, digits>& code) {
  const auto [a, b, c] = code;
  const bool alike = a == b && b == c;
  const bool up = a + 1 == b && b + 1 == c;
  const bool down = a == b + 1 && b == c + 1;
  return !alike && !up && !down;
}

std::array<int, Padlock::digits> Padlock::draw_code() {
  std::array<int, digits> code{};
  do {
    for (int& digit : code) digit = chance().whole(0, 10);
  } while (!acceptable(code));
  return code;
}

void Padlock::on_create() {
  Elemento::on_create();
  // Takes the nearest ClipPlayer, from the padlock itself upwards through its parents.
  for (Ref<Object> at = object(); at && !_lock; at = at->parent()) _lock = at->get<ClipPlayer>();
  // The digits start at zero, and 0-0-0 is refused as a code, so the padlock never starts out
  // solved.
  currentCombination.assign(wheels.size(), 0);
  audioSource = get<AudioSource>();
  correctCombination = draw_code();
  for (std::size_t j = 0; j < combinationTexts.size() && j < correctCombination.size(); ++j) {
    if (combinationTexts[j]) combinationTexts[j]->text = std::to_string(correctCombination[j]);
  }
  log::info("Сгенерированная правильная комбинация: {}, {}, {}", correctCombination[0], correctCombination[1],
            correctCombination[2]);
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    if (!wheels[i]) continue;
    wheels[i]->OnWheelTurned.add(*this, [this, i](int value) { OnWheelTurned(static_cast<int>(i), value); });
  }
}

// The listeners capture this, so they have to be removed before the padlock goes, as a wheel may
// outlive it.
void Padlock::on_destroy() {
  for (const Ref<LockWheel>& wheel : wheels) {
    if (wheel) wheel->OnWheelTurned.remove(*this);
  }
}

void Padlock::accion_general() {
  show_close_up({lockCamera, mainCamera, canvasToDisable, canvasToEnable}, true);
}

void Padlock::ExitPanel() {
  show_close_up({lockCamera, mainCamera, canvasToDisable, canvasToEnable}, false);
}

// A missing digit counts as wrong, so fewer than three wheels can never open the padlock.
void Padlock::OnWheelTurned(int wheelIndex, int value) {
  const auto at = static_cast<std::size_t>(wheelIndex);
  if (at < currentCombination.size()) currentCombination[at] = value;
  for (std::size_t i = 0; i < correctCombination.size(); ++i) {
    if (i >= currentCombination.size() || currentCombination[i] != correctCombination[i]) return;
  }
  log::info("Замок открыт!");
  Unlock();
}

void Padlock::Unlock() {
  if (_lock) _lock->play(animationClipName);
  sound_once(audioSource, unlockSound, "Звуковая дорожка не назначена.", false);
  const auto open = [](const Ref<Object>& door, std::string_view missing) {
    if (!door) {
      log::warning("{}", missing);
      return;
    }
    if (const Ref<PuertaControl> control = door->get<PuertaControl>()) {
      control->cambiar_estado(PuertaControl::Estado::Abierta);
      log::info("Дверь {} разблокирована.", door->name());
    } else {
      log::warning("Компонент PuertaControl не найден на объекте {}.", door->name());
    }
  };
  open(firstDoor, "Первая дверь не указана.");
  open(secondDoor, "Вторая дверь не указана.");
  if (AchievementTracker) {
    AchievementTracker->MarkPadlockSolved();
    log::info("Замок - пройдено! Получена часть ачивки");
  } else {
    log::warning("AchievementTracker.Instance is null!");
  }
  start(UnlockAfterDelay());
}

Sequence Padlock::UnlockAfterDelay() {
  co_await seconds(1);
  ExitPanel();
  for (const Ref<Object>& door : {firstDoor, secondDoor}) {
    if (!door) continue;
    if (const Ref<PuertaControl> control = door->get<PuertaControl>()) {
      control->set_enabled(true);
      log::info("Компонент PuertaControl включен на объекте: {}", door->name());
    } else {
      log::warning("Компонент PuertaControl не найден на объекте: {}", door->name());
    }
  }
  start(FallAfter(0.7F));
  start(HideAfter(3));
}

Sequence Padlock::FallAfter(float delay) {
  co_await seconds(delay);
  if (!get<Body>()) {
    object().add<Body>(Motion::dynamic, 1.0F);
    log::info("Замку добавлено тело, он падает.");
  }
}

Sequence Padlock::HideAfter(float delay) {
  co_await seconds(delay);
  if (_padlock) {
    _padlock->set_active(false);
    log::info("{} деактивирован через {} секунд.", _padlock->name(), delay);
  }
}

}  // namespace encerrado::combination
