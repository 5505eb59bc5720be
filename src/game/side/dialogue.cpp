/*
 * Runs conversations, item pop-ups and blinking messages. A `DialogueTrigger` picks a branch by
 * the state of its quest and hands the lines to the `DialogueManager`, which queues them, types
 * them out one at a time and frees the player when the exit button is clicked. Only then does the
 * completion callback return to the trigger, to fire the branch's event and perhaps lock it. While
 * the panel is active, triggers start nothing new.
 */
#include "game/side/dialogue.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"
#include "game/side/quests.h"
#include "game/tags.h"

namespace encerrado {
namespace {

AudioSource& own_audio_source(Object& object) {
  return object.get_or_add<AudioSource>();
}

void play_once(const Ref<AudioSource>& source, const Sound& sound) {
  if (source && sound) source->play_one_shot(sound);
}

}  // namespace

bool dialogue_showing() {
  return DialogueManager::Instance && DialogueManager::Instance->IsDialogueActive();
}

// The panel ------------------------------------------------------------------------------------------------------

void DialogueManager::on_create() {
  keep_first(Instance, *this);
}

void DialogueManager::on_start() {
  audioSource_ = own_audio_source(object());
  set_active(dialoguePanel, false);
  if (panelContinueButton) panelContinueButton->clicked.add(*this, &DialogueManager::OnPanelClicked);
  if (exitButton) exitButton->clicked.add(*this, &DialogueManager::EndDialogue);
}

// The panel's own active flag is the whole state: there is no separate one to keep in step.
bool DialogueManager::IsDialogueActive() const {
  return dialoguePanel && dialoguePanel->active_self();
}

void DialogueManager::StartDialogue(const std::vector<DialogueLine>& lines, std::function<void()> onComplete,
                                    PlayerInteractor* interactor) {
  // With nothing to show, the dialogue completes at once: the callback runs and the player is
  // handed back, and the panel never opens.
  if (lines.empty()) {
    if (onComplete) onComplete();
    if (interactor) hand_back(*interactor);
    return;
  }
  playerInteractor_ = interactor;
  playerController_ = interactor ? interactor->get<PlayerController3D_WithSprites>() : nullptr;
  onDialogueComplete_ = std::move(onComplete);
  if (interactor) hold_still(*interactor);
  input::capture_pointer(false);
  set_active(mobileControlsPanel, false);
  set_active(dialoguePanel, true);
  // The way out stays hidden until the last line has been typed or skipped to its end.
  if (exitButton) exitButton->object().set_active(false);
  linesQueue_.assign(lines.begin(), lines.end());
  DisplayNextSentence();
}

void DialogueManager::DisplayNextSentence() {
  if (linesQueue_.empty()) {
    if (!isTyping && exitButton) exitButton->object().set_active(true);
    return;
  }
  if (audioSource_ && audioSource_->playing()) audioSource_->stop();
  play_once(audioSource_, continueSound);
  if (exitButton) exitButton->object().set_active(false);
  currentLine_ = linesQueue_.front();
  linesQueue_.pop_front();
  // The previous typing has to stop first, or two sequences would write to the same text.
  typingCoroutine_.stop();
  typingCoroutine_ = start(TypeSentence(currentLine_));
}

Sequence DialogueManager::TypeSentence(DialogueLine line) {
  isTyping = true;
  canSkip = false;
  // The timer belongs to this line: one that is typed after it starts its own.
  const int run = ++typing_run_;
  after(skipDelay, [this, run] {
    if (isTyping && run == typing_run_) canSkip = true;
  });
  if (typingSound && audioSource_) {
    audioSource_->loop = true;
    audioSource_->play(typingSound);
  }
  const std::string shown = line.text();
  const std::size_t characters = utf8::length(shown);
  if (dialogueText) dialogueText->text.clear();
  // Counts characters and not bytes, so that no letter is cut in half: "Да" is four bytes in UTF-8
  // but takes two steps.
  for (std::size_t count = 1; count <= characters; ++count) {
    if (dialogueText) dialogueText->text = std::string{utf8::prefix(shown, count)};
    co_await seconds(typingSpeed);
  }
  finish_typing();
}

// The common end of a line, whether it was typed out or skipped. It stops the looping typing sound
// and clears the loop, and shows the exit button if no line is left.
void DialogueManager::finish_typing() {
  isTyping = false;
  canSkip = false;
  if (audioSource_ && audioSource_->playing()) audioSource_->stop();
  if (audioSource_) audioSource_->loop = false;
  if (linesQueue_.empty() && exitButton) exitButton->object().set_active(true);
}

// One click does one of three things: it asks for the next line once typing is over, completes the
// line if `skipDelay` has passed, and otherwise does nothing.
void DialogueManager::OnPanelClicked() {
  if (!isTyping) return DisplayNextSentence();
  if (canSkip) CompleteSentence();
}

void DialogueManager::CompleteSentence() {
  typingCoroutine_.stop();
  // Makes the stopped line's timer out of date.
  ++typing_run_;
  if (dialogueText) dialogueText->text = currentLine_.text();
  finish_typing();
}

void DialogueManager::EndDialogue() {
  play_once(audioSource_, continueSound);
  set_active(dialoguePanel, false);
  // The player's controller decides between touch and pointer; without one, the input's own mode
  // does.
  const bool touch = playerController_ ? playerController_->MobileInput : input::touch_mode();
  if (touch) {
    set_active(mobileControlsPanel, true);
  } else {
    input::capture_pointer(true);
  }
  // The callback is moved out of the member and called last, as it may start another dialogue.
  // That one then stores its own callback and holds the player still, and nothing below undoes
  // either.
  const std::function<void()> callback = std::exchange(onDialogueComplete_, nullptr);
  if (playerController_) playerController_->EnableControls();
  if (playerInteractor_) playerInteractor_->UnlockInteraction();
  if (callback) callback();
}

// The trigger ----------------------------------------------------------------------------------------------------

void DialogueTrigger::Interact(PlayerInteractor& interactor) {
  if (dialogue_showing() || isPermanentlyLocked) return;
  // While the quest is active, the object's action comes before talk: the branch for afterwards
  // plays only once the action is complete.
  if (isQuestObject && quest_active()) {
    if (isQuestActionComplete) return PlayDialogueBranch(postQuestDialogue, interactor);
    return perform_quest_action(interactor);
  }
  PlayDialogueBranch(preQuestDialogue, interactor);
}

void DialogueTrigger::on_trigger_enter(Collider& other) {
  if (!other.object().has_tag(tag::Player) || !triggerDialogueOnEnter || hasTriggeredOnEnter) return;
  const Ref<PlayerInteractor> interactor = other.object().get<PlayerInteractor>();
  if (!interactor || dialogue_showing()) return;
  // Marked only when the dialogue is about to be asked for, so an entry turned away because
  // another dialogue was showing can still trigger later.
  hasTriggeredOnEnter = true;
  DialogueBranch* branch = &preQuestDialogue;
  if (isQuestObject && quest_active()) {
    const bool waits_for_activation =
        questAction == QuestActionType::Collect && collectionRequiresActivation && !isCollectionActivated;
    branch = waits_for_activation || !isQuestActionComplete ? &duringQuestDialogue : &postQuestDialogue;
  }
  PlayDialogueBranch(*branch, *interactor);
}

bool DialogueTrigger::plays(const DialogueBranch& branch) const {
  return !branch.isLocked;
}

// Chooses the lines, the event and the lock that go together, either from the branch itself or
// from one of its follow-ups, and starts them as one dialogue.
void DialogueTrigger::PlayDialogueBranch(DialogueBranch& branch, PlayerInteractor& interactor) {
  if (!plays(branch) || !DialogueManager::Instance) return;
  const std::vector<DialogueLine>* lines = &branch.lines;
  Event<>* completed = &branch.onDialogueCompleteAction;
  bool lock = !branch.useDialogueSequences && branch.lockAfterCompletion;
  if (branch.useDialogueSequences) {
    const int uses = branch.interactionCount;
    if (uses > 0 && !branch.subsequentDialogues.empty()) {
      const auto last = static_cast<int>(branch.subsequentDialogues.size()) - 1;
      // The last follow-up repeats. With two of them, a count of 0 plays the branch's own lines, 1
      // plays entry 0, 2 plays entry 1, and 3 gives min(2, 1), so entry 1 again.
      DialogueSequence& entry = branch.subsequentDialogues[static_cast<std::size_t>(std::min(uses - 1, last))];
      lines = &entry.lines;
      completed = &entry.onDialogueCompleteAction;
      lock = entry.lockAfterThis;
    }
    // Counted as the dialogue is started, not as it completes.
    ++branch.interactionCount;
  }
  const Ref<DialogueTrigger> self = this;
  // The callback points into this trigger's own data, so it checks first that the trigger still
  // exists. The list of follow-ups must not be resized while the dialogue is open, as `completed`
  // may point to an entry's event.
  DialogueManager::Instance->StartDialogue(
      *lines,
      [self, &branch, completed, lock] {
        if (!self) return;
        (*completed)();
        if (lock) branch.isLocked = true;
      },
      &interactor);
}

// The pop-up -----------------------------------------------------------------------------------------------------

void ItemNotificationManager::on_create() {
  keep_first(Instance, *this);
}

void ItemNotificationManager::on_start() {
  audioSource_ = own_audio_source(object());
  set_active(notificationPanel, false);
  if (closeButton) closeButton->clicked.add(*this, &ItemNotificationManager::CloseNotification);
}

void ItemNotificationManager::ShowNotification(std::shared_ptr<Sprite> icon, const DialogueLine& line, Sound sound,
                                               std::function<void()> onComplete) {
  onCompleteCallback_ = std::move(onComplete);
  set_active(notificationPanel, true);
  if (itemIcon) itemIcon->sprite = std::move(icon);
  if (itemText) itemText->text = line.text();
  // The caller's sound wins, and `pickupSound` fills in when there is none.
  play_once(audioSource_, sound ? sound : pickupSound);
}

void ItemNotificationManager::CloseNotification() {
  set_active(notificationPanel, false);
  // The callback is taken out before it is called, so that it can show another notification and
  // leave a callback of its own.
  if (const std::function<void()> callback = std::exchange(onCompleteCallback_, nullptr)) callback();
}

// The blinking text ----------------------------------------------------------------------------------------------

void FlashingText::on_create() {
  textElement_ = get<Text>();
  object().set_active(false);
}

void FlashingText::ShowAndFlash(std::string message, float duration, float interval) {
  // An earlier flash has to stop here, or its end would hide the new message too soon.
  flashingCoroutine_.stop();
  if (textElement_) textElement_->text = std::move(message);
  object().set_active(true);
  flashingCoroutine_ = start(Flash(duration, interval));
}

Sequence FlashingText::Flash(float duration, float interval) {
  // Each pass flips the text once: a duration of 1 with an interval of 0.25 gives four flips. The
  // interval must be above 0, or `t` never reaches the duration.
  for (float t = 0; t < duration; t += interval) {
    if (textElement_) textElement_->set_enabled(!textElement_->enabled());
    co_await seconds(interval);
  }
  // An odd number of flips can leave the text disabled, so it is enabled again for the next
  // message before the object is hidden.
  if (textElement_) textElement_->set_enabled(true);
  object().set_active(false);
}

}  // namespace encerrado
