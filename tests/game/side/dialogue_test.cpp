/*
 * Plays dialogues in the shared test world, either straight through the manager or through a
 * trigger that the child uses or walks into. The tests let time pass with run_for or run_frames,
 * click the panel, then compare the visible text, the exit button and the flags that hold the
 * child. A click may complete a line or move to the next one, but the dialogue stays active until
 * EndDialogue is called.
 */
#include "engine/ui/utf8.h"
#include "game/text/manager_idioma.h"
#include "side_world.h"

namespace encerrado {
namespace {

class Dialogue : public SideWorld {
public:
  Dialogue() { run_frames(1); }

  bool exit_shown() const { return dialogue->exitButton->object().active(); }
};

// At this typing speed the first line is still incomplete when both early clicks come, at 0.5 and
// about 1.1 seconds, so the first can show that it was ignored and the second that it completed
// the text.
TEST_F(Dialogue, TypesByCharacterSkipsOnlyAfterTheDelayAndEndsOnlyByTheExit) {
  Object::create("Language").add<ManagerIdioma>().idioma = "es";
  dialogue->typingSpeed = 0.2F;
  // Eight letters and a space make 9 characters in 17 bytes, so a cut at an odd byte could split a
  // letter and decode to U+FFFD.
  const std::string first = "Миша спит";  // two bytes a letter
  int ended = 0;
  dialogue->StartDialogue({{.es = first, .en = "x"}, {.es = "да", .en = "y"}}, [&] { ++ended; }, interactor.get());
  EXPECT_FALSE(player->isControllable);
  EXPECT_FALSE(interactor->canInteract);
  run_for(0.5F);
  EXPECT_EQ(utf8::decode(shown()).find(U'\uFFFD'), std::u32string::npos) << "whole letters only";
  EXPECT_EQ(shown(), utf8::prefix(first, utf8::length(shown())));
  dialogue->OnPanelClicked();
  run_frames(1);
  EXPECT_NE(shown(), first) << "too early to skip";
  run_for(0.6F);
  dialogue->OnPanelClicked();
  EXPECT_EQ(shown(), first);
  EXPECT_FALSE(exit_shown());
  // The first line is now complete, so this click moves on to the second, whose end brings out the
  // exit button.
  dialogue->OnPanelClicked();
  run_for(0.6F);
  EXPECT_EQ(shown(), "да");
  EXPECT_TRUE(exit_shown());
  dialogue->OnPanelClicked();
  EXPECT_TRUE(dialogue->IsDialogueActive()) << "only the exit ends it";
  EXPECT_EQ(ended, 0);
  dialogue->EndDialogue();
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(player->isControllable);
  EXPECT_TRUE(interactor->canInteract);
}

TEST_F(Dialogue, TheLanguageChoosesTheLine) {
  const DialogueLine line{.es = "второй", .en = "english"};
  // This check must come before the manager is created, as it covers the fallback to English.
  EXPECT_EQ(line.text(), "english") << "no language manager";
  ManagerIdioma& language = Object::create("Language").add<ManagerIdioma>();
  // A code without a text of its own, here "fr", falls back to English.
  for (const auto& [code, expected] : {std::pair{"es", "второй"}, {"en", "english"}, {"fr", "english"}}) {
    language.idioma = code;
    EXPECT_EQ(line.text(), expected) << code;
  }
  EXPECT_EQ(display_text(nullptr), "");
}

TEST_F(Dialogue, BranchesPlayTheirLinesThenEachLaterEntryWithTheLastRepeating) {
  DialogueTrigger& trigger = usable_here<DialogueTrigger>();
  // "own" is the branch's first text and the other three are later entries, so uses 4 to 6 all
  // land on "three".
  trigger.preQuestDialogue = branch_of({"own"}, {{"one"}, {"two"}, {"three"}});
  std::vector<std::string> heard;
  for (int use = 0; use < 6; ++use) {
    trigger.Interact(*interactor);
    run_for(0.5F);
    // Completes the line in case it is still being typed, so that the whole text is recorded.
    dialogue->OnPanelClicked();
    heard.push_back(dialogue->dialogueText->text);
    say_through();
  }
  EXPECT_THAT(heard, testing::ElementsAre("own", "one", "two", "three", "three", "three"));
}

TEST_F(Dialogue, ABranchThatLocksPlaysOnceAndAnEmptyOneStillFiresAndLocks) {
  DialogueTrigger& trigger = usable_here<DialogueTrigger>();
  trigger.preQuestDialogue.lines = lines({"once"});
  trigger.preQuestDialogue.lockAfterCompletion = true;
  trigger.Interact(*interactor);
  say_through();
  trigger.Interact(*interactor);
  EXPECT_FALSE(dialogue->IsDialogueActive());

  DialogueBranch empty{.lockAfterCompletion = true};
  int fired = 0;
  empty.onDialogueCompleteAction.add([&] { ++fired; });
  // Control is taken away first, otherwise the last check would pass even if the empty branch gave
  // nothing back.
  player->DisableControls();
  trigger.PlayDialogueBranch(empty, *interactor);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(empty.isLocked);
  EXPECT_TRUE(player->isControllable) << "given back at once";
}

TEST_F(Dialogue, AWalkInTalksOnceAndOneDuringADialogueDoesNotUseItUp) {
  // The box is 1 wide around x = 4, so it covers 3.5 to 4.5 and the child at x = 0 starts outside
  // it.
  DialogueTrigger& trigger = usable_here<DialogueTrigger>({4, 0.6F, 0});
  trigger.triggerDialogueOnEnter = true;
  trigger.preQuestDialogue.lines = lines({"hello"});
  dialogue->StartDialogue(lines({"busy"}), interactor.get());
  child.set_position({4, 0.62F, 0});
  run_frames(3);
  EXPECT_FALSE(trigger.hasTriggeredOnEnter);
  say_through();
  // Stepping out to x = 0 makes the next move a new entry. Visit 0 talks, and visit 1 stays silent
  // because the entry has been used up.
  for (int visit = 0; visit < 2; ++visit) {
    child.set_position({0, 0.62F, 0});
    run_frames(3);
    child.set_position({4, 0.62F, 0});
    run_frames(3);
    EXPECT_EQ(dialogue->IsDialogueActive(), visit == 0);
    say_through();
  }
}

}  // namespace
}  // namespace encerrado
