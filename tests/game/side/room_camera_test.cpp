/*
 * Checks doors between two rooms, the camera that follows the child, the curtain that fades
 * between rooms, and the cutscene flag that can hold a door shut. The fixture links a door in each
 * room to the other and leaves the second room inactive until it is entered. Messages are read
 * through use_door, while the tests of opening and fading let simulated time run and then inspect
 * positions, active rooms and the curtain.
 */
#include "engine/render/environment.h"
#include "side_world.h"

namespace encerrado {
namespace {

class Doors : public SideWorld {
public:
  Doors() {
    here.add<RoomSettings>();
    // A value that differs from the camera's starting z of -10 makes the switch to this room's
    // settings visible.
    there.add<RoomSettings>().cameraDistance = -6;
    there.set_active(false);
    for (Door* door : {&out, &back}) door->object().add<BoxCollider>(Vec3{1}).set_trigger(true);
    out.linkedDoor = back;
    back.linkedDoor = out;
    out.exitPoint = here.add_child("Out", {0, 0.62F, 0});
    // The point is relative to its room, so with the room at x = 15 the child arrives at (15,
    // 0.62, 3).
    back.exitPoint = there.add_child("Arrival", {0, 0.62F, 3});
    out.currentRoom = here;
    out.nextRoom = there;
    camera.add<CustomCameraController>().target = child;
    run_frames(1);
  }

  /// What the door says, or "" for nothing.
  std::string use_door() {
    out.Interact(*interactor);
    if (!dialogue->IsDialogueActive()) return "";
    run_for(0.3F);
    std::string words = shown();
    say_through();
    return words;
  }

  // The order of these members matters: the doors are added as children of the rooms, so both
  // rooms must be created first.
  Object& here = Object::create("Here");
  Object& there = Object::create("There").set_position({15, 0, 0});
  Door& out = here.add_child("Door out").add<Door>();
  Door& back = there.add_child("Door back").add<Door>();
};

TEST_F(Doors, LocksTheQuestAndCutScenesRefuseInTheirOrder) {
  out.isLocked = true;
  out.requiredItemID = "key";
  out.lockedMessage = {.en = "locked"};
  out.unlockedMessage = {.en = "unlocked"};
  out.cutsceneLockedMessage = {.en = "not now"};
  out.isQuestDoor = true;
  out.questStartMessage = {.en = "start"};
  out.questLockedMessage = {.en = "not yet"};
  // One refusal is given per use. The lock speaks first, a cutscene then comes before the
  // unlocking, and the quest's rule is reached once the lock is gone.
  EXPECT_EQ(use_door(), "locked");
  quests->AddItem("key");
  state->StartCutscene();
  EXPECT_EQ(use_door(), "not now") << "even though the item is there";
  state->EndCutscene();
  // Unlocking with a message takes up the whole use, so the door doesn't open yet.
  EXPECT_EQ(use_door(), "unlocked");
  EXPECT_FALSE(out.isLocked);
  EXPECT_EQ(use_door(), "start") << "the quest's rule only once unlocked";
  EXPECT_TRUE(quests->isQuestActive);
  EXPECT_EQ(use_door(), "not yet");
  quests->SetBearInBedStatus(true);
  // No refusal is left, so the door says nothing and opens, and the wait gives the other room time
  // to become active.
  EXPECT_EQ(use_door(), "");
  run_for(1.5F);
  EXPECT_TRUE(there.active());
}

TEST_F(Doors, AMessageWithoutEnglishIsShownInNeitherLanguage) {
  out.isLocked = true;
  // The English text decides whether a message exists: with it empty, the filled one isn't shown
  // either.
  out.lockedMessage = {.es = "заперто", .en = ""};
  EXPECT_EQ(use_door(), "");
}

TEST_F(Doors, OpeningFadesToTheOtherRoomLetsGoOfTheDoorAndSnapsTheCamera) {
  out.isLocked = true;
  out.requiredItemID = "key";
  // Without the message, nothing stands between unlocking and opening, so one press does both.
  out.showUnlockDialogue = false;
  quests->AddItem("key");
  Object& curtain = Object::create("Fade");
  curtain.add<Widget>();
  auto& fade = curtain.add<TransitionManager>();
  fade.fadeImage = curtain.add<Image>(colors::black);
  run_frames(1);
  child.set_position({0, 0.62F, 0});
  // The interactor needs a few frames to take the door as the one at hand, because the button acts
  // on that and not on a door passed to it.
  run_frames(2);
  interactor->InteractButtonDown();  // one use unlocks and opens
  EXPECT_FALSE(player->isControllable);
  // One fadeSpeed brings the screen to black, and the rooms, the child and the camera all change
  // there, out of sight. A second one clears it and returns control.
  run_for(fade.fadeSpeed + 0.05F);
  EXPECT_THAT(child.position(), IsNear(Vec3{15, 0.62F, 3}, 0.05F));
  EXPECT_TRUE(there.active());
  EXPECT_FALSE(here.active());
  EXPECT_FALSE(interactor->currentInteractable) << "the door left behind is not the one at hand";
  EXPECT_NEAR(camera.position().z, -6, 0.001F) << "a world z, whatever the child's";
  run_for(fade.fadeSpeed + 0.05F);
  EXPECT_TRUE(player->isControllable);
  EXPECT_EQ(fade.fadeImage->color.a, 0);
}

TEST_F(Doors, TheCameraEasesIntoTheRoomsLightAndFollowsAlongXOnly) {
  RoomSettings& room = *here.get<RoomSettings>();
  room.ambientColor = Color{1, 0, 0, 1};
  room.ambientIntensity = 0.3F;
  run_for(3);
  EXPECT_NEAR(environment().ambient_color.r, 1, 0.01F);
  EXPECT_NEAR(environment().ambient_intensity, 0.3F, 0.01F);
  child.set_position({2, 0.62F, 1.5F});
  run_for(3);
  // The height is the child's 0.62 plus 1.5. His move to z = 1.5 leaves the camera's z at -10.
  EXPECT_THAT(camera.position(), IsNear(Vec3{2, 0.62F + 1.5F, -10}, 0.05F));
}

TEST_F(Doors, ACutSceneCutShortByLeavingHoldsNoDoorOnTheNextVisit) {
  // The new scene brings a manager of its own, so the test can tell which of the two remains as
  // the Instance.
  stage::set_scenes({{5, "MiniGame", [] { Object::create("Scene state").add<SceneStateManager>(); }}});
  state->StartCutscene();
  load_scene("MiniGame");
  ASSERT_TRUE(SceneStateManager::Instance);
  EXPECT_FALSE(SceneStateManager::Instance->IsCutsceneActive);
  EXPECT_EQ(SceneStateManager::Instance, state) << "the one that lasts";
}

TEST_F(Doors, ASecondFadeCancelsTheFirstWhoseCompletionNeverRuns) {
  Object& curtain = Object::create("Fade");
  curtain.add<Widget>();
  auto& fade = curtain.add<TransitionManager>();
  fade.fadeImage = curtain.add<Image>(colors::black);
  run_frames(1);
  bool first = false;
  fade.FadeIn([&] { first = true; });
  // Long enough for the first fade to be under way but not finished when the second replaces it.
  run_for(0.3F);
  fade.FadeOut();
  run_for(1.5F);
  // Code that relies on the completion of a fade must allow for this: a cancelled one drops its
  // callback instead of calling it early.
  EXPECT_FALSE(first);
  EXPECT_EQ(fade.fadeImage->color.a, 0);
}

}  // namespace
}  // namespace encerrado
