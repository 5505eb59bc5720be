/*
 * Plays the last fight from the entry shot to either ending, in the real house scene. The fixture
 * walks the game into the arena through its final door, and fight_from then skips the shot, places
 * the player and ends the boss's wait. From there the tests steer him by writing his public
 * fields, such as timer, canFarAttack and barrageChance, let simulated time run and look at the
 * state he reaches. Knives and rocks are found by tag, as they are made and destroyed during the
 * fight. Chance is taken out by setting a probability to 0 or 1, or both ends of a range to the
 * same value.
 */
#include "scenes/house/arena.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/game_service.h"
#include "engine/render/camera.h"
#include "game/arena/arena_start.h"
#include "game/arena/dorv_arena.h"
#include "game/arena/fight_end.h"
#include "game/arena/rocks.h"
#include "game/arena/thrown_knives.h"
#include "game/flow/knife_manager.h"
#include "game/layers.h"
#include "game/player/cartera.h"
#include "game/player/controlador.h"
#include "game/player/fp_controller.h"
#include "game/player/player_damage.h"
#include "game/tags.h"
#include "support/in_the_house.h"
#include "support/pointing.h"

namespace encerrado {
namespace {

/// The house with the knife taken and the final door used: the arena, from its first frame.
class Arena : public InTheHouse<> {
public:
  Arena() {
    // Set before any time runs, so the house already counts the knife as taken when it comes to
    // life.
    find<KnifeManager>()->isKnifePicked = true;
    run_for(8);  // awake, and with control
    PuertaFinal& door = *PuertaFinal::puertaFinal;
    // Gives the door as many undone locks as it asks for, so that using it leads on to the arena
    // without playing the house through.
    door.trabas_desbloqueadas = PuertaFinal::trabas_a_desbloquear();
    door.accion_general();
    run_frames(2);
  }

  // Looked up anew at each call instead of being kept, since the constructor itself changes the
  // scene. The result is dereferenced, so these need the arena to be there.
  static DorvArena& boss() { return *find<DorvArena>(); }
  static PlayerDamage& wounds() { return *find<PlayerDamage>(); }
  static Object& player() { return find<PlayerDamage>()->object(); }
  static int knives_in_flight() { return static_cast<int>(find_all_tagged(tag::Knife).size()); }

  /// Past the entry shot, with the player at `local` in the hall and him already done waiting.
  void fight_from(Vec3 local) {
    // The extra 0.2 s makes sure that the shot is over and the controls are back before the player
    // is moved.
    run_for(Arena_Start::shot_seconds + 0.2F);
    player().set_position(scenes::arena_centre + local);
    // His wait counts up to idleTime, so this ends it at once. Tests that want him to stand still
    // do the reverse: an idleTime of 1000 and a timer of 0.
    boss().timer = boss().idleTime;
    run_frames(2);
  }

