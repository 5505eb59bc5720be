/*
 * Checks the components that the player's body or gaze sets off: a camera sequence, timelines
 * started by looking or by entering, one-shot animation triggers and a figure moved along points.
 * The fixture nests the camera eye in a head, so tests can turn the head and the view separately.
 * Entries are simulated by passing the player's collider to on_trigger_enter, after which time is
 * run to just before and just after the moment something should change.
 */
#include "game/scripted/scripted_triggers.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/flow/jugador.h"
#include "game/layers.h"
#include "game/player/fp_camera_look.h"
#include "game/psychopath/psicopata.h"
#include "support/in_the_house.h"

namespace encerrado {
namespace {

/// A bare world with something tagged as the player's body, and a camera on a head that can turn.
class ScriptedTriggers : public WorldTest {
public:
  ScriptedTriggers() {
    player.add<BoxCollider>(Vec3{0.6F, 2, 0.6F}).set_trigger(true);
    eye.set_tag(tag::MainCamera).add<Camera>();
  }

  Collider& body() { return *player.get<Collider>(); }

  // The director is returned without being played, so whatever is under test has to start it.
  static TimelineDirector& timeline(float seconds) {
    return Object::create("Timeline").add<TimelineDirector>(Timeline{}.lasts(seconds));
  }

