/*
 * Runs the piano from locked to solved. PageOctavesSurface takes the two pages and then unlocks
 * PianoMechanic, whose accion_general stores the player's camera pose, freezes the player and
 * glides a second camera in. From then on a press travels from KeyTrigger to OnKeyPress, which
 * gathers notes until there are enough to judge. Either verdict runs on through coroutines that
 * end in ExitPanel and SwitchToMainView. The shared flags keep the order: isInteracting spans the
 * whole close-up, isCameraAtTarget the time in which keys count, and canPressKey the gaps between
 * presses.
 */
#include "game/house/piano.h"

#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/core/search.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/player/controlador.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"
#include "game/player/objetos_en_mano.h"
#include "game/services/achievement_tracker.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {
namespace {

constexpr float approach_time = 1;
constexpr float return_time = 2;
constexpr float key_cooldown = 0.2F;
// Shorter than key_cooldown, so at ordinary frame rates a key is back at rest before another press
// can read its rotation as the rest pose.
constexpr float key_dip_time = 0.15F;
constexpr float key_dip_angle = -82;

// The separator goes in once there is text before it: G5 and A5 give "G5, A5".
std::string joined(const auto& notes) {
  std::string all;
  for (const std::string& note : notes) all += (all.empty() ? "" : ", ") + note;
  return all;
}

}  // namespace

// The piano is looked up at the time of the press, so a key needs no reference to it.
// isInteractable is what silences the keys while the reward plays.
void KeyTrigger::on_collider_pressed() {
  if (!isInteractable) return;
  const Ref<PianoMechanic> piano = find<PianoMechanic>();
  if (!piano) {
    log::warning("PianoMechanic не найден в сцене!");
    return;
  }
  piano->OnKeyPress(note);
}

void PianoMechanic::on_create() {
  Elemento::on_create();
  set_active(pianoCamera, false);
  sequenceQueue.assign(correctSequence.begin(), correctSequence.end());
  log::info("Correct Sequence: {}", joined(sequenceQueue));
  // Keys need no setup by hand: a missing collider is added as a trigger, and a missing KeyTrigger
  // is given the key's note. A KeyTrigger that is already there keeps the note it has, which must
  // match an entry of pianoKeys for the key to sound and dip.
  for (const PianoKey& key : pianoKeys) {
    if (!key.keyObject) continue;
    if (!key.keyObject->get<BoxCollider>()) key.keyObject->add<BoxCollider>().set_trigger(true);
    if (!key.keyObject->get<KeyTrigger>()) key.keyObject->add<KeyTrigger>().SetNote(key.note);
  }
  if (backButton) backButton->clicked.add(*this, &PianoMechanic::ExitPanel);
  if (jugador) {
    fpController = jugador->get_in_children<FP_Controller>();
    fpCameraLook = jugador->get_in_children<FP_CameraLook>();
  }
}

void PianoMechanic::show_message(const std::string& english, const std::string& spanish) const {
  if (uiManager) uiManager->DisplayTextAndImage(translated(english, spanish), nullptr, 1);
}

// Opening and closing both pass this same view, so what the one switches the other switches back.
CloseUpView PianoMechanic::view() const {
  // The player's camera stays on beneath the piano's, whose glide starts from it and ends on it.
  return {.camera = pianoCamera, .hud = canvasToDisable, .canvas = canvasToEnable};
}

void PianoMechanic::set_player_free(bool free) const {
  set_enabled(fpController, free);
  set_enabled(fpCameraLook, free);
}

// Text still on the screen swallows the use, so the locked message is not restarted by repeated
// presses.
void PianoMechanic::accion_general() {
  if (uiManager && uiManager->IsDisplayingText()) return;
  if (!areAllOctavesCollected) {
    show_message(statusLockedEnglish, statusLockedEspañol);
    return;
  }
  // Stays set until SwitchToMainView has finished, so a second use cannot start another glide on
  // the same camera.
  if (isInteracting) return;
  isInteracting = true;
  // Stored before the view changes: this pose is both the start of the glide in and the end of the
  // glide back.
  mainCameraPosition = mainCamera->position();
  mainCameraRotation = mainCamera->rotation();
  show_close_up(view(), true);
  set_player_free(false);
  start(SwitchToPianoView());
}

