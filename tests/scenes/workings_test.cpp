/*
 * Tries the moving and triggered things of the shipped house: fans, a scarecrow, dolls, a web, a
 * camera, a ball and the catch for a player who falls out. The tests find objects by name, put the
 * player in place by setting his position, let frames run and compare directions, positions,
 * visibility or existence. The fixture stops about a second into the scene, before the player can
 * move, so tests that need him in control first wait for FP_Controller to be live.
 */
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/flow/jugador.h"
#include "game/player/camara.h"
#include "game/player/fp_controller.h"
#include "game/scripted/scene_utilities.h"
#include "scenes/house/plan.h"
#include "support/in_the_house.h"

namespace encerrado::scenes {
namespace {

class Workings : public InTheHouse<> {
public:
  static Object& player() { return find<Jugador>()->object(); }
};

TEST_F(Workings, EachFansBladesTurnAboutTheirAxleAndStayInTheirGrille) {
  for (const std::string_view room : {"ColdRoom", "VentFan", "VentChute"}) {
    const Ref<Object> blades = find_named(std::string{room} + " fan's blades");
    ASSERT_TRUE(blades) << room;
    // These are copies of the starting axes and position. A dot product below 0.99 means a turn of
    // more than about 8 degrees, while the axle may tilt by less than 3. Blades that made exact
    // whole turns in the half second would seem not to have moved.
    const Vec3 axle = blades->up();
    const Vec3 hub = blades->position();
    const Vec3 blade = blades->forward();
    run_for(0.5F);
    EXPECT_NEAR(dot(blades->up(), axle), 1, 1e-3F) << room << ": the axle stays put";
    EXPECT_LT(distance(blades->position(), hub), 1e-4F) << room;
    EXPECT_LT(dot(blades->forward(), blade), 0.99F) << room << ": the blades have turned";
  }
}

TEST_F(Workings, TheScarecrowsHeadTurnsTowardsThePlayerInTheYard) {
  const Ref<Object> head = find_named("Scarecrow's head");
  const Vec3 eye = find<Camara>()->position();
  // The cosine of the angle between the head's forward and the line to the camera, worked out
  // afresh at each call. 1 is a straight look, and 0.98 is about 11 degrees off.
  const auto facing = [&] { return dot(head->forward(), normalize(find<Camara>()->position() - head->position())); };
  player().set_position({0.5F, level::ground + 1.1F, -20});
  find<Jugador>()->movimiento_estado(false);
  run_for(0.1F);
  // Read after only 0.1 s, so that the later reading can show the head still turning towards him.
  const float at_first = facing();
  run_for(5);
  EXPECT_GT(facing(), 0.98F) << "it looks at the player";
  EXPECT_GT(facing(), at_first);
  EXPECT_GT(distance(eye, find<Camara>()->position()), 1) << "the player was moved";
}

TEST_F(Workings, InTheChalkCircleTheDollLeavesItsChairForTheDoorwayAndTheHangedDollsComeOneByOne) {
  const auto shown = [](std::string_view name) { return find_named(name)->get<MeshRenderer>()->enabled(); };
  const auto hanged = [] {
    // The name is tested first, so a child of another name is never asked for a MeshRenderer it
    // might lack.
    return std::ranges::count_if(find_named("Chalk circle")->children(), [](const Object* doll) {
      return doll->name() == "Hanged doll" && doll->get<MeshRenderer>()->enabled();
    });
  };
  EXPECT_TRUE(shown("Doll on the chair"));
  EXPECT_FALSE(shown("Doll in the doorway"));
  EXPECT_EQ(hanged(), 0);
  player().set_position(find_named("Into the chalk circle")->position() + Vec3{0, 1.1F, 0});
  // Short enough that just one of the hanged dolls has appeared. Two seconds later all four must
  // be showing.
  run_for(0.2F);
  EXPECT_FALSE(shown("Doll on the chair"));
  EXPECT_TRUE(shown("Doll in the doorway"));
  EXPECT_EQ(hanged(), 1) << "one at a time";
  run_for(2);
  EXPECT_EQ(hanged(), 4);
}

TEST_F(Workings, TheWebAcrossTheCatwalkIsTornDownByTheFirstToWalkThroughIt) {
  // A Ref turns false once its object is destroyed, which is how the tearing is seen below. The
  // trigger is a separate object and outlives the web, so its isPlayed can still be read.
  const Ref<Object> web = find_named("Web across the catwalk");
  ASSERT_TRUE(web);
  const Ref<Object> through = find_named("Through the web");
  run_for(1);
  EXPECT_TRUE(web) << "only the player tears it";
  player().set_position(through->position() + Vec3{0, 1.1F, 0});
  run_for(0.2F);
  EXPECT_FALSE(web);
  EXPECT_TRUE(through->get<TriggerEvent>()->isPlayed) << "with its rip";
}

TEST_F(Workings, TheSurveillanceCamerasHeadFollowsThePlayerAlongTheCorridor) {
  const Ref<Object> head = find_named("Surveillance camera")->descendant("Head");
  const auto aimed = [&] { return dot(head->forward(), normalize(find<Camara>()->position() - head->position())); };
  find<Jugador>()->movimiento_estado(false);
  // One place on either side of x = 0 makes the head swing round between the two. It has 12 frames
  // to come within about 3 degrees of the camera.
  for (const float x : {-3.0F, 2.5F}) {
    player().set_position({x, level::ground + 1.1F, -9});
    run_for(0.2F);
    EXPECT_GT(aimed(), 0.999F) << x;
  }
}

TEST_F(Workings, TheBallRollsAcrossTheBedroomAsThePlayerComesRoundAndComesToRest) {
  const Ref<Object> ball = find_named("Ball");
  const float set_off_from = ball->position().z;
  // With the fixture's second this reaches about 2.5 s into the scene, when the ball must still
  // lie where it was. The next wait reaches about 5 s, by when it must have rolled more than one
  // unit towards negative z.
  run_for(1.5F);
  EXPECT_NEAR(ball->position().z, set_off_from, 0.05F) << "not before his eyes open";
  run_for(2.5F);
  EXPECT_LT(ball->position().z, set_off_from - 1) << "it rolled south, towards the bathroom's door";
  run_for(10);
  EXPECT_LT(length(ball->get<Body>()->velocity()), 0.05F) << "at rest";
  EXPECT_NEAR(ball->position().y, level::upper + 0.085F, 0.03F) << "on the floor";
  EXPECT_GT(ball->position().z, -3.5F) << "still in the bedroom";
  // The player walks through it, and does not stand on it.
  const Vec3 rests = ball->position();
  ASSERT_TRUE(run_until([] { return find<FP_Controller>()->live(); }, 12));
  // He is dropped right onto the resting ball. If it held him up he would end too high, and if it
  // were solid to him it would be pushed aside.
  player().set_position(rests + Vec3{0, 1.4F, 0});
  run_for(1);
  EXPECT_LT(player().position().y, level::upper + 1.1F) << "stood on the ball";
  EXPECT_LT(distance(ball->position(), rests), 0.05F) << "pushed";
}

TEST_F(Workings, WhoeverFallsOutOfTheHouseIsCaughtAndWakesWhereHeWoke) {
  const Vec3 woke = find_named("Where the fallen wake")->position();
  // The fall is tried only once he has control, so that the waking itself cannot be taken for the
  // rescue.
  ASSERT_TRUE(run_until([] { return find<FP_Controller>()->live(); }, 12)) << "to wake";
  player().set_position({3, level::cellar - 15, -8});
  EXPECT_TRUE(run_until([&] { return distance(player().position(), woke) < 0.5F; }, 5));
  // Another second shows that the floor holds him where he was put back and he does not fall
  // again.
  run_for(1);
  EXPECT_GT(player().position().y, level::upper) << "he stands on the bedroom's floor";
}

}  // namespace
}  // namespace encerrado::scenes
