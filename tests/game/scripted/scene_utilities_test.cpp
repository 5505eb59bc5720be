/*
 * Puts small scripted scene components to work in a bare world and checks what they do to the
 * objects around them. The fixture supplies a tagged player with a trigger collider, and the tests
 * hand that collider straight to the on_trigger handlers instead of moving bodies into one
 * another. A component is wired through its public fields first, then frames or seconds are run so
 * that it can start and its delays can pass, and after that the scene is inspected.
 */
#include "game/scripted/scene_utilities.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/platform/game_service.h"
#include "game/layers.h"
#include "game/services/achievement_list.h"
#include "game/services/google_integration.h"
#include "game/tags.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using Action = TimedObjectActivator::Action;

class SceneUtilities : public WorldTest {
public:
  // The player is declared further down but, being a member, is already built when this body runs.
  SceneUtilities() { player.add<BoxCollider>(Vec3{0.6F, 2, 0.6F}).set_trigger(true); }

  Collider& body() { return *player.get<Collider>(); }

  static Object& target(bool active) { return Object::create("Target").set_active(active); }

  Object& player = Object::create("Player").set_tag(tag::Jugador);
};

TEST_F(SceneUtilities, TheTimedListSwitchesAfterItsDelaysAndNotOnceItIsSwitchedOff) {
  Object& lamp = target(false);
  Object& door = target(true);
  // Held as a Ref because the object is gone by the end: the Ref then tests false, where a plain
  // reference would dangle.
  const Ref<Object> crate = target(true);
  auto& list = make<TimedObjectActivator>();
  // With delays of 3, 1 and 2 seconds, the check at 1.1 s finds the door switched and the lamp
  // still waiting. The list is then turned off, and by 3.6 s the remaining two delays have passed:
  // the lamp stays dark, yet the crate is destroyed all the same.
  list.entries.entries = {{lamp, Action::Activate, 3}, {door, Action::Deactivate, 1}, {crate, Action::Destroy, 2}};
  run_for(1.1F);
  EXPECT_FALSE(door.active());
  EXPECT_FALSE(lamp.active());
  list.set_enabled(false);
  run_for(2.5F);
  EXPECT_FALSE(lamp.active()) << "switched on although the list was off";
  EXPECT_FALSE(crate) << "not destroyed";
}

TEST_F(SceneUtilities, AVolumeHandsOnlyItsSwitchesToTheListAndRepeatsThemOnEachEntry) {
  Object& light = target(false);
  Object& kept = target(true);
  Object& zone = Object::create("Zone");
  zone.add<BoxCollider>().set_trigger(true);
  zone.add<TimedObjectActivator>();
  auto& feeder = zone.add<TriggerObjectActivator>();
  // One entry for each outcome: a delayed switch that is carried out, a destroy that the volume
  // must not pass on, and a null target that is skipped with a warning naming the tag of whoever
  // entered.
  feeder.triggerActions = {{light, Action::Activate, 0.5F}, {kept, Action::Destroy, 0}, {nullptr, Action::Activate, 0}};
  run_frames(1);
  feeder.on_trigger_enter(body());
  run_for(0.6F);
  EXPECT_TRUE(light.active());
  EXPECT_TRUE(kept.active() && !kept.doomed()) << "a destroy fed by the volume acts";
  EXPECT_THAT(take_warnings(), testing::Contains(testing::HasSubstr("Skipping action with null target. Tag: Jugador")));
  // Switched off by hand so that the second entry has something to show after its 0.5 s delay.
  light.set_active(false);
  feeder.on_trigger_enter(body());
  run_for(0.6F);
  EXPECT_TRUE(light.active()) << "the second entry switched nothing";
}

TEST_F(SceneUtilities, WhatArrivesThroughATeleporterStaysUntilItHasLeftTheFarEnd) {
  make<GoogleIntegration>();
  auto& near = make<Teleporter>({0, 0, 0});
  auto& far = make<Teleporter>({20, 0, 0});
  near.destination = far;
  far.destination = near;
  // The integration needs these frames to sign in; an achievement unlocked before that is lost,
  // and the last check would fail.
  run_frames(2);
  near.on_trigger_enter(body());
  EXPECT_THAT(player.position(), IsNear({20, 0, 0}));
  // Arriving puts the player inside the far volume, which reports an entry of its own. It must be
  // ignored until the exit below, or the two ends would throw the player back and forth.
  far.on_trigger_enter(body());
  EXPECT_THAT(player.position(), IsNear({20, 0, 0})) << "sent straight back";
  far.on_trigger_exit(body());
  far.on_trigger_enter(body());
  EXPECT_THAT(player.position(), IsNear({0, 0, 0}));
  EXPECT_TRUE(the<LocalGameService>().unlocked().contains(achievement_id("oops_awkward_moment")));
}

