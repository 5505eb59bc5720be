/*
 * Puts the psychopath in staged situations in the loaded house and watches how his state, position
 * and animation change over simulated time. Most tests wake him with despertar, place him or the
 * player, and then poll with run_until or let a fixed time pass. Walks go through EstadoPatrulla
 * and its custom target, while sight, noise, stuns and deaths are set off by direct calls.
 * Distances on the way are mostly measured horizontally, so that differences in height do not
 * count. The Ghost tests load the scene again, because the difficulty is set before the load.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/widget.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/house/doors.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/psychopath/zones.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

class PsychopathTest : public InTheHouse<> {
public:
  static Psicopata& him() { return *find<Psicopata>(); }

  /// Sends him on his round to `to`, from `from`.
  static void walk(Vec3 from, Vec3 to) {
    him().despertar();
    him().nav_mesh_agent->warp(from);
    him().activar_estado(him().EstadoPatrulla);
    him().EstadoPatrulla->SetCustomTarget(to);
  }

  /// A point on the floor in front of a door's leaf (behind it for a negative distance).
  static Vec3 before(const Object& leaf, float metres) {
    const Vec3 front = leaf.position() + leaf.forward() * metres;
    // The height comes from the object two levels above the leaf, because the leaf's own position
    // need not lie at floor level.
    return {front.x, leaf.parent()->parent()->position().y, front.z};
  }

  // Tells that something is playing within two metres of the place, not which sound it is.
  static bool heard_near(Vec3 place) {
    return std::ranges::any_of(find_all<AudioSource>(), [&](const Ref<AudioSource>& source) {
      return source->playing() && distance(source->position(), place) < 2;
    });
  }

  static Jugador& player() { return *find<Jugador>(); }

  /// The player a few steps before him, face to face, and whether he sees them within a few seconds.
  bool sees_the_player_before_him() {
    // His direction is read a frame after he is woken. The player is then set 2.5 metres along it
    // and turned back towards him. A chase, a death or everHitJugador counts as seeing. That flag
    // is static and is not cleared here, so a caller who expects false has to start with it false.
    him().despertar();
    run_frames(1);
    const Vec3 ahead = horizontal(him().object().forward());
    player().object().set_position(him().position() + ahead * 2.5F + axis::up * 0.1F);
    player().object().set_rotation(look_rotation(-ahead));
    return run_until([] { return player().muerto || him().persiguiendo || VistaPsicopata::everHitJugador; }, 4);
  }
};

TEST_F(PsychopathTest, HeOpensAShutDoorOnHisWayWithItsSoundAndAPauseAndGoesOnThroughIt) {
  const Ref<Object> leaf = find_named("Library door");
  Puerta& door = *leaf->get<Puerta>();
  // Were the door open already, the wait below would succeed at once and prove nothing.
  ASSERT_FALSE(door.esta_abierta);
  const Vec3 beyond = before(*leaf, -3);
  walk(before(*leaf, 3), beyond);
  ASSERT_TRUE(run_until([&] { return door.esta_abierta; }, 8)) << "he never opened it";
  EXPECT_TRUE(heard_near(leaf->position()));
  EXPECT_TRUE(him().nav_mesh_agent->stopped);
  EXPECT_FLOAT_EQ(him().get<Animator>()->speed, 1.8F);
  // He brakes, then stands until the door's half second for each metre a second of his pace is up.
  constexpr float braking = 0.2F;
  run_for(braking);
  const Vec3 paused = him().position();
  // Ends a tenth of a second before the pause does. At a speed of 2 the pause is 1 second: 0.2
  // pass while he brakes, and he is then watched for 0.7, up to 0.9.
  run_for(him().nav_mesh_agent->speed * 0.5F - braking - 0.1F);
  EXPECT_LT(distance(him().position(), paused), 0.02F) << "he did not stand at the door";
  EXPECT_TRUE(run_until([&] { return distance(horizontal(him().position()), horizontal(beyond)) < 0.8F; }, 10))
      << "he did not go on through it";
}

TEST_F(PsychopathTest, HeTogglesAWardrobesDoorThatHeWalksIntoWhateverItsState) {
  const Ref<Puerta> wardrobe = find_tagged(tag::Locker)->get<Puerta>();
  // The order matters, since the second pass starts from the door that the first one left open.
  // Each pass first sets him 3 metres off, so that coming to 0.2 metres is a fresh approach.
  for (const bool was_open : {false, true}) {
    him().object().set_position(before(wardrobe->object(), 3));
    run_for(0.2F);
    ASSERT_EQ(wardrobe->esta_abierta, was_open);
    him().object().set_position(before(wardrobe->object(), 0.2F));
    run_for(0.2F);
    EXPECT_NE(wardrobe->esta_abierta, was_open);
  }
}

TEST_F(PsychopathTest, ALockedDoorStopsHim) {
  const Ref<Object> leaf = find_named("Workshop door");
  // A locked leaf carries no Puerta, so finding one means that the door can be opened and the test
  // has nothing to show.
  ASSERT_FALSE(leaf->get<Puerta>()) << "the workshop is not locked in this run";
  const Vec3 inside = before(*leaf, -3);
  const Vec3 outside = before(*leaf, 2.5F);
  walk(outside, inside);
  run_for(15);
  // The two points lie 5.5 metres apart on either side of the leaf. After 15 seconds he must be
  // both well short of his goal and nearer to the side that he started from.
  EXPECT_GT(distance(horizontal(him().position()), horizontal(inside)), 2);
  EXPECT_LT(distance(horizontal(him().position()), horizontal(outside)),
            distance(horizontal(him().position()), horizontal(inside)));
}

// The notices are the HUD's, and only shown on the blind night; the blind night's sight stays off whatever stands him
// up or starts the day again.
TEST_F(PsychopathTest, OnGhostHeIsBlindAndTheHudSaysSoOnOtherNightsHeSees) {
  for (const EstadoJuego::Dificultad level : {EstadoJuego::Dificultad::Ghost, EstadoJuego::Dificultad::Normal}) {
    const bool ghost = level == EstadoJuego::Dificultad::Ghost;
    SCOPED_TRACE(ghost ? "Ghost" : "Normal");
    // Difficulty and flag are set before the load, so the new scene starts with them. The flag is
    // cleared on each pass because a sighting left over from earlier would count as one on this
    // night.
    EstadoJuego::estadoJuego->dificultad = level;
    VistaPsicopata::everHitJugador = false;
    load_scene("EscenaJuego");
    run_for(7.5F);
    for (const std::string_view name : {"Blind night", "Practice night"}) {
      const Ref<Object> notice = find_named(name, Inactive::include);
      ASSERT_TRUE(notice);
      // The notice object exists on both nights; what differs is whether the widget on its first
      // child is shown.
      EXPECT_EQ(notice->child(0)->get<Widget>()->shown(), ghost) << name;
    }
    EXPECT_EQ(sees_the_player_before_him(), !ghost);
    // The rest concerns the blind night alone. It stands him up in two other ways, after a stun
    // and after the player's death, and tries his sight again after each.
    if (!ghost) continue;
    EXPECT_FALSE(find_named("Gap fill", Inactive::include)->active());

    him().ragdoll(true);
    ASSERT_TRUE(run_until([] { return !him().desmayado; }, him().tiempoDormir + 2));
    EXPECT_FALSE(sees_the_player_before_him()) << "after a stun";
    player().morir(true);
    // The player stops being dead before the return to life is over, so both have to be finished
    // before the two are set face to face again.
    ASSERT_TRUE(run_until([] { return !player().muerto && !player().resucitarInProgress(); }, 30));
    EXPECT_FALSE(sees_the_player_before_him()) << "after a death";
    run_for(30);
    for (const std::string_view name : {"Blind night", "Practice night"}) {
      EXPECT_FALSE(find_named(name, Inactive::include)->child(0)->active()) << name << " after its while";
    }
  }
}

TEST_F(PsychopathTest, OnlyTheLatestStunDecidesWhenHeGetsUp) {
  him().ragdoll(true);
  run_for(3);
  him().ragdoll(true);
  // With a tiempoDormir of 10, the first stun would end at 10 seconds and the second, begun at 3,
  // at 13. He is checked at 12, when only the first is due, and again at 14.5, when both are.
  run_for(him().tiempoDormir - 1);
  EXPECT_TRUE(him().desmayado) << "the first stun's wake-up did not run";
  run_for(2.5F);
  EXPECT_FALSE(him().desmayado);
}

TEST_F(PsychopathTest, DyingWhileHeLiesStunnedCancelsHisGettingUpAtAWaypoint) {
  him().ragdoll(true);
  run_for(1);
  find<Jugador>()->morir(true);
  // One second of the stun has passed, so this limit runs out a second before the stun would end
  // by itself. Getting up within it can only come from the death.
  ASSERT_TRUE(run_until([] { return !him().desmayado; }, him().tiempoDormir - 2)) << "the death did not stand him up";
  const Vec3 cellar = him().punto_sotano->position();
  EXPECT_LT(distance(horizontal(him().position()), horizontal(cellar)), 1);
  // Waits past the moment at which the stun would have ended, when a wake-up still pending would
  // move him away from the cellar.
  run_for(him().tiempoDormir);
  EXPECT_LT(distance(horizontal(him().position()), horizontal(cellar)), 1) << "the stun's own wake-up still ran";
}

TEST_F(PsychopathTest, TheFirstNoiseBringsHimUpstairsAndLaterOnesNearTheirSourceButNotOntoThePlayer) {
  const Vec3 player = find<Jugador>()->position();
  // Makes a noise at an offset from the player and returns where he now means to go, with the
  // height dropped.
  const auto noise_at = [&](Vec3 offset) {
    Object& source = Object::create("Noise").set_position(player + offset);
    him().nuevo_ruido(source);
    return horizontal(him().destino_actual);
  };
  // The source is 30 metres from the player, yet the goal has to be firstNoiseTarget: the place of
  // the first noise does not matter.
  EXPECT_LT(distance(noise_at({-30, 0, 0}), horizontal(him().firstNoiseTarget->position())), 0.2F);
  EXPECT_TRUE(him().EstadoPersecucion->enabled());

  him().DeletePoint();
  struct Case {
    Vec3 source;
    Vec3 heads_for;
  };
  // His goal lies 0.9 metres from the player on the side of the noise. A source 2 metres off is
  // drawn in to that distance, and one at 0.5 is pushed out to it.
  for (const auto& [source, heads_for] : {Case{{0, 0, -2}, {0, 0, -0.9F}}, Case{{0.5F, 0, 0}, {0.9F, 0, 0}}}) {
    EXPECT_LT(distance(noise_at(source), horizontal(player + heads_for)), 0.2F) << fmt::format("{}", source);
  }
}

TEST_F(PsychopathTest, AWardrobeHidesThePlayerUntilHeLooksThroughItsSlats) {
  Jugador& player = *find<Jugador>();
  player.object().set_position(find_named("Hiding zone Bedroom")->position() + axis::up * 0.2F);
  him().despertar();
  ASSERT_FALSE(run_until([&] { return player.muerto; }, 12)) << "he knew at once";
  const Ref<Object> eye = find_named("Gap fill", Inactive::include);
  bool peered = false;
  EXPECT_TRUE(run_until(
      [&] {
        // The eye may be active for a moment only, so it is sampled at each poll and remembered.
        // Looking at it after the death could miss it.
        peered = peered || (eye && eye->active());
        return player.muerto;
      },
      150))
      << "he never found the player";
  EXPECT_TRUE(peered) << "he found the player without looking through the slats";
}

// Blind, he is still brought to the wardrobe by a player who stays in it, but cannot find them there, and goes on.
TEST_F(PsychopathTest, OnGhostHeComesToTheWardrobeButNeitherFindsNorWaitsForThePlayerInIt) {
  EstadoJuego::estadoJuego->dificultad = EstadoJuego::Dificultad::Ghost;
  load_scene("EscenaJuego");
  run_for(1);
  player().object().set_position(find_named("Hiding zone Bedroom")->position() + axis::up * 0.2F);
  him().despertar();
  const Ref<Object> eye = find_named("Gap fill", Inactive::include);
  bool peered = false;
  const auto watching = [&](const std::function<bool()>& done) {
    // Wraps a condition so that each poll also samples the eye and a death ends the wait early.
    // The condition is copied because the parameter refers to a temporary that is gone by the time
    // the returned function runs. A wait can thus succeed through a death, which the check on
    // muerto after the waits rules out.
    return [&, done] {
      peered = peered || eye->active();
      return done() || player().muerto;
    };
  };
  ASSERT_TRUE(run_until(watching([] { return him().EstadoPatrulla->isAtCustomTarget; }), 120)) << "he never came";
  const Vec3 wardrobe = him().position();
  EXPECT_TRUE(run_until(watching([&] { return distance(him().position(), wardrobe) > 2; }), 20)) << "he stays there";
  EXPECT_FALSE(player().muerto);
  EXPECT_FALSE(peered);
}

TEST_F(PsychopathTest, TheTrapHoldsHimAWhileAndThenHeGoesOnToWhereHeWasGoing) {
  const Vec3 trap = find<TrapScript>()->position();
  const Vec3 beyond = trap + Vec3{4, 0, 0};
  him().despertar();
  // He starts 2.5 metres before the trap and is sent 4 metres past it on the same line, so the
  // straight way leads over it.
  him().nav_mesh_agent->warp(trap - Vec3{2.5F, 0, 0});
  him().activar_estado(him().EstadoPatrulla);
  him().EstadoPatrulla->SetCustomTarget(beyond);
  const Animator& animator = *him().get<Animator>();
  ASSERT_TRUE(run_until([&] { return animator.state() == "Trapped"; }, 6)) << "he walked past the trap";
  const Vec3 held = him().position();
  run_for(5);
  EXPECT_LT(distance(him().position(), held), 0.05F);
  EXPECT_TRUE(run_until([&] { return distance(horizontal(him().position()), horizontal(beyond)) < 0.8F; }, 12))
      << "he forgot where he was going";
}

TEST_F(PsychopathTest, HeTriesTheWorkshopDoorAsHePasses) {
  const Ref<TriggerEnemy> door = find<TriggerEnemy>();
  him().despertar();
  him().nav_mesh_agent->warp(door->position() + Vec3{3, 0, 0});
  run_for(0.1F);
  // Shows that the animation is not already running while he is 3 metres away, so its start below
  // is due to his coming to the door.
  EXPECT_NE(door->animator->state(), "Locked_Door");
  him().nav_mesh_agent->warp(door->position());
  EXPECT_TRUE(run_until([&] { return door->animator->state() == "Locked_Door"; }, 1));
}

TEST_F(PsychopathTest, APlayerWhoLeavesABlindSpotUnseenShakesOffHisChase) {
  Jugador& player = *find<Jugador>();
  const Ref<PuntoCiego> spot = find<PuntoCiego>();
  const Vec3 inside = spot->position() + axis::up;
  // The player stands in the spot for a moment before the chase begins, so that leaving it
  // afterwards is a real exit. The step of 2.5 metres out of it must turn the chase into the alert
  // state.
  player.object().set_position(inside);
  run_for(0.1F);
  him().despertar();
  find<VistaPsicopata>()->perseguir();
  ASSERT_TRUE(him().persiguiendo);
  player.object().set_position(inside + Vec3{0, 0, 2.5F});
  run_for(0.1F);
  EXPECT_TRUE(him().EstadoAlerta->enabled());
}

}  // namespace
}  // namespace encerrado::scenes
