/*
 * Checks how usable things behave before, during and after the quest, and how collecting and using
 * items changes what they say. The fixture adds the pop-up that announces a new item, and
 * first_words performs one use and returns the line it opens with. The tests change the quest
 * manager's flag and item list between uses, then compare the words, the events and the hold on
 * the child.
 */
#include "side_world.h"

namespace encerrado {
namespace {

class Quests : public SideWorld {
public:
  Quests() {
    Object& pop_up = Object::create("Pop-up");
    notices = pop_up.add<ItemNotificationManager>();
    notices->notificationPanel = pop_up.add_child("Panel");
    run_frames(1);
  }

  /// What the next use says first, read to its end.
  std::string first_words(DialogueTrigger& trigger) {
    trigger.Interact(*interactor);
    if (!dialogue->IsDialogueActive()) return "";
    run_for(0.5F);
    const std::string words = shown();
    say_through();
    return words;
  }

  Ref<ItemNotificationManager> notices;
};

TEST_F(Quests, AUseObjectWaitsForTheQuestAndItsItemThenSaysTheSuccessFirst) {
  DialogueTrigger& bed = usable_here<DialogueTrigger>();
  bed.isQuestObject = true;
  bed.questAction = DialogueTrigger::QuestActionType::Use;
  bed.requiredItemID = "bear";
  bed.preQuestDialogue.lines = lines({"before"});
  bed.duringQuestDialogue.lines = lines({"during"});
  bed.successLine = {.en = "success"};
  bed.postQuestDialogue.lines = lines({"after"});
  int used = 0;
  bed.onSuccessfulUse.add([&] { ++used; });
  // The bear is carried but the quest hasn't begun, so the bed must still say "before" and leave
  // the action undone.
  quests->AddItem("bear");
  EXPECT_EQ(first_words(bed), "before") << "no action before the quest";
  quests->isQuestActive = true;
  // Emptying the list gives the remaining case, an active quest without the item.
  quests->collectedItemIDs.clear();
  EXPECT_EQ(first_words(bed), "during");
  quests->AddItem("bear");
  bed.Interact(*interactor);
  std::vector<std::string> heard;
  // Each turn records a finished line and clicks on. After "success" the click brings up "after",
  // and after that the exit is visible, so EndDialogue stops the loop.
  while (dialogue->IsDialogueActive()) {
    run_for(0.5F);
    heard.push_back(shown());
    dialogue->OnPanelClicked();
    if (dialogue->exitButton->object().active()) dialogue->EndDialogue();
  }
  EXPECT_THAT(heard, testing::ElementsAre("success", "after"));
  EXPECT_EQ(used, 1);
  EXPECT_TRUE(quests->HasItem("bear")) << "the item stays";
  // The action is complete, so the success line isn't repeated and the later words come first.
  EXPECT_EQ(first_words(bed), "after");
}

TEST_F(Quests, ACollectionThatNeedsActivationWaitsThenTakesTheThingOutOfSightAndTouch) {
  DialogueTrigger& key = usable_here<DialogueTrigger>();
  key.object().add<SpriteRenderer>(numbered_frames(1).front());
  key.isQuestObject = true;
  key.questAction = DialogueTrigger::QuestActionType::Collect;
  key.collectionRequiresActivation = true;
  key.itemToCollectID = "key";
  key.duringQuestDialogue.lines = lines({"not yet"});
  key.postQuestDialogue.lines = lines({"taken"});
  quests->isQuestActive = true;
  // The quest is active, but collecting waits for ActivateCollection, so this use just talks.
  EXPECT_EQ(first_words(key), "not yet");
  key.ActivateCollection();
  // Called directly and not through first_words, because the pop-up has to be seen and closed
  // before any words appear.
  key.Interact(*interactor);
  EXPECT_TRUE(quests->HasItem("key"));
  EXPECT_TRUE(notices->notificationPanel->active_self());
  EXPECT_FALSE(player->isControllable);
  run_frames(1);
  EXPECT_FALSE(key.get<SpriteRenderer>()->enabled());
  // With the collider off as well as the sprite, the thing can't be touched again while its object
  // lives on to speak.
  EXPECT_FALSE(key.get<Collider>()->enabled());
  EXPECT_FALSE(dialogue->IsDialogueActive()) << "the pop-up first";
  // Closing the pop-up lets the words begin. Control returns after they have been read, not when
  // the pop-up goes.
  notices->CloseNotification();
  run_for(0.5F);
  EXPECT_EQ(shown(), "taken");
  say_through();
  EXPECT_TRUE(player->isControllable);
}

TEST_F(Quests, ADelayedSuccessWaitsForTheGroundAndTheDelayWithTheChildHeld) {
  DialogueTrigger& bed = usable_here<DialogueTrigger>();
  bed.isQuestObject = true;
  bed.questAction = DialogueTrigger::QuestActionType::Use;
  bed.requiredItemID = "bear";
  bed.successLine = {.en = "there"};
  bed.useDelayedPostQuestDialogue = true;
  quests->isQuestActive = true;
  quests->AddItem("bear");
  child.set_position({0, 2, 0});  // still in the air
  bed.Interact(*interactor);
  // The action counts as done at once, and it is just the words that wait. The child is held
  // through the fall and the delay.
  EXPECT_TRUE(bed.isQuestActionComplete);
  EXPECT_FALSE(player->isControllable);
  EXPECT_FALSE(interactor->canInteract);
  // There is no dialogue at 2.15 seconds but there is at 2.70, since the time spent falling comes
  // before the delay.
  run_for(2.15F);
  EXPECT_FALSE(dialogue->IsDialogueActive()) << "the delay counts from the landing";
  run_for(0.55F);
  EXPECT_TRUE(dialogue->IsDialogueActive());
}

TEST_F(Quests, EmptyIdsAreNeverCarried) {
  quests->AddItem("");
  EXPECT_FALSE(quests->HasItem(""));
  EXPECT_TRUE(quests->collectedItemIDs.empty());
  quests->AddItem("bear");
  // A second copy of the same item isn't stored, so the size stays at 1.
  quests->AddItem("bear");
  EXPECT_EQ(quests->collectedItemIDs.size(), 1U);
}

}  // namespace
}  // namespace encerrado