// Time is added before the pose is set and t is clamped, so the last step lands exactly on the
// target. With a duration of 1 and frames of 0.4 s, t runs 0.4, 0.8, 1. A duration of zero leaves
// the camera where it is.
Sequence PianoMechanic::glide(Vec3 position, Quat rotation, float duration) {
  const Vec3 from = pianoCamera->position();
  const Quat turned_from = pianoCamera->rotation();
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += clock::delta();
    const float t = std::clamp(elapsed / duration, 0.0F, 1.0F);
    pianoCamera->set_position(lerp(from, position, t)).set_rotation(slerp(turned_from, rotation, t));
    co_await next_frame();
  }
}

Sequence PianoMechanic::SwitchToPianoView() {
  pianoCamera->set_position(mainCameraPosition).set_rotation(mainCameraRotation);
  co_await glide(pianoViewPosition->position(), pianoViewPosition->rotation(), approach_time);
  for (const Ref<WorldText>& label : textObjects) set_active(label ? &label->object() : nullptr, true);
  // OnKeyPress ignores notes until this is set, so nothing can be played during the approach.
  isCameraAtTarget = true;
  co_await seconds(1);
}

void PianoMechanic::ExitPanel() {
  start(SwitchToMainView());
  for (const Ref<WorldText>& label : textObjects) set_active(label ? &label->object() : nullptr, false);
}

// Keys stop counting before the camera moves, while the player stays frozen until it has arrived.
// Clearing isInteracting comes after both, and it is also what DisplayErrorMessage waits for.
Sequence PianoMechanic::SwitchToMainView() {
  isCameraAtTarget = false;
  co_await glide(mainCameraPosition, mainCameraRotation, return_time);
  show_close_up(view(), false);
  set_player_free(true);
  isInteracting = false;
  if (feedbackText) feedbackText->text = "";
}

void PianoMechanic::OnKeyPress(const std::string& note) {
  if (!canPressKey || !isCameraAtTarget) return;
  log::info("Игрок нажал: {}", note);
  playerSequence.push_back(note);
  const auto key = std::ranges::find(pianoKeys, note, &PianoKey::note);
  // A note without an entry in pianoKeys still counts towards the melody; it just has no sound and
  // no dip.
  if (key != pianoKeys.end()) {
    if (audioSource && key->sound) audioSource->play_one_shot(key->sound);
    if (key->keyObject) start(AnimateKeyPress(key->keyObject));
  }
  log::info("Клавиша {} нажата под номером {}.", note, playerSequence.size());
  // Judged when the last note is in, not note by note: G5, A5, A5, D6, G5 plays to its end, and
  // then the loop stops at i = 2, where A#5 was due. The bound on correctSequence makes a
  // sequenceLength above its size a wrong answer instead of a read past the end.
  if (std::cmp_equal(playerSequence.size(), sequenceLength)) {
    bool right = true;
    for (int i = 0; i < sequenceLength && right; ++i) {
      const auto at = static_cast<std::size_t>(i);
      right = at < correctSequence.size() && playerSequence[at] == correctSequence[at];
    }
    if (right) {
      OnSequenceComplete();
    } else {
      start(ShowFeedbackAndExit());
      start(DisplayErrorMessage());
    }
  }
  start(KeyCooldown());
}

Sequence PianoMechanic::KeyCooldown() {
  canPressKey = false;
  co_await seconds(key_cooldown);
  canPressKey = true;
}

Sequence PianoMechanic::AnimateKeyPress(Ref<Object> key) {
  // Not during a cooldown: the press that counts starts it before its own cooldown begins.
  if (!canPressKey) co_return;
  const Quat rest = key->local_rotation();
  const Vec3 euler = key->local_euler();
  const Quat pressed = from_euler({key_dip_angle, euler.y, euler.z});
  // The key may be destroyed between frames, so it is tested on each pass and again before the
  // rest pose is restored.
  for (float elapsed = 0; elapsed < key_dip_time && key;) {
    elapsed += clock::delta();
    key->set_local_rotation(slerp(rest, pressed, std::min(1.0F, elapsed / key_dip_time)));
    co_await next_frame();
  }
  if (key) key->set_local_rotation(rest);
}

Sequence PianoMechanic::ShowFeedbackAndExit() {
  if (feedbackText) feedbackText->text = "Неправильно, попробуйте снова!";
  co_await seconds(2);
  if (feedbackText) feedbackText->text = "";
  // Emptied before leaving, so that the next attempt is counted from its first note.
  playerSequence.clear();
  ExitPanel();
}

