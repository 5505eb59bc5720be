/*
 * Plays the shipped house by keyboard and by touch, and measures how the body really moves: pace
 * along the ground, height of a jump, turn of the view. Legs loads the house and waits for the
 * player to wake, and TouchLegs does the same in touch mode. A test places the body, holds keys or
 * fingers down, measures, and lets go again. Keys and fingers stay down until released, so each
 * case has to undo its own input before the next.
 */
#include "engine/input/input_devices.h"
#include "engine/physics/body.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "game/flow/jugador.h"
#include "game/house/consumers.h"
#include "game/house/pickups.h"
#include "game/house/vent_hatch.h"
#include "game/layers.h"
#include "game/player/cartera.h"
#include "game/player/fp_controller.h"
#include "game/player/touch_controls.h"
#include "game/player/weapons/escopeta.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/tags.h"
#include "scenes/scenes.h"
#include "support/pointing.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using Action = input_event::Finger::Action;

// A yaw in degrees that faces along +x, so running east raises x and leaves z alone.
constexpr float east = 90;
/// On the landing, with room to run east.
constexpr Vec3 landing{-3.5F, 5.12F, -9};

/// The shipped house once the player has woken in it, played with the keyboard. The psychopath is blind.
class Legs : public WorldTest {
protected:
  explicit Legs(bool touch = false) {
    // Set before the load, so that the scene starts up in the right mode.
    the<InputDevices>().touch_mode = touch;
    stage::set_scenes(scenes::shipped());
    stage::load("EscenaJuego");
    // The first find guards the second: live() is not asked until there is a controller.
    EXPECT_TRUE(run_until([] { return find<FP_Controller>() && find<FP_Controller>()->live(); }, 12)) << "to wake";
    find<VistaPsicopata>()->object().set_active(false);
  }

  static FP_Controller& legs() { return *find<FP_Controller>(); }
  static Object& body() { return legs().object(); }

  void stand_at(Vec3 centre, float yaw) {
    body().set_position(centre).set_euler({0, yaw, 0});
    // Lets the body settle on the floor before anything is measured.
    run_for(0.3F);
  }

  /// Metres a second along the ground, once the body is under way.
  float pace() {
    // The first 0.2 seconds of gathering speed are left out. The way covered in the next 0.5 is
    // divided by 0.5, so 3 metres give a pace of 6. Height is ignored.
    run_for(0.2F);
    const Vec3 from = body().position();
    run_for(0.5F);
    return length(horizontal(body().position() - from)) / 0.5F;
  }

  /// How far the body rises above where it stood within a second, the jump held for a few frames.
  float rise(const std::function<void(bool)>& hold_jump) {
    const float ground = body().position().y;
    float top = ground;
    hold_jump(true);
    for (int frame = 0; frame < 60; ++frame) {
      // The jump is let go after five frames, while the watch for the highest point goes on. As
      // `top` starts at the ground, the result is never below 0.
      if (frame == 5) hold_jump(false);
      run_frames(1);
      top = std::max(top, body().position().y);
    }
    return top - ground;
  }

  /// A loaded shotgun in the hands.
  static Escopeta& arm() {
    Object& gun = Object::create("Shotgun").set_layer(layer::Elemento).set_tag(tag::Object);
    gun.set_position(body().position());
    gun.add<BoxCollider>(Vec3{0.1F, 0.1F, 0.6F});
    gun.add<Body>(Motion::dynamic, 0.4F);
    Escopeta& shotgun = gun.add<Escopeta>();
    // The gun is first taken in hand and then given its cartridge. Callers run a frame before they
    // rely on its being loaded.
    shotgun.accion_general();
    shotgun.asignar_cartucho();
    return shotgun;
  }
};

/// The same, played on the touch kit.
class TouchLegs : public Legs {
protected:
  TouchLegs() : Legs(true) {}

  // Two separate ids, so that the stick and a button can be held at the same time.
  enum Finger { stick_finger = 1, button_finger = 2 };

  static FP_Input::Inputs& kit() { return find<FP_Input>()->mobileInputs; }

  /// Forward by `push` of the stick's reach, or off the stick for 0.
  static void push_stick(float push) {
    const FP_Joystick& stick = *kit().moveJoystick;
    const Widget::Placement place = stick.get<Widget>()->placement();
    const Vec2 centre = place.rect.centre();
    if (push == 0) return set_finger(stick_finger, Action::up, place.to_screen(centre));
    // The finger goes down in the centre and only then moves, so that the stick sees a drag. With
    // a dragRadius of 80, a push of 0.5 moves it 40 up. The offset is added in the widget's own
    // units, before the change to screen points.
    set_finger(stick_finger, Action::down, place.to_screen(centre));
    set_finger(stick_finger, Action::move, place.to_screen(centre + Vec2{0, push * stick.dragRadius}));
  }

  static void hold_button(const FP_Button& button, bool down) {
    set_finger(button_finger, down ? Action::down : Action::up, middle_of(button.object()));
  }
};

TEST_F(Legs, LeftShiftRunsAndSpaceLeavesTheGround) {
  struct Case {
    std::string_view what;
    std::vector<Key> keys;
    float pace;
  };
  const Case cases[] = {
      {"W walks", {Key::W}, legs().walkSpeed},
      {"W with left Shift runs", {Key::W, Key::left_shift}, 6},
      {"left Shift alone goes nowhere", {Key::left_shift}, 0},
  };
  for (const Case& go : cases) {
    SCOPED_TRACE(go.what);
    stand_at(landing, east);
    for (const Key key : go.keys) set_key(key, true);
    EXPECT_NEAR(pace(), go.pace, 0.1F);
    // Keys left down would carry over into the next case and spoil its pace.
    for (const Key key : go.keys) set_key(key, false);
  }

  stand_at(landing, east);
  const float ground = body().position().y;
  EXPECT_GT(rise([](bool down) { set_key(Key::space, down); }), 0.6F);
  EXPECT_TRUE(legs().IsGrounded()) << "down again";
  EXPECT_NEAR(body().position().y, ground, 0.05F);
}

