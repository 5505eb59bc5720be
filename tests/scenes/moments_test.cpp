/*
 * Sets off the scripted scares of the house one at a time and checks that each starts, ends and,
 * where it should, does not come back. Most are triggered by placing the player in a trigger's
 * reach or turning the eyes on an object; a few are called directly. Time is then stepped past the
 * known points of the timeline, sound or animation. Objects that a scare may destroy are held by
 * Ref, which tests false once they are gone.
 */
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/platform/game_service.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/flow/jugador.h"
#include "game/layers.h"
#include "game/player/camara.h"
#include "game/player/fp_camera_look.h"
#include "game/player/player_damage.h"
#include "game/psychopath/psicopata.h"
#include "game/scripted/scripted_triggers.h"
#include "game/services/achievement_list.h"
#include "scenes/house/plan.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

class Moments : public InTheHouse<> {
public:
  static Jugador& player() { return *find<Jugador>(); }
  static Collider& body() { return *player().get<Collider>(); }
  static Ref<Object> named(std::string_view name) { return find_named(name); }

  /// The player stands with the eyes at `eye`, looking at `target`.
  static void look(Vec3 eye, Vec3 target) {
    // Movement is switched off so that the player stays where the test puts them.
    player().movimiento_estado(false);
    const Vec3 angles = to_euler(look_rotation(target - eye));
    // The body takes only the turn about the vertical and its first child only the tilt, so
    // looking up or down never tips the body over.
    player().object().set_euler({0, angles.y, 0}).child(0)->set_local_euler({angles.x, 0, 0});
    // Comes after the turn, since turning carries the camera along. The body moves by what the
    // camera is off: with the camera at (1, 2, 3) and `eye` at (1, 2.5, 3) it rises by 0.5.
    player().object().move_by(eye - find<Camara>()->object().set_local_pose({}).position());
    // Being set down in mid-air could otherwise count as a fall.
    find<PlayerInAir>()->isFalling = false;
  }

  /// A director that does nothing but last.
  static TimelineDirector& timeline(float seconds, std::string name = "Timeline") {
    return Object::create(std::move(name)).add<TimelineDirector>(Timeline{}.lasts(seconds));
  }
};

TEST_F(Moments, TheStrikeComesAtEachEntryAndTheStagedFigureGoes) {
  TimelineTrigger& corner = *named("Too close")->get<TimelineTrigger>();
  corner.on_trigger_enter(body());
  EXPECT_TRUE(player().muerto);
  EXPECT_FALSE(corner.timeline->playing());
  Psicopata& him = *find<Psicopata>();
  // Puts both flags back, so that a second death can only come from the second entry. No frame
  // runs in between, so the staged figure has not yet been removed.
  him.atacando = false;
  player().muerto = false;
  corner.on_trigger_enter(body());
  EXPECT_TRUE(player().muerto) << "a second entry, a second strike";
  // Taken while the figure still exists; after the delay the same Ref must test false.
  const Ref<Object> figure = corner.objectToDestroy;
  run_for(TimelineTrigger::destroy_after + 0.1F);
  EXPECT_FALSE(figure);
}

TEST_F(Moments, TheFigureInTheLoftBreathesAndHisJawWorksOnlyWhileHisBreathIsHeard) {
  const Ref<Object> him = named("Loft figure");
  AudioSource& breath = *him->descendant("Breath")->get<AudioSource>();
  const SkinnedMeshRenderer& body = *him->get_in_children<SkinnedMeshRenderer>();
  const int jaw = body.mesh->blend_shape_index("Jaw");
  EXPECT_TRUE(breath.playing());
  std::set<int> weights;
  for (int frame = 0; frame < 60; ++frame) {
    run_frames(1);
    // Weights are cut to whole numbers and kept once each, so 12.3 and 12.9 count as one. More
    // than ten different values in 60 frames means real movement, and the last in the ordered set
    // is the widest opening.
    weights.insert(static_cast<int>(body.blend_shape_weight(jaw)));
  }
  EXPECT_GT(weights.size(), 10U) << "the jaw moves";
  EXPECT_LE(*weights.rbegin(), 55);
  breath.stop();
  run_for(1);
  EXPECT_EQ(body.blend_shape_weight(jaw), 0) << "shut once the breath stops";
}

