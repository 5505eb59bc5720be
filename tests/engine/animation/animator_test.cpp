/*
 * Runs animation clips on a small tree of objects and checks the poses, switches and events that
 * come out. Most tests give an Animator a controller made of short clips, let game time pass and
 * read the object named Part; the times are chosen to fall clearly before or after a key or a
 * change of state. Curves are tested by themselves first, and the simpler ClipPlayer last.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

// Part moves evenly, so its position tells how far the clip has run: with the defaults, half way
// after half a second.
AnimationClip slide(std::string name, Vec3 to, float seconds = 1) {
  return AnimationClip{std::move(name)}.move("Part", {{0, {}}, {seconds, to, Ease::linear}});
}

// A single key at 0 gives the clip no length, so lasts(1) sets the round that its loop and its
// events go by.
AnimationClip hold(std::string name, Vec3 at) {
  return AnimationClip{std::move(name)}.move("Part", {{0, at}}).lasts(1).looping();
}

struct Counter : Component {
  void count(int amount) { total += amount; }
  int total = 0;
};

struct Animation : WorldTest {
  Object& root = Object::create("Root");
  // Part is a grandchild of the animated root, so a clip must find it by name below the first
  // level.
  Object& part = root.add_child("Middle").add_child("Part");
};

TEST(Curves, EveryEaseMeetsItsKeysAndFlowDoesNotStopAtThem) {
  for (const Ease ease : {Ease::smooth, Ease::linear, Ease::in, Ease::out, Ease::overshoot, Ease::bounce, Ease::flow}) {
    // Each key's ease shapes the stretch that leads up to it, so the first key has none. Before
    // the first key and after the last the curve holds their values, 2 and 10.
    const Curve<float> curve{{1, 2}, {2, 4, ease}, {4, 10, ease}};
    for (const auto& [time, value] :
         {std::pair{0.0F, 2}, {1.001F, 2}, {1.999F, 4}, {2.001F, 4}, {3.999F, 10}, {9, 10}}) {
      EXPECT_NEAR(curve(time), value, 0.03F) << static_cast<int>(ease) << " at " << time;
    }
  }
  const Curve<float> flowing{{0, 0}, {1, 1, Ease::flow}, {2, 2, Ease::flow}};
  // The slope across the middle key, over 0.02 seconds. A curve that eases to a stop there would
  // give about 0, flow keeps 1.
  EXPECT_NEAR((flowing(1.01F) - flowing(0.99F)) / 0.02F, 1, 0.05F);
}

TEST_F(Animation, ADoorSwingsFromItsRestPoseAndThenIsLeftAlone) {
  part.set_local_euler({0, 30, 0});
  const auto open = AnimationClip{"Abrir"}.turn("Part", {{0, {}}, {1, {0, 90, 0}}});
  auto& animator =
      root.add<Animator>(AnimatorController{open}.transition(any_state, "Abrir", {when::equals("Estado", 1)}));
  // While no state is running the animator must not write the pose, not even with the same values.
  const std::uint32_t untouched = part.pose_version();
  run_for(1);
  EXPECT_EQ(part.pose_version(), untouched);

  animator.set_int("Estado", 1);
  run_for(1.1F);
  // Turns are added to the rest pose: 30 + 90.
  EXPECT_NEAR(part.local_euler().y, 120, 0.01F);
  part.set_local_euler({0, 50, 0});
  run_for(1);
  EXPECT_NEAR(part.local_euler().y, 50, 0.01F);

  animator.rebind();
  // Rebinding goes back to the pose found at the start, 30, and not to the 50 set since; it also
  // clears the parameters.
  EXPECT_NEAR(part.local_euler().y, 30, 0.01F);
  EXPECT_EQ(animator.get_int("Estado"), 0);
}

TEST_F(Animation, ATriggerIsUsedUpAndTheStateLeadsBackWhenFinished) {
  auto& animator = root.add<Animator>(AnimatorController{hold("Idle", {}), slide("Hit", {1, 0, 0})}
                                          .start_in("Idle")
                                          .transition("Idle", "Hit", {when::trigger("Damage")})
                                          .transition("Hit", "Idle", {when::finished()}));
  animator.set_trigger("Damage");
  run_for(0.5F);
  EXPECT_EQ(animator.state(), "Hit");
  // After 1.2 seconds Hit, one second long, has led back to Idle. A trigger that was not used up
  // would have started Hit again.
  run_for(0.7F);
  EXPECT_EQ(animator.state(), "Idle");
  EXPECT_THAT(part.local_position(), IsNear({0, 0, 0}));
}

TEST_F(Animation, ACrossFadeDoesNotJumpEvenWhenItIsInterrupted) {
  auto& animator = root.add<Animator>(AnimatorController{hold("A", {}), hold("B", {2, 0, 0}), hold("C", {0, 2, 0})});
  animator.cross_fade("B", 1);
  run_for(0.5F);
  // Half way through a fade of one second from 0 to 2.
  EXPECT_THAT(part.local_position(), IsNear({1, 0, 0}, 0.06F));
  animator.cross_fade("C", 1);
  run_frames(1);
  // The new fade starts from the blended pose. Starting from B alone would jump to x = 2, and from
  // A to 0.
  EXPECT_THAT(part.local_position(), IsNear({1, 0, 0}, 0.12F));
  run_for(1.1F);
  EXPECT_THAT(part.local_position(), IsNear({0, 2, 0}));
}

TEST_F(Animation, SpeedAndTheTimeScaleSetThePaceAndPlayingAgainDoesNotRestart) {
  auto& animator = root.add<Animator>(AnimatorController{slide("Go", {10, 0, 0}, 10)});
  animator.speed = 2;
  for (int frame = 0; frame < 60; ++frame) {
    // Asking for the running state again must change nothing; a restart in each frame would keep
    // Part near 0. Sixty frames are one second, at speed 2.
    animator.play("Go");
    run_frames(1);
  }
  clock::set_scale(0);
  run_frames(60);
  EXPECT_NEAR(part.local_position().x, 2, 0.01F);
  animator.unscaled_time = true;
  run_frames(60);
  EXPECT_NEAR(part.local_position().x, 4, 0.01F);

  animator.play("Nowhere");
  EXPECT_EQ(take_warnings().size(), 1);
  EXPECT_EQ(animator.state(), "Go");
}

TEST_F(Animation, EventsComeOnceARoundAndReachDisabledComponents) {
  auto& counter = root.add<Counter>();
  counter.set_enabled(false);
  const auto clip = hold("Walk", {}).event(0, &Counter::count, 100).event(0.5F, &Counter::count, 1);
  auto& animator = root.add<Animator>(AnimatorController{clip}.start_in("Walk"));
  run_for(1.7F);
  // By 1.7 seconds the event at 0 has come at 0 and 1 and the one at 0.5 at 0.5 and 1.5: 2 * 100 +
  // 2 * 1.
  EXPECT_EQ(counter.total, 202);
  // A frame of 1/60 second becomes two seconds, from 1.7 to 3.7, so each event is due twice more
  // within it.
  animator.speed = 120;  // two rounds in a frame
  run_frames(1);
  EXPECT_EQ(counter.total, 404);
}

TEST_F(Animation, LeavingAStateTakesItsSwitchesAndValuesBack) {
  float jaw = 0;
  const auto bite =
      AnimationClip{"Bite"}.show("Part", 0.5F).drive("", {{0, 0}, {1, 100}}, [&](Object&, float v) { jaw = v; });
  auto& animator = root.add<Animator>(AnimatorController{bite});
  animator.play("Bite");
  run_for(0.4F);
  EXPECT_FALSE(part.active());
  run_for(1);
  EXPECT_TRUE(part.active());
  EXPECT_EQ(jaw, 100);
  animator.play(rest_state);
  run_frames(1);
  // At rest the tracks stand as at the clip's time 0: Part hidden, as it is until 0.5, and the jaw
  // at 0.
  EXPECT_FALSE(part.active());
  EXPECT_EQ(jaw, 0);
}

TEST_F(Animation, AnOverrideSwapsTheClipOfTheRunningState) {
  auto& animator = root.add<Animator>(AnimatorController{}.state("Walk", hold("walk", {1, 0, 0})).start_in("Walk"));
  run_frames(2);
  // The clip is looked up by its own name, "walk", not by the state's name, "Walk". The state
  // keeps running and takes the new pose with the next frame.
  animator.set_controller(AnimatorController{animator.controller()}.override_clip("walk", hold("limp", {0, 1, 0})));
  run_frames(1);
  EXPECT_THAT(part.local_position(), IsNear({0, 1, 0}));
  EXPECT_EQ(animator.controller().clip_for("walk").name(), "limp");
}

TEST_F(Animation, AStartStateBeginsAfreshWhenItsObjectIsShownAgain) {
  root.add<Animator>(AnimatorController{slide("Go", {1, 0, 0})}.start_in("Go"));
  run_for(2);
  // The clip had ended, so only a fresh start gives 0.25 after a quarter of a second.
  root.set_active(false).set_active(true);
  run_for(0.25F);
  EXPECT_NEAR(part.local_position().x, 0.25F, 0.02F);
}

TEST_F(Animation, AClipPlayerEndsWhereItsClipDoesAndAnEventMayStartTheNext) {
  // The event sits on the clip's very end, so it must still fire there and start the next clip
  // before the player stops. Second ends one second later, at its only key, and leaves the
  // position First ended in.
  const auto first = slide("First", {1, 0, 0}).event(1, [](Object& owner) { owner.get<ClipPlayer>()->play("Second"); });
  auto& player = root.add<ClipPlayer>(std::vector{first, AnimationClip{"Second"}.scale("Part", {{1, Vec3{2}}})});
  player.play();
  run_for(1.5F);
  EXPECT_TRUE(player.playing("Second"));
  run_for(0.6F);
  EXPECT_FALSE(player.playing());
  EXPECT_THAT(part.local_position(), IsNear({1, 0, 0}));
  EXPECT_THAT(part.local_scale(), IsNear({2, 2, 2}));
}

}  // namespace
}  // namespace encerrado
