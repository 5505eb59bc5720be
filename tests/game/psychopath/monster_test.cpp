/*
 * Puts a hand-built monster, its voice, two fans of sight rays and a swap of walk clips through
 * their states. The house tests share one fixture that stands the player in the living room, and
 * derived fixtures add either the monster or an older sight on the psychopath. There, sight drives
 * the rest: rays that meet the player start a chase, and the chase ends in his death. The other
 * tests run in an empty world and, where sight is not what they check, set its flag by hand.
 */
#include "game/psychopath/monster.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_devices.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/flow/jugador.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/animation_override_example.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/ray_fans.h"
#include "game/psychopath/vista_psicopata.h"
#include "scenes/house/plan.h"
#include "support/in_the_house.h"
#include "support/sound_test.h"

namespace encerrado {
namespace {

/// The living room of the shipped house, with the player in its middle and nothing hunting him.
class InTheLivingRoom : public InTheHouse<> {
public:
  InTheLivingRoom() {
    // Set down from a little above, so that he stands on the floor.
    player.object().set_position(on_floor({-6.2F, -2.8F}) + axis::up * 0.2F);
    // The move of 0.3 is longer than the 0.2 he was raised by, so it ends against the floor and
    // not above it.
    player.get<CharacterController>()->move(axis::down * 0.3F);
    run_frames(1);
  }

  // A spot is given as x and z; its second number becomes z, and the height is that of the ground
  // level.
  static Vec3 on_floor(Vec2 spot) { return {spot.x, scenes::level::ground, spot.y}; }

  // Press and release are both posted before the frame runs, so a key that is already up again
  // must still count as pressed.
  void tap(Key key) {
    the<InputDevices>().post(input_event::KeyChange{key, true});
    the<InputDevices>().post(input_event::KeyChange{key, false});
    run_frames(1);
  }

  Jugador& player = *find<Jugador>();
  Psicopata& psychopath = *find<Psicopata>();
};

class SecondMonster : public InTheLivingRoom {
public:
  SecondMonster() {
    Object& body = Object::create("Monster").set_position(on_floor({-10.5F, 1}));
    // It walks on the psychopath's own navigation mesh, so its paths fit the house.
    agent = body.add<NavAgent>(psychopath.nav_mesh_agent->mesh());
    body.add<AudioSource>();
    monster = body.add<monsterController>();
    monster->anim = body.add<Animator>();
    monster->player = player.object();
    monster->stunSound = tone(0.5F);
    monster->head = body.add_child("Head").set_local_position({0, 1.6F, 0});
    // Both markers hang on the head and turn with it. This one lies a metre straight ahead; the
    // next is as far ahead and a metre lower, which is 45 degrees down.
    monster->pointPlayer = monster->head->add_child("Ahead").set_local_position({0, 0, 1});
    monster->pointNotSee = monster->head->add_child("Down").set_local_position({0, -1, 1});
    monster->chaseTheme = Object::create("Chase theme");

    Object& eye = monster->head->add_child("Eye");
    monster->visObject = eye;
    monster->va = eye.add<enemyVisBehaivor>();
    monster->va->player = player.object();
    monster->va->animSND = eye.add<Animator>(AnimatorController{AnimationClip{"fadeIn"}, AnimationClip{"fadeOut"}});

    Object& reach = body.add_child("Reach");
    // As a trigger the sphere overlaps the player instead of being stopped by him. It reaches 0.9
    // around a point a metre above the monster's feet.
    reach.add<SphereCollider>(0.9F, Vec3{0, 1, 0}).set_trigger(true);
    reach.add<ZonaMortal>();
    monster->dieTrigger = reach;

    Object& hands = Object::create("Hands");
    // stunHit runs out after 0.5 s, so finding idle a second after the blow shows that it gave way
    // by itself.
    monster->_player =
        hands.add<Animator>(AnimatorController{AnimationClip{"stunHit"}.lasts(0.5F), AnimationClip{"idle"}.looping()});

    for (const Vec2& spot : {Vec2{-11, 1.2F}, Vec2{-11, -4.2F}, Vec2{-4.8F, 1.2F}}) {
      monster->points.push_back(Object::create("Roaming point").set_position(on_floor(spot)));
    }
  }

  /// The player becomes visible to the monster: his whole figure, as the monster's eye takes it.
  void let_him_be_seen() {
    // The eye looks for this tag and not for the player's own body, so he goes unseen until the
    // child is added. Being a trigger, the sphere does not get in the way of his movement.
    player.object().add_child("Seen").set_tag(enemyVisBehaivor::target_tag).add<SphereCollider>(0.8F).set_trigger(true);
  }