TEST_F(Moments, TheDollOnceLookedAtTurnsRoundToTheEndWhetherItIsWatchedOrNot) {
  const Ref<Object> doll = named("Turning doll")->descendant("Doll");
  TimelineDirector& turn = *doll->get<TimelineDirector>();
  // Awake: the waking moves the head.
  ASSERT_TRUE(run_until([] { return find<FP_CameraLook>()->enabled(); }, 15));
  const Vec3 eye{-7.6F, level::upper + 1.6F, -8.7F};
  // The target is level with the eye and three units along x, away from the doll.
  look(eye, eye + Vec3{3, 0, 0});
  run_for(1);
  EXPECT_FALSE(turn.playing()) << "unseen";

  look(eye, doll->position() + Vec3{0, 0.3F, 0});
  run_for(0.5F);
  EXPECT_TRUE(turn.playing());
  look(eye, eye + Vec3{3, 0, 0});
  run_for(1);
  EXPECT_TRUE(turn.playing()) << "it plays on once the gaze has left";
  // The turn has been playing for a while already, so waiting its whole length again is sure to
  // pass the end.
  run_for(turn.duration());
  EXPECT_FALSE(turn.playing());
  EXPECT_NEAR(doll->descendant("Turning")->local_euler().y, 175, 1) << "turned all the way round";
}

TEST_F(Moments, ThePasserByPlaysOnceAndHoldsStillWhileTheGameIsPaused) {
  const Ref<Object> arch = named("Hall arch");
  TimelineActivator& plays = *named("Hall arch watch")->get<TimelineActivator>();
  player().object().set_position(arch->position() + Vec3{0, 1, 0});
  EXPECT_TRUE(run_until([&] { return plays.timeline->playing(); }, 1)) << "the arch did not set it off";
  EXPECT_FALSE(arch->active());
  clock::set_scale(0);
  // Lets the pause take hold before the time is noted; from then on it must not change at all.
  run_frames(2);
  const float held = plays.timeline->time();
  run_frames(5);
  EXPECT_EQ(plays.timeline->time(), held) << "it played on through the pause";
  clock::set_scale(1);
  run_frames(1);
  EXPECT_TRUE(plays.timeline->playing());
}

TEST_F(Moments, TheBloodByTheBathtubPutsThePlayerInTheLibraryAndNotBack) {
  const Ref<Object> pool = named("Blood by the bathtub");
  const Vec3 arrival = named("In the library")->position();
  player().object().set_position(pool->position() + Vec3{0, 1, 0});
  EXPECT_TRUE(run_until([&] { return distance(player().object().position(), arrival) < 0.3F; }, 1));
  run_for(1);
  // The wider limit allows the player to settle after arriving, but not to be sent back or on.
  EXPECT_LT(distance(player().object().position(), arrival), 0.5F) << "sent on from the arrival";
  EXPECT_TRUE(the<LocalGameService>().unlocked().contains(achievement_id("oops_awkward_moment")));
}

TEST_F(Moments, WhoeverComesIntoTheNurserySetsTheMusicBoxGoingUntilItWindsDown) {
  // The box starts inactive, so it has to be looked up with inactive objects included.
  const Ref<Object> tune = find_named("Music box", Inactive::include);
  EXPECT_FALSE(tune->active());
  player().object().set_position(named("Nursery's music box")->position());
  EXPECT_TRUE(run_until([&] { return tune->active() && tune->get<AudioSource>()->playing(); }, 1));
  player().object().set_position(named("Hall arch")->position() + Vec3{0, 1, 0});
  run_for(12);
  EXPECT_FALSE(tune->active());
}