TEST_F(SceneUtilities, TheConeSeesWithinHalfItsAngleAndNotThroughWhatBlocks) {
  auto& cone = make<FieldOfView>();
  cone.angle = 90;
  cone.radius = 10;
  player.set_layer(layer::Jugador);
  cone.targetMask = layer::Jugador;
  const Layer walls = layer::Estatico;
  cone.obstructionMask = walls;
  run_frames(1);
  struct Case {
    float degrees;
    bool wall;
    bool seen;
  };
  // An angle of 90 reaches 45 degrees to either side: 44 is seen, while 45, the edge itself, is
  // not. At 10 degrees the player is well inside the cone, so there the wall alone decides.
  for (const auto& [degrees, wall, seen] : {Case{44, false, true}, Case{45, false, false}, Case{10, true, false}}) {
    SCOPED_TRACE(degrees);
    // Five units out, half the cone's radius, so distance never decides a case. The wall stands
    // halfway, at 2.5.
    const Vec3 at = from_euler({0, degrees, 0}) * axis::forward * 5.0F;
    player.set_position(at);
    Object& blocking = Object::create("Wall").set_layer(walls).set_position(at * 0.5F);
    if (wall) blocking.add<BoxCollider>(Vec3{3, 3, 0.2F});
    // Sight is tested at intervals, so slightly more than one interval must pass for the new
    // position to count.
    run_for(FieldOfView::check_every + 0.05F);
    EXPECT_EQ(cone.canSeePlayer, seen);
    blocking.destroy();
    run_frames(1);
  }
}

TEST_F(SceneUtilities, TheFirstRunSwitchIsTheFirstRunsAlone) {
  const auto scene = [] {
    auto& once = make<OneTimeActivation>();
    once.objectToActivate = target(false);
    once.objectsToDeactivate = {target(true)};
    return &once;
  };
  OneTimeActivation* first = scene();
  run_frames(1);
  EXPECT_TRUE(first->objectToActivate->active());
  EXPECT_FALSE(first->objectsToDeactivate.front()->active());
  // The second scene is built from scratch with the same starting states, so a difference in
  // outcome can come only from what the relaunch preserved.
  relaunch();
  OneTimeActivation* second = scene();
  run_frames(1);
  EXPECT_FALSE(second->objectToActivate->active());
  EXPECT_TRUE(second->objectsToDeactivate.front()->active());
  EXPECT_FALSE(second->enabled());
}

TEST_F(SceneUtilities, AThrownThingBreaksOnContactUnlessItHasTouchedAnEnemysVolume) {
  for (const bool touched : {false, true}) {
    SCOPED_TRACE(touched);
    auto& thrown = make<DeleteOnCollision>();
    const Ref<Object> thing = thrown.object();
    Object& enemy = Object::create("Enemy").set_tag(tag::Enemy);
    Collider& volume = enemy.add<BoxCollider>().set_trigger(true);
    Collider& wall = Object::create("Wall").add<BoxCollider>();
    run_frames(1);
    if (touched) thrown.on_trigger_enter(volume);
    // Without an earlier touch the contact dooms the object at once. After touching the enemy's
    // volume it survives the contact and goes when its lifetime has run out.
    thrown.on_contact_enter(Contact{wall, Vec3{0}, axis::up, Vec3{0}});
    EXPECT_EQ(thrown.object().doomed(), !touched);
    run_for(DeleteOnCollision::lifetime);
    EXPECT_FALSE(thing) << "it outlived its time";
  }
}

TEST_F(SceneUtilities, AStillRotatorTurnsSlowlyAboutItsUpright) {
  auto& turning = make<AutoRotate>();
  run_for(1);
  // One second has been run, so the angle turned in degrees equals the speed in degrees per
  // second.
  EXPECT_NEAR(angle_between(turning.object().forward(), axis::forward), AutoRotate::still_upright_speed, 0.5F);
  EXPECT_NEAR(turning.object().up().y, 1, 0.001F);
}

}  // namespace
}  // namespace encerrado
