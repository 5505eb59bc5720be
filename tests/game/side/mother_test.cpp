/*
 * Plays a scripted round in which the mother comes looking and the child must be in the wardrobe
 * before she walks and stay there. The fixture builds her path, the wardrobe, the starting volume
 * and the hint, and counts the two possible endings in caught and finished. A test sets the round
 * off by moving the child into the volume, hides or comes out at chosen moments, then reads on
 * until the round has removed itself.
 */
#include "game/side/mother.h"

#include "side_world.h"

namespace encerrado {
namespace {

class MothersRound : public SideWorld {
public:
  MothersRound() {
    mother.add<SpriteRenderer>();
    mom = mother.add<MomController>();
    mom->moveSpeed = 4;
    Object& spot = Object::create("Wardrobe").set_position({-3, 0.6F, 0});
    spot.add<BoxCollider>(Vec3{1});
    wardrobe = spot.add<HidingSpot>();
    wardrobe->reappearPoint = Object::create("Out").set_position({-3, 0.62F, 1.5F});
    Object& volume = Object::create("Round").set_position({2, 0.6F, 0});
    volume.add<BoxCollider>(Vec3{1});
    round = volume.add<DorvsMomSequence>();
    round->momController = mom;
    // She starts at x = 6 and this point is at x = 0, so at speed 4 the walk takes about 1.5
    // seconds, long enough to interrupt halfway.
    round->momPointB = Object::create("B").set_position({0, 0, 3});
    round->mainHidingSpot = wardrobe;
    round->initialDialogue.lines = lines({"footsteps"});
    round->momDialogue.lines = lines({"mama"});
    round->finalPlayerDialogue.lines = lines({"gone"});
    round->caughtDialogue.lines = lines({"caught"});
    round->onPlayerCaught.add([this] { ++caught; });
    round->finalPlayerDialogue.onDialogueCompleteAction.add([this] { ++finished; });
    Object& hint = Object::create("Hint");
    hint.add<Widget>();
    hint.add<Text>();
    round->flashingText = hint.add<FlashingText>();
    run_frames(1);
  }

  /// Walks into her volume and reads the first words.
  void set_off() {
    child.set_position({2, 0.62F, 0});
    run_frames(3);
    say_through();
  }

  /// Reads whatever she or the child says until the round is over.
  void read_until_over(float limit = 20) {
    // The Ref turns false once the round is destroyed, which ends the loop. The limit of simulated
    // seconds keeps a round that never finishes from hanging the test.
    for (float t = 0; round && t < limit; t += 0.25F) {
      run_for(0.25F);
      say_through();
    }
  }

  // The same call works both ways: it puts the child in, and when he is already inside it lets him
  // out.
  void hide() { wardrobe->Interact(*interactor); }

  Object& mother = Object::create("Mother").set_position({6, 0, 3});
  Ref<MomController> mom;
  Ref<HidingSpot> wardrobe;
  Ref<DorvsMomSequence> round;
  int caught = 0;
  int finished = 0;
};

TEST_F(MothersRound, HiddenThroughoutTheChildIsLetOutBeforeTheLastWordsAndTheRoundEnds) {
  // Kept apart because the round is gone by the time the hint is checked for the last time, and
  // its fields can't be read then.
  const Ref<FlashingText> hint = round->flashingText;
  set_off();
  EXPECT_TRUE(state->IsCutsceneActive);
  EXPECT_TRUE(hint->object().active()) << "hide!";
  hide();
  EXPECT_FALSE(child.get<SpriteRenderer>()->enabled());
  read_until_over();
  EXPECT_FALSE(round);
  EXPECT_EQ(caught, 0);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(wardrobe->IsPlayerHiding);
  // This is the wardrobe's reappearPoint, so the child was let out properly and not just made
  // visible where he hid.
  EXPECT_THAT(child.position(), IsNear(Vec3{-3, 0.62F, 1.5F}, 0.1F));
  EXPECT_FALSE(state->IsCutsceneActive);
  EXPECT_FALSE(mother.get<SpriteRenderer>()->enabled());
  EXPECT_NEAR(mother.position().x, 6, 0.001F);
  EXPECT_FALSE(hint->object().active()) << "the hint blinked and went";
}

TEST_F(MothersRound, OutOfTheWardrobeWhileSheWalksIsCaughtAtOnce) {
  set_off();
  hide();
  // She sets off about 4.2 seconds after the first words. Half a second later she has covered at
  // most 2 of her 6 units.
  run_for(4.2F + 0.5F);
  ASSERT_GT(std::abs(mother.position().x - 6), 0.5F) << "on her way";
  hide();
  run_frames(2);
  // Read two frames after he comes out, when she should have stopped, so any later step would show
  // as a difference.
  const float where = mother.position().x;
  read_until_over();
  EXPECT_EQ(caught, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_NEAR(mother.position().x, where, 0.001F) << "she stops";
  EXPECT_TRUE(mother.get<SpriteRenderer>()->enabled());
  EXPECT_EQ(mother.get<SpriteRenderer>()->flip_x, !(child.position().x > mother.position().x)) << "facing him";
  EXPECT_FALSE(state->IsCutsceneActive);
}

TEST_F(MothersRound, TooLateToHideMeansCaughtWhereSheStands) {
  set_off();
  // The time to hide has just run out, so going in now no longer helps. She is still at her start,
  // x = 6, and that is where the round ends.
  run_for(4.3F);
  hide();
  read_until_over();
  EXPECT_EQ(caught, 1);
  EXPECT_NEAR(mother.position().x, 6, 0.001F) << "she never walked";
}

TEST_F(MothersRound, AStartAndAPointOnOneXIsRefused) {
  // Only x counts for the path: 6 and 6.1 are too close together, so the round reports an error
  // and starts neither cutscene nor dialogue.
  round->momPointB->set_position({6.1F, 0, 3});
  set_off();
  EXPECT_EQ(take_errors().size(), 1U);
  EXPECT_FALSE(state->IsCutsceneActive);
  EXPECT_FALSE(dialogue->IsDialogueActive());
}

}  // namespace
}  // namespace encerrado