  int gait() const { return monster->anim->get_int("anim"); }
  bool near_a_point() const {
    // Heights are left out, so only the distance over the floor counts, with 0.6 of leeway for an
    // agent that stops short.
    return std::ranges::any_of(monster->points, [&](const Ref<Object>& point) {
      return distance(horizontal(agent->position()), horizontal(point->position())) < 0.6F;
    });
  }

  Ref<NavAgent> agent;
  Ref<monsterController> monster;
};

TEST_F(SecondMonster, RoamsUntilItSeesThePlayerThenChasesIsStunnedByQAndKills) {
  ASSERT_TRUE(run_until([&] { return gait() == 2; }, 2)) << "it did not set out";
  EXPECT_FALSE(monster->va->isSee) << "a ray that meets something else sees nothing";
  EXPECT_EQ(monster->va->animSND->state(), "fadeOut");
  EXPECT_FLOAT_EQ(agent->speed, 1.3F);
  EXPECT_TRUE(run_until([&] { return near_a_point(); }, 12)) << "it roams to none of its points";

  // Within two frames the sight, its animation and the speed all have to follow: 1.3 while
  // roaming, 2.2 in the chase.
  let_him_be_seen();
  run_frames(2);
  EXPECT_TRUE(monster->va->isSee);
  EXPECT_EQ(monster->va->animSND->state(), "fadeIn");
  EXPECT_FLOAT_EQ(agent->speed, 2.2F);

  tap(Key::Q);
  EXPECT_TRUE(monster->isStunned);
  EXPECT_EQ(gait(), 4);
  EXPECT_FALSE(agent->enabled());
  EXPECT_FALSE(monster->va->isSee);
  // The killing zone goes off with the eye and the theme, so a stunned monster does no harm even
  // when the player is near.
  for (const Ref<Object>& hidden : {monster->visObject, monster->dieTrigger, monster->chaseTheme}) {
    EXPECT_FALSE(hidden->active()) << hidden->name();
  }
  EXPECT_TRUE(monster->get<AudioSource>()->playing()) << "no stunning sound";
  EXPECT_EQ(monster->_player->state(), "stunHit");
  run_for(1);
  EXPECT_EQ(monster->_player->state(), "idle");

  const Vec3 stunned_at = agent->position();
  // With the second already run, the stun has to last at least 14.5 s from the key. Recovering and
  // reaching the player then have to fit into the 8 s below.
  run_for(13.5F);
  EXPECT_EQ(agent->position(), stunned_at);
  EXPECT_FALSE(player.muerto);
  ASSERT_TRUE(run_until([&] { return player.muerto; }, 8)) << "it never reached him";
  EXPECT_TRUE(monster->chaseTheme->active() && agent->enabled() && !monster->isStunned);
}

TEST_F(WorldTest, TheMonsterGrowlsOnlyWhileItSeesThePlayerAndStepsWhenItsWalkSays) {
  auto& voice = make<monsterAudio>();
  const AudioSource& mouth = voice.object().add<AudioSource>();
  voice.vis = voice.object().add<enemyVisBehaivor>();
  // Switched off so that only the test sets isSee.
  voice.vis->set_enabled(false);
  voice.audioCues = {tone(0.3F, 200), tone(0.3F, 300), tone(0.3F, 400)};
  voice.steps = {tone(0.1F)};
  EXPECT_FALSE(run_until([&] { return mouth.playing(); }, 10));
  voice.vis->isSee = true;
  EXPECT_TRUE(run_until([&] { return mouth.playing(); }, 6.5F));
  voice.vis->isSee = false;
  // A growl begun just before may still be sounding. The longest cue is 0.3 s, so a second lets it
  // end before silence is checked.
  run_for(1);
  EXPECT_FALSE(run_until([&] { return mouth.playing(); }, 10));
  // isSee is still false here: a step sounds whether or not the player is seen.
  voice.Step();
  EXPECT_TRUE(mouth.playing());
}

/// The older fan of rays, at the height of the psychopath's chest, in place of his sight.
class OlderSight : public InTheLivingRoom {
public:
  OlderSight() {
    // With the usual sight off, a chase can only come from the older fan.
    psychopath.vista_psicopata->set_enabled(false);
    sight = psychopath.object().add_child("Older sight").set_local_position({0, 1, 0}).add<VistaPsicopata2>();
    sight->player = player.object();
    psychopath.despertar();
    psychopath.nav_mesh_agent->warp(on_floor({-6.2F, 1.2F}));
    // He stands 4 m from the player along z. The target takes the psychopath's own height, so he
    // turns level and the fan does not tilt.
    psychopath.object().look_at(horizontal(player.position()) + axis::up * psychopath.position().y);
    run_frames(1);
  }