  Object& player = Object::create("Player").set_tag(tag::Jugador);
  Object& head = Object::create("Head");
  Object& eye = head.add_child("Eye");
};

// Degrees between where the eye looks and the line from it to the target; 0 means the target is
// dead ahead.
float angle_to(const Object& eye, Vec3 target) {
  return angle_between(eye.forward(), target - eye.position());
}

TEST_F(ScriptedTriggers, TheCameraTurnsToItsTargetHoldsThroughTheTimelineAndIsGivenBackOnceAsItWasMade) {
  struct Case {
    float speed;
    float timeline;
  };
  // The first case turns in 1 s and has no timeline to wait for; the second turns in 0.5 s and
  // holds through 3 s of timeline.
  for (const auto& [speed, seconds] : {Case{1, 0}, Case{2, 3}}) {
    SCOPED_TRACE(speed);
    // Head and eye belong to the fixture and are still turned from the previous pass.
    head.set_rotation(no_rotation);
    eye.set_local_rotation(no_rotation);
    Object& zone = Object::create("Zone");
    zone.add<BoxCollider>().set_trigger(true);
    auto& sequence = zone.add<CameraSequenceTrigger>();
    sequence.mainCamera = eye;
    sequence.rotationSpeed = speed;
    sequence.lookTarget = Object::create("Target").set_position({5, 0, 0});
    auto& look = Object::create("Look").add<ClipPlayer>();
    sequence.cameraController = look;
    if (seconds > 0) sequence.timelineDirector = timeline(seconds);
    // The sequence starts here, while the eye sits straight in its head. That is the pose it has
    // to give back, so the turns below must come after this frame.
    run_frames(1);

    // Between its making and the player's entry the head turns, and the eye with it.
    head.set_euler({0, 30, 0});
    eye.set_local_euler({-10, 0, 0});
    // The pose at the entry, pitched by -10 degrees, kept to show that this is not the one
    // restored.
    const Quat given_up = eye.local_rotation();
    // A child of the eye with a yaw of its own, which the return is expected to clear as well.
    eye.add_child("Hand").set_local_euler({0, 12, 0});
    sequence.on_trigger_enter(body());
    EXPECT_FALSE(look.enabled());
    EXPECT_FALSE(zone.get<Collider>()->enabled());

    // The turn lasts 1 / speed seconds, so the probes fall at 0.9 and 1.05 s for speed 1, and at
    // 0.4 and 0.55 s for speed 2.
    run_for(1 / speed - 0.1F);
    EXPECT_GT(angle_to(eye, {5, 0, 0}), 1) << "turned too soon";
    run_for(0.15F);
    EXPECT_LT(angle_to(eye, {5, 0, 0}), 0.5F) << "not turned in time";
    if (sequence.timelineDirector) EXPECT_TRUE(sequence.timelineDirector->playing());

    // Counted from the entry, this ends 0.15 s before the turn, the timeline and the return delay
    // are over together. The next 0.3 s carries the test 0.15 s past that point.
    run_for(seconds + sequence.returnDelay - 0.2F);
    EXPECT_FALSE(look.enabled()) << "given back too soon";
    run_for(0.3F);
    EXPECT_TRUE(look.enabled());
    // As it was made in its head, which has turned since: not left facing where the head faced at the time.
    EXPECT_LT(angle_between(eye.forward(), head.forward()), 0.5F) << "the view is left off the body's heading";
    EXPECT_NE(eye.local_rotation(), given_up) << "given back as it was at the entry";
    EXPECT_EQ(eye.child(0)->local_rotation(), no_rotation);

    look.set_enabled(false);
    sequence.on_trigger_enter(body());
    run_frames(2);
    EXPECT_FALSE(look.enabled()) << "a second sequence";
    destroy(zone);
  }
}

TEST_F(ScriptedTriggers, TheGazeStartsWhatIsLookedAtUnlessAWallHidesItAndItPlaysOnUnwatched) {
  // The dolls share a layer that the gaze looks for, while the wall is on the one that blocks it.
  const Layer seen_layer = layer::EstaticoLigeroAlSonido;
  Object& doll = Object::create("Doll").set_layer(seen_layer).set_position({0, 0, 4});
  doll.add<SphereCollider>(0.3F);
  auto& director = doll.add<TimelineDirector>(Timeline{}.lasts(10));
  Object& off_pivot = Object::create("Long doll").set_layer(seen_layer).set_position({0, 0, 6});
  // The box is 30 long with its centre 14 away from the pivot, so it spans x from -29 to 1. A ray
  // can therefore hit it far from where the object is placed.
  off_pivot.add<BoxCollider>(Vec3{30, 0.5F, 0.5F}, Vec3{-14, 0, 0});
  off_pivot.add<TimelineDirector>(Timeline{}.lasts(10));
  Object& wall = Object::create("Wall").set_layer(layer::Estatico).set_position({0, 0, 2});
  wall.add<BoxCollider>(Vec3{2, 2, 0.1F});
  auto& gaze = Object::create("Gaze").add<RaycastTimelineActivator>();
  gaze.raycastLayerMask = seen_layer;
  gaze.blockLayerMask = layer::Estatico;
  gaze.objectsWithTimelineList = {doll, off_pivot};
  run_frames(2);
  EXPECT_FALSE(director.playing()) << "seen through a wall";

  // Nothing else changes, so the start that follows is due to the wall's removal alone.
  destroy(wall);
  run_frames(2);
  EXPECT_TRUE(director.playing());
  run_for(1);
  // The eye looks away after about a second of play. A time above 1.9 at the end shows that the
  // unwatched second was played too.
  eye.set_euler({0, 90, 0});
  run_for(1);
  EXPECT_TRUE(director.playing()) << "it waited once the gaze had left";
  EXPECT_GT(director.time(), 1.9F);

  // Past the doll, the ray meets the long one far off its pivot.
  destroy(doll);
  eye.set_euler({0, 0, 0});
  // From x = -12 the ray straight ahead still meets the box, but the pivot lies 12 to the side and
  // 6 ahead, about 63 degrees off the view. Hitting the collider is not enough to start the
  // timeline.
  eye.set_position({-12, 0, 0});
  run_frames(2);
  EXPECT_FALSE(off_pivot.get<TimelineDirector>()->playing()) << "its pivot is far off the view";
}

TEST_F(ScriptedTriggers, TheOneShotTriggersFireOnceAndTheTimelineKeepsToThePause) {
  // A timeline once, which keeps to the pause.
  Object& holder = Object::create("Activator");
  holder.add<Body>(Motion::kinematic);
  Object& volume = holder.add_child("Volume");
  volume.add<BoxCollider>().set_trigger(true);
  auto& activator = holder.add<TimelineActivator>();
  activator.timeline = timeline(10);
  activator.Trigger = volume;
  activator.on_trigger_enter(body());
  EXPECT_TRUE(activator.timeline->playing());
  // Firing switches off the volume object, which keeps a later entry from starting the timeline
  // again.
  EXPECT_FALSE(volume.active()) << "it can fire again";
  run_for(1);
  clock::set_scale(0);
  // These frames let the activator notice that time has stopped. The timeline's position is read
  // after them and compared three frames later.
  run_frames(3);
  const float paused_at = activator.timeline->time();
  run_frames(3);
  EXPECT_TRUE(activator.isPaused);
  EXPECT_EQ(activator.timeline->time(), paused_at);
  clock::set_scale(1);
  run_frames(1);
  EXPECT_TRUE(activator.timeline->playing());
  // Play resumes from where it was held, not from the beginning.
  EXPECT_NEAR(activator.timeline->time(), paused_at, 0.05F);

  // Cleared away when its timeline stops.
  TimelineDirector& short_one = timeline(0.5F);
  Object& figure = Object::create("Figure");
  auto& clear_up = Object::create("Clear up").add<RemoveOnFinishWithPublicObjectReference>();
  clear_up.playableDirector = short_one;
  clear_up.objectToDelete = figure;
  // Both the figure and the component that removes it are expected to disappear, so both are
  // watched through Refs.
  const Ref<RemoveOnFinishWithPublicObjectReference> itself = clear_up;
  const Ref<Object> gone = figure;
  // Gives the component a frame to start before its timeline plays and stops.
  run_frames(1);
  short_one.play();
  run_for(0.7F);
  EXPECT_FALSE(gone);
  EXPECT_FALSE(itself);

  // A state once, and the thing turned to face the point level.
  Object& doll = Object::create("Doll").set_euler({20, 0, 0});
  auto& once = Object::create("Once").add<TriggerAnimationScript>();
  once.targetObject = doll;
  once.targetPoint = Object::create("Point").set_position({3, 2, 0});
  // This one keeps its own 15 degree pitch and takes over the heading alone, 90 degrees about the
  // upright.
  once.additionalObject = Object::create("Tilted").set_euler({15, 0, 5});
  int raised = 0;
  once.onTriggerEvent.add([&] { ++raised; });
  // Entered twice in a row, with no frame between, and the event is still raised once.
  once.on_trigger_enter(body());
  once.on_trigger_enter(body());
  EXPECT_EQ(raised, 1);
  EXPECT_LT(angle_between(doll.forward(), axis::right), 0.5F);
  EXPECT_NEAR(once.additionalObject->euler().x, 15, 0.5F);
  EXPECT_NEAR(once.additionalObject->euler().y, 90, 0.5F);

  // Other bodies do not set them off.
  Object& stranger = Object::create("Stranger");
  // Neither the object nor its collider carries the player's tag.
  auto& other = stranger.add<BoxCollider>();
  auto& unmoved = Object::create("Unmoved").add<TriggerAnimationScript>();
  unmoved.on_trigger_enter(other);
  EXPECT_FALSE(unmoved.hasTriggered);
}

TEST_F(ScriptedTriggers, TheFigureFollowsItsPointsInItsOwnPlaneAndTurnsAtOnceWhereNoSmoothTurnIsGiven) {
  Object& crawler = Object::create("Crawler").set_position({0, 0, 7});
  auto& path = Object::create("Path").add<TriggeredMovement>();
  path.objectToMove = crawler;
  // The z values -3 and 40 are bait: the crawler starts at z = 7 and must stay there, following
  // the points in x and y.
  path.points = {Object::create("A").set_position({2, 0, -3}), Object::create("B").set_position({2, 2, 40})};
  path.speed = 2;
  // One entry for two points. The first turn is smooth as the entry says; the second point has
  // none and gets an immediate turn.
  path.smoothTurn = {true};
  path.on_trigger_enter(body());
  EXPECT_TRUE(path.isMoving);
  // At speed 2 the crawler is halfway to the first point, 2 units away, and still turning from its
  // original heading towards the right.
  run_for(0.5F);
  EXPECT_FLOAT_EQ(crawler.position().z, 7) << "it left its plane";
  EXPECT_GT(angle_between(crawler.forward(), axis::right), 5) << "a smooth turn done at once";

  EXPECT_TRUE(run_until([&] { return path.currentPointIndex == 1; }, 3));
  // The index has just moved on, and one frame is enough for the figure to face straight up.
  run_frames(1);
  EXPECT_LT(angle_between(crawler.forward(), axis::up), 3) << "no entry: at once";
  EXPECT_TRUE(run_until([&] { return !path.isMoving; }, 3));
  EXPECT_LT(distance(crawler.position(), Vec3{2, 2, 7}), TriggeredMovement::arrived_within + 0.01F);

  // A second entry after the last point must leave the figure where it came to rest.
  path.on_trigger_enter(body());
  run_for(0.5F);
  EXPECT_LT(distance(crawler.position(), Vec3{2, 2, 7}), TriggeredMovement::arrived_within + 0.01F)
      << "the path is used up";
}

}  // namespace
}  // namespace encerrado
