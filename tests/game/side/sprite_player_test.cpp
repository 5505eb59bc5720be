/*
 * Puts a sprite-drawn child in a small side-view world, moves him with simulated keys, touch flags
 * and direct calls, and checks where he goes and which picture he shows. Input takes effect only
 * when frames run, so each press is followed by some time or a few frames before anything is read.
 * Movement is measured as the displacement over one more frame, which makes the thresholds
 * distances per frame and not speeds per second. The later tests cover footsteps, the collapse and
 * the interactor in the same world.
 */
#include "engine/physics/queries.h"
#include "side_world.h"

namespace encerrado {
namespace {

class SpritePlayer : public SideWorld {
public:
  static void hold(Key key, bool down) { set_key(key, down); }

  /// Where the child has gone in one frame.
  Vec3 step() {
    // The call itself moves the world on by a frame, so two calls in a row measure two different
    // frames.
    const Vec3 before = child.position();
    run_frames(1);
    return child.position() - before;
  }
};

TEST_F(SpritePlayer, WalksOneAxisAtATimeAndKeepsTheHeldOneUntilItReadsZero) {
  run_for(0.3F);
  hold(Key::D, true);
  run_for(0.2F);
  EXPECT_GT(step().x, 0.05F);
  // D was held first and its axis has not read zero since, so W has to wait.
  hold(Key::W, true);  // up as well: still right
  run_for(0.2F);
  EXPECT_GT(step().x, 0.05F);
  hold(Key::D, false);  // right let go: up, without a stop
  run_frames(1);
  // One frame has already gone by for the key change. This second one must show upward movement
  // with no sideways remainder, so the switch has no glide in it.
  const Vec3 up = step();
  EXPECT_GT(up.z, 0.05F);
  EXPECT_NEAR(up.x, 0, 0.001F);
  hold(Key::W, false);
  run_frames(2);
  EXPECT_NEAR(glm::length(step()), 0, 0.01F);

  // Both at once from standing: up wins.
  hold(Key::W, true);
  // Both keys change before a frame runs, so neither axis was held first and the order of these
  // two calls does not settle the matter.
  hold(Key::D, true);
  run_frames(2);
  const Vec3 both = step();
  EXPECT_GT(both.z, 0.05F);
  EXPECT_NEAR(both.x, 0, 0.001F);
}

TEST_F(SpritePlayer, ReversingWithinAFrameKeepsTheOldWayUntilTheAxisPassesThroughZero) {
  run_for(0.3F);
  hold(Key::D, true);
  run_for(0.2F);
  hold(Key::D, false);
  hold(Key::A, true);  // the axis goes from 1 to -1 in one frame
  run_frames(1);
  // Only a zero reading releases the held way. Swapping D for A between two frames gives none, so
  // he goes on right, unflipped, although A alone is down.
  EXPECT_GT(step().x, 0.05F);
  EXPECT_FALSE(child.get<SpriteRenderer>()->flip_x);
}

TEST_F(SpritePlayer, InTheAirItKeepsItsSpeedAndCannotSteer) {
  run_for(0.3F);
  hold(Key::D, true);
  hold(Key::space, true);
  // Space stays down for three frames so that the jump is under way before the keys are swapped.
  run_frames(3);
  hold(Key::space, false);
  hold(Key::D, false);
  hold(Key::A, true);
  run_frames(2);
  // On the ground the speed check below would prove nothing about the air, so the test stops here
  // if he has landed.
  ASSERT_FALSE(child.get<CharacterController>()->grounded());
  EXPECT_GT(step().x, 0.05F) << "still going right";
  run_for(1.5F);
  // D gave way to A without a zero between them, so the old way could still be held after landing.
  // One frame with neither key gives the axis its zero, and the new press then counts.
  hold(Key::A, false);
  run_frames(1);
  hold(Key::A, true);
  run_frames(2);
  EXPECT_LT(step().x, -0.05F) << "landed, it turns";
}

TEST_F(SpritePlayer, WithoutControlItStillFallsAndLandsAndShowsTheIdleLoop) {
  player->idleSprites = numbered_frames(2);
  player->walkSideSprites = numbered_frames(3);
  player->fallSprite = numbered_frames(1).front();
  child.set_position({0, 3, 0});
  // Control goes before D is pressed, so any sideways movement would come from a key that should
  // be ignored.
  player->DisableControls();
  hold(Key::D, true);
  run_frames(3);
  EXPECT_EQ(child.get<SpriteRenderer>()->sprite, player->fallSprite);
  run_for(1.5F);
  EXPECT_NEAR(child.position().x, 0, 0.001F);
  EXPECT_LT(child.position().y, 0.7F);
  // The address of the list is compared, which tells the idle loop from another list whatever
  // sprites they hold.
  EXPECT_EQ(player->lastAnimationPlayed, &player->idleSprites);
  // The idle loop runs at its own speed.
  const std::shared_ptr<Sprite> before = child.get<SpriteRenderer>()->sprite;
  // An eighth of a second is one picture of the loop, with 0.02 s to spare. A wait of 0.25 s would
  // bring the two-picture loop back to where it began.
  run_for(1.0F / 8 + 0.02F);
  EXPECT_NE(child.get<SpriteRenderer>()->sprite, before);
}

TEST_F(SpritePlayer, FootstepsTakeTheFirstEntryForTheGroundThatHasClips) {
  floor.set_tag("Wood");
  const Sound wood = load_sound("step_wood_1");
  const Sound fallback = load_sound("step_stone_1");
  // The entry for the floor's tag has no clips and the one with a clip is for other ground, so
  // neither may be used.
  player->footstepSounds = {{.tag = "Wood", .sounds = {}}, {.tag = "Stone", .sounds = {fallback}}};
  player->defaultFootstepSound = fallback;
  run_for(0.3F);
  hold(Key::D, true);
  run_for(0.6F);
  EXPECT_EQ(child.get<AudioSource>()->pitch, 1) << "an empty entry falls through to the default";
  // This second Wood entry stands behind the empty one, so a search that ended at the first
  // matching tag would miss it. Its pitch of at least 1.3 cannot be confused with the default's 1.
  player->footstepSounds.push_back({.tag = "Wood", .sounds = {wood}, .minPitch = 1.3F, .maxPitch = 1.4F});
  run_for(0.6F);
  EXPECT_GE(child.get<AudioSource>()->pitch, 1.3F);
}

TEST_F(SpritePlayer, HoldButtonsAndHooksDriveTheFlagsThatTouchModeReads) {
  player->MobileInput = true;
  auto& right = Object::create("Right").add<MobileHoldButton>();
  right.player = player;
  right.action = MobileHoldButton::ActionType::MoveRight;
  run_for(0.3F);
  right.on_pointer_down({});
  run_for(0.2F);
  EXPECT_GT(step().x, 0.05F);
  // Right is let go before backward begins, so the z movement comes from the new flag alone.
  right.on_pointer_up({});
  player->MoveBackwardDown();
  run_frames(2);
  EXPECT_LT(step().z, -0.05F);
  player->MoveBackwardUp();
  EXPECT_FALSE(player->isMovingBackward);
}

TEST_F(SpritePlayer, FacesTheWayTheCameraLooks) {
  // Tilt and turn are both set, and the whole rotation is compared, so turning about the upright
  // axis alone would not be enough.
  camera.set_rotation(from_euler({10, 20, 0}));
  run_frames(1);
  EXPECT_LT(angle_between(child.rotation(), camera.rotation()), 0.5F);
}

TEST_F(SpritePlayer, ACollapseLoopsTheCryingForGood) {
  run_for(0.3F);
  player->Collapse(numbered_frames(3), 4);
  hold(Key::D, true);
  std::set<std::shared_ptr<Sprite>> seen;
  // Twelve looks over 3 s go into a set, which keeps each sprite once. Three entries mean the
  // whole list was shown, while a picture that stood still would leave one.
  for (int i = 0; i < 12; ++i) {
    run_for(0.25F);
    seen.insert(child.get<SpriteRenderer>()->sprite);
  }
  EXPECT_EQ(seen.size(), 3U);
  EXPECT_NEAR(child.position().x, 0, 0.001F);
  EXPECT_FALSE(player->enabled());
}

TEST_F(SpritePlayer, TheInteractorUsesWhatTheChildStandsInAndLetsGoWhenHeLeaves) {
  struct Counter : Component, IInteractable {
    int uses = 0;
    void Interact(PlayerInteractor& /*interactor*/) override { ++uses; }
  };
  Counter& thing = usable_here<Counter>({3, 0.6F, 0});
  run_for(0.3F);
  EXPECT_FALSE(prompt.active());
  // The usable thing is at x = 3 and he began out of its reach, so the prompt can only come from
  // this move.
  child.set_position({3, 0.62F, 0});
  run_frames(3);
  EXPECT_TRUE(prompt.active());
  tap_key(*this, Key::E);
  EXPECT_EQ(thing.uses, 1);

  // The prompt has to go at once, as no frame runs before the check. While locked, neither the key
  // nor the touch button adds a use.
  interactor->LockInteraction();
  EXPECT_FALSE(prompt.active());
  tap_key(*this, Key::E);
  interactor->InteractButtonDown();
  EXPECT_EQ(thing.uses, 1);
  // He still stands in the same place, so the prompt must return without his leaving and entering
  // again.
  interactor->UnlockInteraction();
  EXPECT_TRUE(prompt.active());

  child.set_position({0, 0.62F, 0});
  run_frames(3);
  EXPECT_FALSE(prompt.active());
  EXPECT_FALSE(interactor->currentInteractable);
}

}  // namespace
}  // namespace encerrado
