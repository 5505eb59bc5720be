/*
 * Drives the close-up view of each inspectable thing through posted input, as a player would, and
 * reads the result from the scene. Taking a thing up swaps the main camera for the inspecting one,
 * swaps the canvases and disables the player's controller, and putting it down must undo all of
 * that. In between, drags turn the thing, while the wheel or two fingers change its distance from
 * the camera. Input takes effect only when frames run, so the helpers post events and then step
 * the world.
 */
#include "engine/input/input_devices.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "game/flow/jugador.h"
#include "game/player/fp_controller.h"
#include "game/player/inspect_object.h"
#include "support/in_the_house.h"
#include "support/pointing.h"

namespace encerrado::scenes {
namespace {

class Inspections : public InTheHouse<> {
public:
  static InspectObject& named(std::string_view name) { return *find_named(name)->get<InspectObject>(); }

  // Smaller means nearer. This distance is what minScale and maxScale bound.
  static float reach(const InspectObject& thing) {
    return distance(thing.objectToInspect->position(), thing.inspectCamera->position());
  }

  // Press and movement arrive in one frame and the release in the next, so each call is a complete
  // drag and leaves no button held for the following step.
  void drag(Vec2 movement) {
    auto& devices = the<InputDevices>();
    devices.post(input_event::MouseButton{true});
    devices.post(input_event::MouseMove{{640, 360}, movement});
    run_frames(1);
    devices.post(input_event::MouseButton{false});
    run_frames(1);
  }

  void wheel(float notches) {
    the<InputDevices>().post(input_event::Wheel{notches});
    run_frames(1);
  }
};

TEST_F(Inspections, EachThingIsTakenUpTurnedAndBroughtNearerAndPutDownWithThePlayersControlBack) {
  const std::vector<std::string_view> things{"Letter", "Photograph", "Rag doll", "Key tag"};
  for (const std::string_view name : things) {
    SCOPED_TRACE(name);
    InspectObject& thing = named(name);
    EXPECT_EQ(thing.accion, Elemento::Accion::Agarrar);
    const Quat lying = thing.objectToInspect->rotation();
    // A drag before the thing is taken up must leave it exactly as it lay.
    drag({40, 0});
    EXPECT_EQ(thing.objectToInspect->rotation(), lying) << "turned while nobody looks at it";

    thing.accion_general();
    run_frames(1);
    EXPECT_TRUE(thing.inspectCamera->active());
    EXPECT_FALSE(thing.mainCamera->active());
    EXPECT_FALSE(thing.canvasToDisable->enabled());
    EXPECT_TRUE(thing.canvasToEnable->active());
    EXPECT_FALSE(thing.objectRenderer->enabled());
    EXPECT_FALSE(find<Jugador>()->get<FP_Controller>()->enabled()) << "he walks away from a close-up";

    drag({40, 0});
    // Compares where the front points before and after, so a mere rounding difference in the
    // rotation does not pass as a turn.
    EXPECT_GT(angle_between(thing.objectToInspect->forward(), lying * axis::forward), 5) << "the drag did not turn it";
    const float before = reach(thing);
    wheel(2);
    EXPECT_LT(reach(thing), before - 0.01F) << "the wheel did not bring it nearer";
    // Far more notches than the range needs, so the distance must stop at the limits: 400 ends at
    // minScale and -400 at maxScale.
    for (const float notches : {400.0F, -400.0F}) {
      wheel(notches);
      EXPECT_NEAR(reach(thing), notches > 0 ? thing.minScale : thing.maxScale, 0.001F);
    }

    // Each thing has to be put down before the loop takes up the next, which expects the main
    // camera to be back.
    tap_on(*this, *thing.canvasToEnable->descendant("Put it down"));
    run_frames(1);
    EXPECT_FALSE(thing.inspectCamera->active());
    EXPECT_TRUE(thing.mainCamera->active());
    EXPECT_TRUE(thing.canvasToDisable->enabled());
    EXPECT_FALSE(thing.canvasToEnable->active());
    EXPECT_TRUE(thing.objectRenderer->enabled());
    EXPECT_TRUE(find<Jugador>()->get<FP_Controller>()->enabled());
  }
}

TEST_F(Inspections, OneFingerTurnsTheThingAndTwoBringItNearerAsTheySpread) {
  InspectObject& doll = named("Rag doll");
  doll.accion_general();
  run_frames(1);
  const Quat held = doll.objectToInspect->rotation();
  set_finger(1, input_event::Finger::Action::down, {500, 300});
  run_frames(1);
  set_finger(1, input_event::Finger::Action::move, {560, 300});
  run_frames(1);
  EXPECT_NE(doll.objectToInspect->rotation(), held);

  const float before = reach(doll);
  const Quat turned = doll.objectToInspect->rotation();
  // The second finger lands and a frame runs before either moves, so the pinch starts from a known
  // gap of 700 - 560 = 140.
  set_finger(2, input_event::Finger::Action::down, {700, 300});
  run_frames(1);
  set_finger(1, input_event::Finger::Action::move, {540, 300});
  // The gap is now 720 - 540 = 180, wider than 140, so the doll must come nearer. Both fingers
  // moved, yet the rotation has to stay.
  set_finger(2, input_event::Finger::Action::move, {720, 300});
  run_frames(1);
  EXPECT_LT(reach(doll), before) << "spread fingers did not bring it nearer";
  EXPECT_EQ(doll.objectToInspect->rotation(), turned) << "two fingers turned it";
  // Both fingers are lifted so that no touch is left held when the test ends.
  for (const int finger : {1, 2}) set_finger(finger, input_event::Finger::Action::up, {600, 300});
  run_frames(1);
}

}  // namespace
}  // namespace encerrado::scenes