TEST_F(Moments, TheFaceThatFliesFromTheVentIsSomethingNotToHaveSeen) {
  const Ref<Object> scare = named("Face at the vent");
  // The watch and the clip are started by hand, so what is tested is only that the flying face
  // earns the achievement.
  scare->descendant("Watch")->set_active(true);
  scare->descendant("Face")->get<Animator>()->play("Screamer");
  run_for(0.2F);
  EXPECT_TRUE(the<LocalGameService>().unlocked().contains(achievement_id("look_anymore")));
}

TEST_F(Moments, OutOfTheFissureTheFirstTimeSomebodyRisesBehindTheTombWithAScream) {
  const Ref<Object> moment = named("Behind the tomb");
  const Ref<Object> him = moment->descendant("Riser");
  TimelineDirector& rising = *moment->get<TimelineDirector>();
  const Ref<Object> step = moment->descendant("Out of the fissure");
  player().movimiento_estado(false);
  player().object().set_position(step->position() + axis::up);
  run_for(0.3F);
  EXPECT_TRUE(rising.playing());
  EXPECT_FALSE(him->active()) << "he is there before the breath";
  // The checks follow the timeline: at 0.3 seconds it plays without him, at 1.6 he is up and
  // screaming, at 3.6 both are done.
  run_for(1.3F);
  EXPECT_TRUE(him->active());
  EXPECT_TRUE(moment->descendant("Voice")->get<AudioSource>()->playing()) << "he rose without a scream";
  run_for(2);
  EXPECT_FALSE(rising.playing());
  EXPECT_FALSE(him->active());

  // Leaves and comes back so that the step is entered afresh; staying on it would not show that
  // the scare is spent.
  player().object().set_position(named("Hall arch")->position() + axis::up);
  run_for(0.3F);
  player().object().set_position(step->position() + axis::up);
  run_for(0.3F);
  EXPECT_FALSE(rising.playing()) << "he rose again";
}

// A place to stand in the attic and whether the watcher should notice. `feet` is at floor level;
// the test lifts the player one unit above it.
struct Sighting {
  std::string_view where;
  Vec3 feet;
  bool seen;
};

// GoogleTest finds this by its name and argument type, so it has to stay in the namespace of
// Sighting. Without it a failure would print the raw bytes.
void PrintTo(const Sighting& sighting, std::ostream* out) {
  *out << sighting.where;
}

class WatcherInTheAttic : public Moments, public testing::WithParamInterface<Sighting> {};

TEST_P(WatcherInTheAttic, ThrowsItselfOnceAtWhoeverComesIntoItsSightClearOfTheWalls) {
  const Ref<Object> scare = named("Watcher in the attic");
  const Ref<Object> figure = scare->descendant("Figure");
  player().movimiento_estado(false);
  player().object().set_position(GetParam().feet + axis::up);
  run_for(0.5F);
  EXPECT_EQ(figure->active(), GetParam().seen);
  // The watching part goes out once it has seen somebody and stays on otherwise, so it must be the
  // opposite of the figure.
  EXPECT_EQ(!scare->descendant("Sight")->active(), GetParam().seen) << "it looks on";
  run_for(2);
  EXPECT_FALSE(figure->active()) << "it stays";
}

INSTANTIATE_TEST_SUITE_P(Moments, WatcherInTheAttic,
                         testing::Values(Sighting{"through the door", {0.9F, level::attic, -13.4F}, true},
                                         Sighting{"on the catwalk, behind the wall", {-1, level::attic, -15.4F}, false},
                                         Sighting{"behind its back", {4.8F, level::attic, -16.2F}, false}),
                         [](const auto& info) {
                           std::string name{info.param.where};
                           // Test names may hold only letters, digits and underscores, so "through
                           // the door" becomes "throughthedoor". The cast matters because isalnum
                           // is undefined for negative values.
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

}  // namespace
}  // namespace encerrado::scenes