  /// A rock that flies into him from a metre before his chest.
  void throw_rock() {
    // His position is at his feet, so the rock is aimed 1.2 m higher. It starts 1.2 m before him
    // and at 20 m/s needs about 0.06 s; the 0.3 s that follow leave time for the hit to be
    // counted.
    const Vec3 chest = boss().position() + Vec3{0, 1.2F, 0};
    const Vec3 from = chest + boss().object().forward() * 1.2F;
    Object& rock = Object::create("Thrown rock").set_tag(tag::Rock).set_position(from).set_layer(layer::Elemento);
    rock.add<SphereCollider>(0.1F);
    rock.add<Body>(Motion::dynamic, 1.2F).set_velocity(normalized(chest - from) * 20.0F);
    run_for(0.3F);
  }
};

TEST_F(Arena, TheEntryShotHoldsTheControlsAndTheHudForSevenSecondsAtTheArenasPose) {
  const Ref walk = find<FP_Controller>();
  EXPECT_THAT(player().position(), IsNear(scenes::arena_centre + Vec3{0, 0.05F, -8.5F}, 0.1F));
  EXPECT_FLOAT_EQ(walk->walkSpeed, Arena_Start::arena_walk_speed);
  const Ref view = find_tagged(tag::MainCamera)->get<Camera>();
  EXPECT_FLOAT_EQ(view->far_plane, 25);
  // Taken before the wait, so that the same HUD object is checked while hidden and after it
  // returns.
  const Ref<Object> hud = find<Arena_Start>()->imageElements.front();
  // Together with the two frames of the constructor this stays just short of seven seconds; the
  // 0.4 s further on go past it, so the two checks enclose the moment of release.
  run_for(6.8F);
  EXPECT_FALSE(walk->enabled());
  EXPECT_FALSE(view->enabled());
  EXPECT_FALSE(hud->active());
  run_for(0.4F);
  EXPECT_TRUE(walk->enabled());
  EXPECT_TRUE(view->enabled());
  EXPECT_TRUE(hud->active());
  EXPECT_FALSE(find_named("Entry camera"));
}

TEST_F(Arena, RocksCountOnlyWhileHeIsOpenAndTheEighthPutsHimDownWithTheKnifeWithinReach) {
  fight_from({0, 0, -2});
  boss().idleTime = 1000;  // he stands and takes it
  boss().timer = 0;
  // The object is switched off until he goes down, and a plain search would pass over it.
  const Ref<DorvDeadArena> end = find<DorvDeadArena>(Inactive::include);

  boss().isAttacking = true;
  throw_rock();
  EXPECT_EQ(boss().rockHitCount, 0) << "a rock during his stab";
  boss().isAttacking = false;

  // Each hit leaves him recovering, and the wait lets that pass so that the next rock finds him
  // open again. Seven rocks leave him standing; the one after the loop is the eighth.
  for (int hit = 1; hit <= 7; ++hit) {
    throw_rock();
    EXPECT_EQ(boss().rockHitCount, hit);
    EXPECT_TRUE(boss().isGettingHit);
    run_for(DorvArena::recovery_seconds);
  }
  EXPECT_FALSE(end->object().active()) << "out of reach while he stands";
  throw_rock();
  ASSERT_TRUE(boss().isInPreDeadState);
  run_for(1);
  const Ref<KnifeArena> knife = find<KnifeArena>();
  ASSERT_TRUE(knife);
  EXPECT_LT(distance(knife->position(), boss().position()), 1.5F);
  EXPECT_TRUE(end->object().active()) << "within reach while he is down";

  // Being down and getting up are two states, one after the other. Waiting for only the first to
  // end would check the knife while he is still rising.
  ASSERT_TRUE(run_until([&] { return !boss().isInPreDeadState && !boss().isInToLifeState; }, 10));
  EXPECT_FALSE(find<KnifeArena>()) << "back in his hand";
  EXPECT_FALSE(end->object().active());
  throw_rock();
  EXPECT_TRUE(boss().isInPreDeadState) << "after the first time, every rock puts him down";
}

TEST_F(Arena, HisFirstFarAttackIsOneThrowAndTheNextABarrage) {
  fight_from({3, 0, 3.5F});
  // Even a certain barrage must not come first: the opening far attack is a single throw whatever
  // the chance says.
  boss().barrageChance = 1;
  boss().canFarAttack = true;
  ASSERT_TRUE(run_until([] { return boss().isFarAttacking; }, 3));
  EXPECT_FALSE(boss().isPerformingBarrage);
  ASSERT_TRUE(run_until([] { return knives_in_flight() > 0; }, 1.5F));
  run_for(DorvArena::single_far_attack_seconds);

  // Lifts the cooldown left by the first attack and allows another at once, so the second one does
  // not have to be waited for.
  boss().isFarAttackCooldown = false;
  boss().canFarAttack = true;
  player().set_position(boss().position() + boss().object().forward() * 6.0F + Vec3{0, 0.05F, 0});
  ASSERT_TRUE(run_until([] { return boss().isFarAttacking; }, 3));
  EXPECT_TRUE(boss().isPerformingBarrage);
  int thrown = 0;
  std::vector<Ref<Object>> seen;
  const Ref animator = boss().object().get_in_children<Animator>();
  // Looks at every frame of the barrage, and at each knife only in the frame where it is first
  // found, while the throw that released it can still be seen in the animator.
  while (boss().isFarAttacking) {
    for (const Ref<Object>& knife : find_all_tagged(tag::Knife)) {
      if (std::ranges::find(seen, knife) != seen.end()) continue;
      seen.push_back(knife);
      // Each knife leaves at the release of a throw of its own, not all from one wind-up.
      EXPECT_EQ(animator->state(), "Attack");
      EXPECT_LT(animator->state_time(), 1);
    }
    run_frames(1);
  }
  // Knives already gone stay in the list, so this is the number thrown and not the number in the
  // air at the end.
  thrown = static_cast<int>(seen.size());
  EXPECT_GE(thrown, 3);
  EXPECT_LE(thrown, 7);
}

TEST_F(Arena, CoverStopsAFarAttackAndItsCooldownRunsOn) {
  fight_from({3, 0, 1});
  // Puts him at z = 6 with the player at (3, 0, 1), about 5.8 m apart with a clear view, so that
  // the far attack can begin before cover ends it.
  boss().agent->warp(scenes::arena_centre + Vec3{0, 0, 6});
  boss().canFarAttack = true;
  ASSERT_TRUE(run_until([] { return boss().isFarAttacking; }, 3));
  // Behind the crates before the hall's middle, over which he sees only the player's head.
  player().set_position(scenes::arena_centre + Vec3{0, 1, 1.4F});
  run_frames(3);
  EXPECT_FALSE(boss().isFarAttacking);
  EXPECT_TRUE(boss().isFarAttackCooldown);
}

// A barrage that stops while a throw is wound up: at its time, as he runs off or while he cannot, or at cover. The
// wound-up throw throws nothing; the single throw after it is aimed at the player at its own speed, as though no
// barrage had been.
TEST_F(Arena, ABarrageStoppedMidThrowLeavesNoKnifeAndNoAimBehind) {
  fight_from({3, 0, 1});
  // The first ranged attack is a single throw in any case; with that behind him, barrageChance
  // alone decides.
  boss().isFirstRangedAttack = false;
  // Kept because the held case sets his speed to 0, and the case after it needs him to walk again.
  const float pace = boss().agent->speed;
  const Vec3 open = player().position();
  const Vec3 behind_cover = scenes::arena_centre + Vec3{0, 1, 1.4F};
  std::vector<Ref<Object>> seen;
  // Returns the knives not met before and remembers them in the same step, so a second call in the
  // same frame gives nothing. The list is shared by all three cases, so knives left from an
  // earlier one are not taken for new.
  const auto new_knives = [&] {
    Refs<Object> fresh;
    for (const Ref<Object>& knife : find_all_tagged(tag::Knife)) {
      if (std::ranges::find(seen, knife) == seen.end()) fresh.push_back(seen.emplace_back(knife));
    }
    return fresh;
  };
  // Starts one far attack of a chosen kind: 1 for a barrage, 0 for a single throw. Both cooldowns
  // are cleared, as either could hold him back. False means that an earlier attack did not end or
  // that the new one did not begin within three seconds.
  const auto far_attack = [&](float barrage_chance) {
    // One that he began by himself, at a time of his own drawing, ends first.
    if (!run_until([] { return !boss().isFarAttacking; }, DorvArena::single_far_attack_seconds + 1)) return false;
    boss().agent->warp(scenes::arena_centre + Vec3{0, 0, 6});
    boss().barrageChance = barrage_chance;
    boss().isFarAttackCooldown = boss().isBarrageOnCooldown = false;
    boss().canFarAttack = true;
    return run_until([] { return boss().isFarAttacking; }, 3);
  };
  // One knife leaves at the first release, 0.5 s + 0.62 s in; the next throw is wound up when the time is out.
  boss().minFarAttackDuration = boss().maxFarAttackDuration = 0.5F + boss().delayBetweenThrows + 0.2F;

  const struct {
    std::string_view name;
    bool by_cover;
    bool held;
  } cases[] = {{"at its time", false, false}, {"at its time, held", false, true}, {"by cover", true, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    player().set_position(open);
    boss().agent->speed = each.held ? 0 : pace;
    ASSERT_TRUE(far_attack(1));
    ASSERT_TRUE(boss().isPerformingBarrage);
    if (each.by_cover) {
      // 0.65 s in, the first throw is wound up but its release, at 0.5 + 0.62 = 1.12 s, is still
      // 0.47 s away, so cover has to cancel it.
      run_for(0.5F + 0.15F);
      player().set_position(behind_cover);
      run_frames(3);
      ASSERT_FALSE(boss().isFarAttacking);
    } else {
      ASSERT_TRUE(run_until([] { return !boss().isFarAttacking; }, 2));
    }
    // Called only for what it remembers: knives that the barrage did throw must not count as ones
    // thrown after it.
    new_knives();
    // Knives are looked for each frame: one that hits a wall is gone within the next.
    EXPECT_FALSE(run_until([&] { return !new_knives().empty(); }, 1.2F)) << "a knife after the barrage";
    // The attack can be over while the barrage still counts as performing, so this is waited for
    // separately before the single throw.
    ASSERT_TRUE(run_until([] { return !boss().isPerformingBarrage; }, 2));

    player().set_position(open);
    ASSERT_TRUE(far_attack(0));
    ASSERT_FALSE(boss().isPerformingBarrage);
    Refs<Object> thrown;
    // The assignment inside the condition keeps the knives of the very frame they appear in, so
    // the velocity below is read before a wall or the player can change it.
    ASSERT_TRUE(run_until([&] { return !(thrown = new_knives()).empty(); }, 1.5F));
    ASSERT_EQ(thrown.size(), 1U);
    const Vec3 velocity = thrown.front()->get<Body>()->velocity();
    EXPECT_NEAR(length(velocity), boss().knifeSpeed, 0.01F);
    // Speed and direction are checked apart. A dot product above 0.99 allows about 8 degrees
    // between the flight and the line to the target.
    const Vec3 aim = boss().sightTarget->position() - boss().knifeSpawnPoint->position();
    EXPECT_GT(dot(normalized(velocity), normalized(aim)), 0.99F);
    // Lets the single throw run out, so that the next case starts without an attack under way.
    run_for(DorvArena::single_far_attack_seconds);
  }
}

TEST_F(Arena, KnivesHitThePlayerEvenFasterThanAFrameAndFlyOnThroughHim) {
  fight_from({0, 0, -4});
  boss().idleTime = 1000;
  boss().timer = 0;
  const Vec3 chest = player().position() + Vec3{0, 0.3F, 0};
  // Sends a copy of his own knife from one point towards another at 45 m/s, without his throw, so
  // the start and the path are exact.
  const auto fire = [&](Vec3 from, Vec3 to) {
    Object& knife = boss().knifePrefab.spawn({from, no_rotation}).set_tag(tag::Knife);
    knife.get<Body>()->set_velocity(normalized(to - from) * 45.0F);
    return Ref<Object>{knife};
  };
  // From four metres: at 45 m/s the knife is past the player within a frame and a half.
  fire(chest + Vec3{-4, 0, 0}, chest);
  run_for(0.2F);
  // Exactly one: a knife that flies on through the player must not wound twice.
  EXPECT_EQ(wounds().damageCount, 1);

  const Vec3 his_chest = boss().position() + Vec3{0, 1.2F, 0};
  const Ref<Object> through = fire(his_chest + Vec3{-1.5F, 0, 0}, his_chest);
  // 0.06 s at 45 m/s is 2.7 m, and his chest is 1.5 m away, so by now the knife is 1.2 m beyond
  // it. The reference would be empty if the hit had destroyed it.
  run_for(0.06F);
  EXPECT_TRUE(through) << "his own knife passes him";
}

TEST_F(Arena, AThrowLeadsAPlayerOnTheMove) {
  fight_from({0, 0, -4});
  boss().idleTime = 1000;
  boss().timer = 0;
  set_key(Key::D, true);
  run_for(0.5F);
  const Vec3 velocity = boss().playerController->velocity();
  ASSERT_GT(length(velocity), 4);
  // Hand and target are read before the throw with no frame between, so the expected aim uses the
  // same positions as the throw.
  const Vec3 from = boss().knifeSpawnPoint->position();
  const Vec3 aim = boss().sightTarget->position();
  boss().FireSingleKnife(boss().sightTarget, boss().knifeSpeed, true, 0);
  set_key(Key::D, false);
  // The target moves on for as long as the knife flies, scaled by predictionAccuracy. At 10 m, 20
  // m/s and an accuracy of 1, a player walking at 5 m/s would be led by 0.5 s, or 2.5 m.
  const Vec3 expected = aim + boss().predictionAccuracy * distance(from, aim) / boss().knifeSpeed * velocity;
  const Ref knife = find_tagged(tag::Knife);
  ASSERT_TRUE(knife);
  EXPECT_THAT(normalized(knife->get<Body>()->velocity()), IsNear(normalized(expected - from), 0.01F));
}

TEST_F(Arena, HisWinFadesTheMusicAndShowsTheGameOverFourSecondsOn) {
  fight_from({0, 0, -4});
  const Ref<AudioSource> music = boss().musicSources.front();
  const float volume = music->volume;
  ASSERT_TRUE(music->playing());
  for (int i = 0; i < 15; ++i) wounds().TakeDamage(1);
  ASSERT_TRUE(boss().isPlayerDead);
  // Half of the four seconds, so a steady fade has reached half the volume and the panel is still
  // hidden.
  run_for(2);
  EXPECT_NEAR(music->volume, volume / 2, 0.05F);
  EXPECT_FALSE(boss().game_over->active());
  run_for(2.1F);
  EXPECT_TRUE(boss().game_over->active());
  EXPECT_FALSE(music->playing());
  // The fade works on the source's own volume, which has to be put back once the music has
  // stopped.
  EXPECT_FLOAT_EQ(music->volume, volume);
  EXPECT_TRUE(run_until([] { return stage::current() == "EscenaMenu"; }, 10));
}

TEST_F(Arena, TheKnifeOnTheDownedBossEndsTheFightOnceAndTheWinPanelLeadsToTheCredits) {
  fight_from({0, 0, -4});
  // Puts him down directly, without the eight rocks, as only what follows matters here.
  boss().EnterPreDeadState();
  run_for(1);
  DorvDeadArena& end = *find<DorvDeadArena>();
  // Offers no action while the player's hand is empty; taking the knife turns it into Agarrar a
  // frame later.
  EXPECT_EQ(end.accion, Elemento::Accion::SinAccion);
  find<KnifeArena>()->accion_general();
  run_frames(1);
  EXPECT_EQ(end.accion, Elemento::Accion::Agarrar);
  end.accion_general();
  // The second use comes in the same frame, as from a double tap, and must not end the fight
  // again.
  end.accion_general();
  EXPECT_TRUE(end.abierto);
  EXPECT_TRUE(end.end->active());
  EXPECT_TRUE(the<LocalGameService>().unlocked().contains("dont_touch_the_knife"));

  // Longer than he stays down in a running fight, so he would be up by now if the ending had not
  // held him.
  run_for(DorvArena::down_seconds + 1);
  EXPECT_TRUE(boss().isInPreDeadState) << "he stays down once it is over";
  const Ref strike = find_named("Strike");
  ASSERT_TRUE(strike);
  tap_on(*this, *strike);
  EXPECT_TRUE(find_named("Arena win panel"));
  EXPECT_TRUE(run_until([] { return stage::current() == "Creditos"; }, 10));
}

TEST_F(Arena, WhenHeGetsUpWhileThePlayerHoldsHisKnifeHisHandStaysEmpty) {
  fight_from({0, 0, -4});
  boss().EnterPreDeadState();
  run_for(1);
  // Taken while he is down and never used, so he rises with the real knife in the player's hand.
  find<KnifeArena>()->accion_general();
  ASSERT_TRUE(run_until([] { return boss().isInToLifeState; }, 6));
  EXPECT_FALSE(boss().fakeKnife->active());
  EXPECT_TRUE(holding<KnifeArena>());
  // The warning is expected and is matched by part of its Russian text, so a change of that
  // wording has to be made here too.
  EXPECT_THAT(take_warnings(), testing::Contains(testing::HasSubstr("реальный нож находится в инвентаре")));
}

TEST_F(Arena, OneRockInHandAtATimeAndFireThrowsWhateverIsHeld) {
  fight_from({0, 0, -8});
  boss().idleTime = 1000;
  boss().timer = 0;
  const Refs<Rock> lying = find_all<Rock>();
  ASSERT_EQ(lying.size(), 3U);
  lying[0]->accion_general();
  lying[1]->accion_general();
  EXPECT_EQ(Cartera::cartera->objeto_en_mano, lying[0]) << "the second is refused";
  EXPECT_TRUE(lying[1]->object().active());

  RockManager& thrower = *find<RockManager>();
  tap_key(*this, Key::space);
  run_frames(1);
  EXPECT_FALSE(Cartera::cartera->contiene_algo());
  // The rock that was held is gone; what flies is another object, found by the tag of thrown
  // rocks.
  EXPECT_FALSE(lying[0]);
  const Ref flying = find_tagged(tag::Rock);
  ASSERT_TRUE(flying);
  EXPECT_GT(dot(flying->get<Body>()->velocity(), Camera::main()->object().forward()), 15);

  // With nothing in the hand the button still throws one.
  thrower.OnFireButtonClicked();
  // The first rock is still about, as no frame has run since it was found, so two in all means
  // that the empty hand threw a new one.
  EXPECT_EQ(find_all_tagged(tag::Rock).size(), 2U);
}

TEST_F(Arena, ARockInHandTakesTheActionIconTheCrosshairAndTheDropIconOffTheScreen) {
  fight_from({0, 0, -8});
  boss().idleTime = 1000;
  const Refs<Rock> lying = find_all<Rock>();
  ASSERT_GE(lying.size(), 2U);
  const Controlador& hud = *Controlador::controlador;
  // Another rock in view, which could be taken: what the player sees, empty-handed and with one in the hand.
  const auto shown = [&] {
    // Same place and same aim at each call, 1.4 m before the second rock, so only what is in the
    // hand differs between the two results. The frame before aiming lets the move take effect, and
    // the two after it let the HUD follow.
    player().set_position(lying[1]->position() + Vec3{0, 0.05F, -1.4F});
    run_frames(1);
    aim_at(lying[1]->position() + Vec3{0, 0.06F, 0});
    run_frames(2);
    return std::array{hud.imagenPrincipal->enabled(), hud.crosshair->enabled(), hud.imagenInferior->enabled()};
  };
  EXPECT_THAT(shown(), testing::ElementsAre(true, true, false));
  lying[0]->accion_general();
  EXPECT_THAT(shown(), testing::ElementsAre(false, false, false));
}

TEST_F(Arena, TheSupplySkipsItsTurnWhileThreeRocksLieAndRefillsAClearSpot) {
  fight_from({0, 0, -8});
  RockSpawner& supply = *find<RockSpawner>();
  // The supply's timer runs down, unlike the boss's, so 0 makes its turn due at once.
  supply.timer = 0;
  run_frames(2);
  EXPECT_EQ(RockSpawner::GetCurrentRockCount(), 3);
  // Takes one off the floor, which brings the count under three and lets the next turn add one.
  find_all<Rock>().front()->accion_general();
  EXPECT_EQ(RockSpawner::GetCurrentRockCount(), 2);
  supply.timer = 0;
  run_frames(2);
  ASSERT_EQ(RockSpawner::GetCurrentRockCount(), 3);
  // Compares every pair of lying rocks; a refill on top of one still there would come out closer
  // than half a metre. Thrown rocks carry another tag and do not enter.
  for (const Ref<Object>& rock : find_all_tagged(tag::Rock1)) {
    for (const Ref<Object>& other : find_all_tagged(tag::Rock1)) {
      if (rock != other) EXPECT_GT(distance(rock->position(), other->position()), 0.5F);
    }
  }
}

}  // namespace
}  // namespace encerrado