Sequence PianoMechanic::DisplayErrorMessage() {
  // Both error coroutines start together, but this one waits out the 2 s of feedback and the 2 s
  // glide back, so its message comes up about 4 s after the wrong melody, over the normal view.
  co_await until([this] { return !isInteracting; });
  const std::vector<std::string>& messages = translated(errorMessagesEnglish, errorMessagesEspañol);
  if (uiManager && !messages.empty()) {
    uiManager->DisplayTextAndImage(messages[static_cast<std::size_t>(chance().index(messages.size()))], nullptr, 1);
  }
  co_await seconds(2);
  if (feedbackText) feedbackText->text = "";
}

void PianoMechanic::OnSequenceComplete() {
  set_active(successEffect, true);
  if (AchievementTracker) {
    AchievementTracker->MarkPianoSolved();
    log::info("Пианнино пройдено! Получена часть ачивки");
  } else {
    log::warning("AchievementTracker.Instance is null!");
  }
  // The keys go quiet here and PlayTimeline gives them back, 1 + 32 = 33 s later.
  set_keys_interactable(false);
  if (playableDirector) start(PlayTimeline());
}

Sequence PianoMechanic::PlayTimeline() {
  co_await seconds(1);
  playableDirector->play();
  // A fixed wait that does not ask the director whether it has finished: a longer timeline needs a
  // longer wait here.
  co_await seconds(32);
  set_keys_interactable(true);
  ExitPanel();
}

void PianoMechanic::set_keys_interactable(bool interactable) const {
  for (const PianoKey& key : pianoKeys) {
    if (const Ref<KeyTrigger> trigger = key.keyObject ? key.keyObject->get<KeyTrigger>() : nullptr) {
      trigger->SetInteractable(interactable);
    }
  }
}

void PianoMechanic::SetOctavesCollected(bool collected) {
  // Set before the check for uiManager, so the piano unlocks even where there is no display to say
  // so.
  areAllOctavesCollected = collected;
  if (!uiManager) {
    log::warning("UI_CManager не установлен!");
    return;
  }
  if (collected) {
    show_message(statusUnlockedEnglish, statusUnlockedEspañol);
  } else {
    show_message(statusLockedEnglish, statusLockedEspañol);
  }
}

PageOctavesSurface::Held PageOctavesSurface::free_page_in_hand() const {
  if (accionRealizada) return {};
  const Ref<Object> first = find_named("page_octave_1");
  if (first && first->active()) {
    return !octave1Placed && !(fakeOctave1 && fakeOctave1->active()) ? Held{first, 1} : Held{};
  }
  const Ref<Object> second = find_named("page_octave_2");
  if (second && second->active()) {
    return !octave2Placed && !(fakeOctave2 && fakeOctave2->active()) ? Held{second, 2} : Held{};
  }
  return {};
}

void PageOctavesSurface::on_frame() {
  offer(static_cast<bool>(free_page_in_hand().model));
}

void PageOctavesSurface::accion_general() {
  const Held held = free_page_in_hand();
  if (!held.model) return;
  const bool first = held.page == 1;
  set_active(first ? fakeOctave1 : fakeOctave2, true);
  held.model->set_active(false);
  (first ? octave1Placed : octave2Placed) = true;
  if (const Ref<Object>& real = first ? realOctave1 : realOctave2) {
    // The controller is told to let go before the real page is destroyed, so the page still exists
    // while soltar_objeto runs.
    if (Controlador::controlador) Controlador::controlador->soltar_objeto();
    destroy(real);
  }
  // The first page laid ends here; the second goes on to unlock the piano, and accionRealizada
  // then stops the surface from accepting more.
  if (!octave1Placed || !octave2Placed) return;
  if (piano) piano->SetOctavesCollected(true);
  accionRealizada = true;
  if (randomActivationObject && chance().happens(activationChance)) {
    randomActivationObject->set_active(true);
    randomObjectActivated = true;
  }
  set_active(box, false);
}

void PageOctavesSurface::ResetAccion() {
  octave1Placed = octave2Placed = false;
  set_active({fakeOctave1, fakeOctave2}, false);
  set_active({ObjetosEnMano::page_octave_1, ObjetosEnMano::page_octave_2}, true);
  set_active(randomActivationObject, false);
}

Objeto::HandModel PagesOctaves::hand_model() const {
  switch (tipo) {
    case Tipo::Tipo_1: return {ObjetosEnMano::page_octave_1};
    case Tipo::Tipo_2: return {ObjetosEnMano::page_octave_2};
  }
  // Reached only by a value outside the enum; a new Tipo needs its own case above.
  return {};
}

}  // namespace encerrado