  Ref<VistaPsicopata2> sight;
};

TEST_F(OlderSight, AFanOfRaysThatMeetsThePlayerChasesHimAndKillsHimWithinAMetre) {
  ASSERT_TRUE(run_until([&] { return sight->en_zona; }, 1)) << "the fan did not meet him";
  EXPECT_TRUE(sight->stay);
  EXPECT_TRUE(psychopath.persiguiendo);
  EXPECT_TRUE(find<Agitacion>()->activada);
  EXPECT_TRUE(run_until([&] { return player.muerto; }, 8)) << "he came and did not kill";
}

TEST_F(OlderSight, ARayThatMeetsNothingAfterHeHasSeenThePlayerLosesHim) {
  ASSERT_TRUE(run_until([&] { return sight->en_zona; }, 1));
  // At 0.2 the rays end short of the player and meet nothing, and a single frame of that is enough
  // to lose him.
  sight->max_ray_length = 0.2F;
  run_frames(1);
  EXPECT_FALSE(sight->en_zona);
  EXPECT_FALSE(find<Agitacion>()->activada);
}

/// A fan on its own object in an empty world, which only says whether it sees its target.
class FanFlag : public WorldTest {
public:
  DorvVista& fan = make<DorvVista>();
  BoxCollider& target = make<BoxCollider>({0, 0, 5}, Vec3{0.4F});
};

TEST_F(FanFlag, SeesWhatItsRaysMeetFirstOnEitherSideWithinItsReach) {
  fan.noname = target.object();
  fan.rays = 4;
  // The step is 40 / 4 = 10 degrees, which puts a ray at 20. The target at x -1.82 and z 5 stands
  // there, as atan(1.82 / 5) is about 20 degrees.
  fan.angle = 40;
  fan.raydistance = 8;
  // Raises the rays' origin to 1. A target at height 0 reaches only 0.2 up, so they pass over it.
  fan.suka = {0, 1, 0};
  struct Case {
    Vec3 at;
    bool blocked;
    bool seen;
  };
  for (const auto& [at, blocked, seen] : {
           Case{{0, 1, 5}, false, true},
           Case{{-1.82F, 1, 5}, false, true},  // along the third ray on the left
           Case{{5, 1, 1}, false, false},      // wider than the fan
           Case{{0, 0, 5}, false, false},      // below the rays' origin
           Case{{1.8F, 1, 5}, true, false},
       }) {
    target.object().set_position(at);
    // The wall shares the target's x and is 2 wide, so here it spans 0.8 to 2.8. The line to the
    // target crosses z 3 at x 1.08 and meets the wall first.
    Ref<BoxCollider> wall = blocked ? &make<BoxCollider>({at.x, 1, 3}, Vec3{2, 2, 0.2F}) : nullptr;
    run_frames(1);
    EXPECT_EQ(fan.isSee, seen) << fmt::format("{}", at);
    if (wall) wall->object().destroy();
  }
  // Set by hand, because the last case left it false. The target at 9 is past the reach of 8, and
  // rays that meet nothing leave the flag alone.
  fan.isSee = true;
  target.object().set_position({0, 1, 9});
  run_frames(1);
  EXPECT_TRUE(fan.isSee) << "beyond its reach it keeps what it said last";
}

TEST_F(WorldTest, TheWalkSwapGoesBackToTheWalkThatItReplaced) {
  // Each clip holds the leg at a height equal to its stride, so one number tells which walk is
  // playing.
  const auto walk = [](std::string name, float stride) {
    return AnimationClip{std::move(name)}.position("Leg", {{0, {0, stride, 0}}});
  };
  const AnimationClip old_walk = walk(std::string{AnimationOverrideExample::walk_slot}, 1);
  auto& swap = make<AnimationOverrideExample>();
  Object& leg = swap.object().add_child("Leg");
  const AnimatorController walking = AnimatorController{}.state("Walk", old_walk).start_in("Walk");
  swap.animator = swap.object().add<Animator>(walking);
  swap.overrideController = walking;
  swap.newWalkAnimation = walk("Limp", 2);
  // Nothing has been replaced yet, so there is nothing to go back to: it warns and the old walk
  // plays on.
  swap.RestorePreviousAnimation();
  EXPECT_THAT(take_warnings(), testing::ElementsAre(testing::HasSubstr("не задана")));
  run_frames(1);
  EXPECT_EQ(leg.local_position().y, 1);

  swap.ReplaceAnimation();
  run_frames(1);
  EXPECT_EQ(leg.local_position().y, 2);
  // The replacement stores the clip it took out, which is what the next restore puts back.
  EXPECT_EQ(swap.previousAnimation, old_walk);
  swap.RestorePreviousAnimation();
  run_frames(1);
  EXPECT_EQ(leg.local_position().y, 1);
}

}  // namespace
}  // namespace encerrado
