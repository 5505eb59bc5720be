#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"
#include "game/side/dialogue_line.h"
#include "game/side/sprite_player.h"

namespace encerrado {

class AudioSource;
class Button;
class Image;
class Text;

struct DialogueSequence {
  std::vector<DialogueLine> lines;
  bool lockAfterThis = false;
  Event<> onDialogueCompleteAction;
};

/// What a thing says in one state of the quest, and what it says when used again.
struct DialogueBranch {
  std::vector<DialogueLine> lines;
  bool useDialogueSequences = false;
  std::vector<DialogueSequence> subsequentDialogues;
  bool lockAfterCompletion = false;
  Event<> onDialogueCompleteAction;
  int interactionCount = 0;
  bool isLocked = false;
};

/// The one panel at the foot of the screen where everything is said, typed out one character at a time.
class DialogueManager : public Component {
public:
  static inline Ref<DialogueManager> Instance;

  Ref<Object> dialoguePanel;
  Ref<Text> dialogueText;
  Ref<Button> panelContinueButton;
  Ref<Button> exitButton;
  Ref<Object> mobileControlsPanel;
  float typingSpeed = 0.02F;
  float skipDelay = 1;
  Sound typingSound;
  Sound continueSound;

  void StartDialogue(const std::vector<DialogueLine>& lines, PlayerInteractor* interactor) {
    StartDialogue(lines, nullptr, interactor);
  }
  /// The one way in of every dialogue. `onComplete` runs once the exit button ends it.
  void StartDialogue(const std::vector<DialogueLine>& lines, std::function<void()> onComplete,
                     PlayerInteractor* interactor);
  bool IsDialogueActive() const;
  void OnPanelClicked();
  void EndDialogue();

  bool isTyping = false;
  bool canSkip = false;

  void on_create() override;
  void on_start() override;

private:
  void DisplayNextSentence();
  void CompleteSentence();
  void finish_typing();
  Sequence TypeSentence(DialogueLine line);

  Ref<AudioSource> audioSource_;
  std::deque<DialogueLine> linesQueue_;
  Task typingCoroutine_;
  DialogueLine currentLine_;
  Ref<PlayerController3D_WithSprites> playerController_;
  Ref<PlayerInteractor> playerInteractor_;
  std::function<void()> onDialogueComplete_;
  int typing_run_ = 0;
};

/// Whether a dialogue shows now.
bool dialogue_showing();

/// Something that talks when used or walked into, by the state of the quest, and that may take part in it.
class DialogueTrigger : public Component, public IInteractable {
public:
  enum class QuestActionType { None, Collect, Use };

  DialogueBranch preQuestDialogue;
  DialogueBranch duringQuestDialogue;
  DialogueBranch postQuestDialogue;
  bool triggerDialogueOnEnter = false;
  bool isQuestObject = false;
  QuestActionType questAction = QuestActionType::None;
  bool lockInteractionAfterAction = false;
  bool collectionRequiresActivation = false;
  std::string itemToCollectID;
  std::shared_ptr<Sprite> itemIcon;
  DialogueLine pickupLine;
  Sound customPickupSound;
  std::string requiredItemID;
  DialogueLine successLine;
  Event<> onSuccessfulUse;
  bool useDelayedPostQuestDialogue = false;
  float delayBeforeDialogue = 2;
  bool isQuestActionComplete = false;
  bool isPermanentlyLocked = false;
  bool hasTriggeredOnEnter = false;
  bool isCollectionActivated = false;

  void Interact(PlayerInteractor& interactor) override;
  void PlayDialogueBranch(DialogueBranch& branch, PlayerInteractor& interactor);
  void ActivateCollection();

  void on_trigger_enter(Collider& other) override;

private:
  /// Whether the branch starts a dialogue of its own.
  bool plays(const DialogueBranch& branch) const;
  void perform_quest_action(PlayerInteractor& interactor);
  void use_item(PlayerInteractor& interactor);
  void collect(PlayerInteractor& interactor);
  void play_success(PlayerInteractor& interactor);
  Sequence DelayedPostQuestDialogue(Ref<PlayerInteractor> interactor);
};

/// The pop-up that shows what the child has just picked up.
class ItemNotificationManager : public Component {
public:
  static inline Ref<ItemNotificationManager> Instance;

  Ref<Object> notificationPanel;
  Ref<Image> itemIcon;
  Ref<Text> itemText;
  Ref<Button> closeButton;
  Sound pickupSound;

  void ShowNotification(std::shared_ptr<Sprite> icon, const DialogueLine& line, Sound sound,
                        std::function<void()> onComplete);
  void CloseNotification();

  void on_create() override;
  void on_start() override;

private:
  std::function<void()> onCompleteCallback_;
  Ref<AudioSource> audioSource_;
};

/// A text that blinks for a while, then goes.
class FlashingText : public Component {
public:
  void ShowAndFlash(std::string message, float duration, float interval);

  void on_create() override;

private:
  Sequence Flash(float duration, float interval);

  Ref<Text> textElement_;
  Task flashingCoroutine_;
};

}  // namespace encerrado