TEST_F(Legs, WithTheLoadedShotgunInHandSpaceBothShootsAndJumps) {
  stand_at(landing, east);
  const Escopeta& shotgun = arm();
  run_frames(1);
  ASSERT_TRUE(shotgun.cargada);
  EXPECT_GT(rise([](bool down) { set_key(Key::space, down); }), 0.6F);
  EXPECT_FALSE(shotgun.cargada) << "fired";
}

TEST_F(Legs, AJumpDoesNotCarryThePlayerOverTheCatwalksGapUntilTheBoardIsLaidAcrossIt) {
  // The run starts at x -5.2. Without the board it must end short of -4.4, with it beyond -1.
  const Vec3 west_of_the_gap{-5.2F, 8.39F, -13.5F};
  const auto run_and_jump = [&] {
    stand_at(west_of_the_gap, east);
    set_key(Key::W, true);
    set_key(Key::left_shift, true);
    run_for(0.05F);
    // Called only to hold the jump and let it go; the height it returns is not needed. W and Shift
    // stay down throughout, so the body keeps pushing ahead in the air and after landing.
    rise([](bool down) { set_key(Key::space, down); });
    run_for(1);
    set_key(Key::W, false);
    set_key(Key::left_shift, false);
    run_for(0.3F);
  };
  run_and_jump();
  EXPECT_LT(body().position().x, -4.4F);
  EXPECT_FALSE(find<Jugador>()->muerto);

  find<Board>()->accion_general();
  find<BoardPlace>()->accion_general();
  ASSERT_TRUE(find<BoardPlace>()->isPlaced());
  run_and_jump();
  EXPECT_GT(body().position().x, -1) << "over the board";
}

TEST_F(TouchLegs, TheRunButtonRunsAheadWithOrWithoutTheStickAndTheJumpButtonJumps) {
  // Stops the test here if the kit lacks a button, since both are dereferenced below.
  ASSERT_TRUE(kit().runButton && kit().jumpButton);
  struct Case {
    std::string_view what;
    float stick;
    bool run;
    float pace;
  };
  const Case cases[] = {
      {"the stick walks", 1, false, legs().walkSpeed},
      {"the run button with the stick at rest runs ahead", 0, true, 6},
      {"the run button with the stick pushed runs no faster", 1, true, 6},
  };
  for (const Case& go : cases) {
    SCOPED_TRACE(go.what);
    stand_at(landing, east);
    // East lies along x, so any change in z is drift to the side.
    const float north_south = body().position().z;
    push_stick(go.stick);
    if (go.run) hold_button(*kit().runButton, true);
    EXPECT_NEAR(pace(), go.pace, 0.1F);
    EXPECT_NEAR(body().position().z, north_south, 0.05F) << "straight ahead";
    push_stick(0);
    if (go.run) hold_button(*kit().runButton, false);
  }

  stand_at(landing, east);
  EXPECT_GT(rise([](bool down) { hold_button(*kit().jumpButton, down); }), 0.6F);
}

TEST_F(TouchLegs, AFingerOnTheFireButtonShootsAndTurnsTheViewAsItDrags) {
  stand_at(landing, east);
  const Escopeta& shotgun = arm();
  run_frames(1);
  ASSERT_EQ(kit().shotButton, find_named("Fire")->get<FP_Button>());
  const Vec2 fire = middle_of(*find_named("Fire"));
  set_finger(button_finger, Action::down, fire);
  run_frames(1);
  EXPECT_FALSE(shotgun.cargada);
  // Ten steps of 8 with a frame after each, so the finger is seen dragging as far as 80, where it
  // is then lifted.
  for (int step = 1; step <= 10; ++step) {
    set_finger(button_finger, Action::move, fire + Vec2{step * 8.0F, 0});
    run_frames(1);
  }
  set_finger(button_finger, Action::up, fire + Vec2{80, 0});
  run_for(0.3F);
  EXPECT_GT(std::abs(angle_difference(body().euler().y, east)), 2) << "the view turned";
}

TEST_F(TouchLegs, CrouchedInTheDuctTheDropButtonIsHiddenAndTheUseButtonShowsOnlyForWhatIsInReach) {
  const Ref<Object> drop = legs().botonDrop;
  const Ref<Object> use = legs().botonAction;
  ASSERT_TRUE(drop && use);
  EXPECT_TRUE(drop->active() && use->active()) << "standing";

  tap_key(*this, Key::C);
  run_for(0.5F);
  EXPECT_TRUE(drop->active() && use->active()) << "crouched, with room to stand";

  // The body is put into the duct already crouched, which is why C was tapped first. A second tap
  // must then fail to raise it, as there is no room.
  stand_at({9.2F, 4.8F, -8.5F}, east);
  aim_at(body().position() + Vec3{1, -0.5F, 0});
  run_frames(2);
  EXPECT_FALSE(drop->active());
  EXPECT_FALSE(use->active()) << "nothing to use in view";
  tap_key(*this, Key::C);
  EXPECT_TRUE(legs().IsCrouching()) << "no room to stand";

  stand_at({11.6F, 4.8F, -8.16F}, east);
  // The aim is now on a bolt, so the use button must come back while the drop button stays hidden.
  aim_at(find<VentBolt>()->position());
  run_frames(2);
  EXPECT_FALSE(drop->active());
  EXPECT_TRUE(use->active()) << "a bolt of the hatch in reach";
}

}  // namespace
}  // namespace encerrado
