/*
 * Keeps the quest flags and the carried items, and runs the quest half of a dialogue trigger.
 * perform_quest_action sends a use either to use_item, which needs an item, or to collect, which
 * gives one, and both can lead on to the post-quest dialogue. With no QuestManager, quest_active
 * and has_item simply answer false. Callbacks that run later hold a Ref to the trigger and test it
 * first.
 */
#include "game/side/quests.h"

#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/side/dialogue.h"

namespace encerrado {

// An empty ID never counts as carried, so a trigger or door with no item set is not satisfied by
// accident.
bool QuestManager::HasItem(std::string_view itemID) const {
  return !itemID.empty() && collectedItemIDs.contains(itemID);
}

void QuestManager::AddItem(std::string_view itemID) {
  if (itemID.empty()) return;
  collectedItemIDs.emplace(itemID);
  log::info("Предмет добавлен в инвентарь: {}", itemID);
}

void QuestManager::SetBearInBedStatus(bool status) {
  isBearInBed = status;
  log::info("Статус 'Мишка в кровати' изменен на: {}", status ? "True" : "False");
}

bool quest_active() {
  return QuestManager::Instance && QuestManager::Instance->isQuestActive;
}

bool has_item(std::string_view itemID) {
  return QuestManager::Instance && QuestManager::Instance->HasItem(itemID);
}

// The quest's half of a dialogue trigger -------------------------------------------------------------------------

void DialogueTrigger::ActivateCollection() {
  if (questAction != QuestActionType::Collect || !collectionRequiresActivation) return;
  isCollectionActivated = true;
  log::info("Подбор предмета '{}' был активирован.", object().name());
}

void DialogueTrigger::perform_quest_action(PlayerInteractor& interactor) {
  if (questAction == QuestActionType::Use) return use_item(interactor);
  if (questAction == QuestActionType::Collect) return collect(interactor);
}

void DialogueTrigger::use_item(PlayerInteractor& interactor) {
  // Without the item nothing is marked done, so the same use can still succeed once the item is
  // carried.
  if (!has_item(requiredItemID)) return PlayDialogueBranch(duringQuestDialogue, interactor);
  onSuccessfulUse();
  isQuestActionComplete = true;
  if (lockInteractionAfterAction) isPermanentlyLocked = true;
  if (useDelayedPostQuestDialogue) {
    start(DelayedPostQuestDialogue(interactor));
  } else {
    play_success(interactor);
  }
}

void DialogueTrigger::play_success(PlayerInteractor& interactor) {
  std::vector<DialogueLine> lines;
  if (!successLine.en.empty() || !successLine.es.empty()) lines.push_back(successLine);
  lines.insert(lines.end(), postQuestDialogue.lines.begin(), postQuestDialogue.lines.end());
  const Ref<DialogueTrigger> self = this;
  // The merged lines are a new list, so the branch's own completion event has to be fired by hand
  // when they close.
  DialogueManager::Instance->StartDialogue(
      lines,
      [self] {
        if (self) self->postQuestDialogue.onDialogueCompleteAction();
      },
      &interactor);
}

// The child is held first, but gravity still acts with the controls off, so one in mid-jump lands
// before the delay is counted. The wait also ends if the controller disappears.
Sequence DialogueTrigger::DelayedPostQuestDialogue(Ref<PlayerInteractor> interactor) {
  hold_still(*interactor);
  if (const Ref legs = interactor->get<CharacterController>()) {
    co_await until([legs] { return !legs || legs->grounded(); });
  }
  co_await seconds(delayBeforeDialogue);
  play_success(*interactor);
}

void DialogueTrigger::collect(PlayerInteractor& interactor) {
  if (collectionRequiresActivation && !isCollectionActivated) {
    return PlayDialogueBranch(duringQuestDialogue, interactor);
  }
  // UnlockInteraction shows the prompt again for whatever is still current, so the object just
  // taken must be forgotten here.
  interactor.ForceClearInteraction();
  hold_still(interactor);
  if (QuestManager::Instance) QuestManager::Instance->AddItem(itemToCollectID);
  isQuestActionComplete = true;
  // Gone from sight and from touch, though the object stays to say its last lines.
  start([this]() -> Sequence {
    co_await end_of_frame();
    for (const Ref<Renderer>& look : object().get_all_in_children<Renderer>()) look->set_enabled(false);
    for (const Ref<Collider>& body : object().get_all<Collider>()) body->set_enabled(false);
  });
  input::capture_pointer(false);
  const Ref<DialogueTrigger> self = this;
  const Ref<PlayerInteractor> user = interactor;
  // Runs once the notification closes, or at once when there is no notification manager. A
  // post-quest dialogue takes over the child still held; otherwise hand_back undoes the hold.
  const auto closed = [self, user] {
    if (!self || !user) return;
    if (self->lockInteractionAfterAction) self->isPermanentlyLocked = true;
    if (self->plays(self->postQuestDialogue)) return self->PlayDialogueBranch(self->postQuestDialogue, *user);
    hand_back(*user);
  };
  if (!ItemNotificationManager::Instance) return closed();
  ItemNotificationManager::Instance->ShowNotification(itemIcon, pickupLine, customPickupSound, closed);
}

}  // namespace encerrado
