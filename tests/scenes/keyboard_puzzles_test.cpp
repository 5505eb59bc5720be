/*
 * Solves the piano and the combination padlock by pressing points on the screen, by mouse and by
 * finger, and checks what each one opens. A world position is turned into a screen point through
 * the camera in use, so a close-up must have been reached before its keys or wheels are aimed at.
 * The pages unlock the piano, the piano gives the attic key and the key opens the attic. The
 * digits in the world open the pantry. Waits between presses let cooldowns, camera moves and
 * turning wheels finish.
 */
#include "engine/input/input_devices.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/flow/jugador.h"
#include "game/house/combination_padlock.h"
#include "game/house/doors.h"
#include "game/house/padlocks.h"
#include "game/house/piano.h"
#include "game/house/pickups.h"
#include "game/player/cartera.h"
#include "game/player/fp_controller.h"
#include "support/in_the_house.h"
#include "support/pointing.h"

namespace encerrado {
namespace {

class KeyboardPuzzles : public InTheHouse<> {
public:
  // Uses whichever camera is showing at the moment of the call, so a point worked out before a
  // view changes is no longer right after it.
  static Vec2 on_screen(Vec3 point) { return Vec2{Camera::on_screen()->to_screen(point)}; }

  // The press and the release need a frame each, or the button would go down and up unseen within
  // one frame.
  void click_at(Vec2 point) {
    auto& devices = the<InputDevices>();
    devices.post(input_event::MouseMove{point, {0, 0}});
    devices.post(input_event::MouseButton{true});
    run_frames(1);
    devices.post(input_event::MouseButton{false});
    run_frames(1);
  }

  /// By finger or by mouse, in turns.
  void press(Vec2 point, bool finger) {
    if (finger) {
      tap_at(*this, point);
    } else {
      click_at(point);
    }
  }

  void play(PianoMechanic& piano, const std::vector<std::string>& tune, bool finger) {
    for (const std::string& note : tune) {
      const Object& key = *piano.object().descendant("Key " + note);
      // Aims at the middle of the key's collider, turned with the key, because the object's own
      // origin may lie at its edge or outside it.
      press(on_screen(key.position() + key.rotation() * key.get<BoxCollider>()->centre()), finger);
      // Long enough to outlast the cooldown between key presses, without which the next note would
      // be dropped.
      run_for(0.25F);
    }
  }

  static PianoMechanic& piano() { return *find<PianoMechanic>(); }
  static combination::Padlock& padlock() { return *find<combination::Padlock>(); }
};

TEST_F(KeyboardPuzzles, ThePagesInEitherOrderUnlockThePiano) {
  PageOctavesSurface& stand = *find<PageOctavesSurface>();
  ASSERT_TRUE(stand.realOctave1 && stand.realOctave2);
  EXPECT_FALSE(piano().areAllOctavesCollected);
  // The second page is taken first, to show that the stand accepts the pages in either order.
  const Ref<PagesOctaves> second = stand.realOctave2->get<PagesOctaves>();
  second->accion_general();
  run_frames(2);
  EXPECT_EQ(stand.accion, Elemento::Accion::Agarrar);
  stand.accion_general();
  run_frames(2);
  EXPECT_TRUE(stand.octave2Placed);
  EXPECT_TRUE(stand.fakeOctave2->active());
  EXPECT_FALSE(stand.realOctave2) << "the page in the world is gone";
  // One page of the two must not be enough.
  EXPECT_FALSE(piano().areAllOctavesCollected);

  stand.realOctave1->get<PagesOctaves>()->accion_general();
  run_frames(2);
  stand.accion_general();
  run_frames(2);
  EXPECT_TRUE(stand.accionRealizada);
  EXPECT_TRUE(piano().areAllOctavesCollected);
  EXPECT_FALSE(stand.box->active());
}

TEST_F(KeyboardPuzzles, AWrongTuneSendsTheViewBackAndTheRightOneGivesTheAtticKey) {
  PianoMechanic& keys = piano();
  // The key is inactive until the tune is played, so the search has to include inactive objects.
  const Ref<CherdakKey> reward = find<CherdakKey>(Inactive::include);
  ASSERT_TRUE(reward);
  keys.accion_general();
  run_for(0.5F);
  EXPECT_FALSE(keys.isInteracting) << "locked until the pages are up";

  // Sets the flag directly instead of collecting the pages, which has its own test.
  keys.areAllOctavesCollected = true;
  keys.accion_general();
  run_frames(2);
  EXPECT_FALSE(keys.isInteracting) << "used while the locked message still shows";
  // The piano refuses to be used while a message shows, so the wait comes before the next attempt.
  ASSERT_TRUE(run_until([&] { return !keys.uiManager->IsDisplayingText(); }, 6));
  keys.accion_general();
  run_frames(2);
  EXPECT_FALSE(find<Jugador>()->get<FP_Controller>()->enabled()) << "he walks away from the keys";
  // Pressed only two frames after use, while the camera is still on its way.
  play(keys, {"G5"}, true);
  EXPECT_TRUE(keys.playerSequence.empty()) << "a key counted before the view arrived";
  run_for(1);
  ASSERT_TRUE(keys.isCameraAtTarget);
  // Two presses within the cooldown count once.
  const Object& g = *keys.object().descendant("Key G5");
  const Vec2 at = on_screen(g.position() + g.rotation() * g.get<BoxCollider>()->centre());
  // The second tap comes within the cooldown of the first, so the sequence grows by one and not by
  // two.
  tap_at(*this, at);
  tap_at(*this, at);
  EXPECT_EQ(keys.playerSequence.size(), 1U);
  run_for(0.25F);
  // Follows the G5 already counted, so the wrong tune is G5, A5, A#5, D6, A5.
  play(keys, {"A5", "A#5", "D6", "A5"}, false);
  EXPECT_FALSE(keys.feedbackText->text.empty());
  run_for(4.5F);
  EXPECT_FALSE(keys.isInteracting) << "the view came back by itself";
  EXPECT_TRUE(keys.playerSequence.empty());
  EXPECT_FALSE(reward->object().active());

  // The message about the wrong tune must be gone before the piano can be used again.
  run_until([&] { return !keys.uiManager->IsDisplayingText(); }, 6);
  keys.accion_general();
  run_for(1.2F);
  // The tune is read from the piano itself, so it can be changed there without touching this test.
  play(keys, keys.correctSequence, true);
  ASSERT_TRUE(run_until([&] { return reward->object().active(); }, 6)) << "the drawer did not give the key";
  // The piano does not let go by itself here: the player leaves by the button, and the camera then
  // needs time to travel back.
  tap_on(*this, *keys.canvasToEnable->descendant("Step back"));
  run_for(2.2F);
  EXPECT_FALSE(keys.isInteracting);
  EXPECT_TRUE(find<Jugador>()->get<FP_Controller>()->enabled());

  // The key has to be in the hands before the attic's lock is used.
  reward->accion_general();
  run_frames(2);
  EXPECT_TRUE(holding<CherdakKey>());
  TrabaCherdak& attic = *find<TrabaCherdak>();
  attic.accion_general();
  run_for(1);
  EXPECT_TRUE(attic.abierto) << "the piano's key opens the attic";
}

TEST_F(KeyboardPuzzles, TheDigitsOnTheWallsDialledOnTheWheelsOpenThePantry) {
  combination::Padlock& lock = padlock();
  std::vector<int> code;
  // The digits are read from the texts in the world, in the same order as the wheels, so code[i]
  // belongs to wheels[i].
  for (const Ref<WorldText>& digit : lock.combinationTexts) code.push_back(std::stoi(digit->text));
  ASSERT_EQ(code.size(), 3U);
  const Ref<PuertaControl> door = lock.firstDoor->get<PuertaControl>();
  EXPECT_FALSE(door->enabled());

  lock.accion_general();
  run_frames(1);
  EXPECT_TRUE(lock.lockCamera->active());
  EXPECT_FALSE(lock.mainCamera->active());
  EXPECT_FALSE(find<Jugador>()->get<FP_Controller>()->enabled()) << "he walks away from the padlock";

  combination::LockWheel& first = *lock.wheels[0];
  const Vec2 centre = on_screen(first.object().position());
  // Right of the middle counts down, 0 to 9; a second press while it turns does nothing.
  tap_at(*this, centre + Vec2{12, 0});
  // Comes while the wheel is still turning. If it counted, the value below would be 8 and not 9.
  tap_at(*this, centre + Vec2{12, 0});
  run_for(1);
  EXPECT_EQ(first.CurrentValue(), 9);
  click_at(centre - Vec2{12, 0});
  run_for(1);
  EXPECT_EQ(first.CurrentValue(), 0) << "left of the middle counts up, 9 to 0";

  // Flipped before each press, so the first press is by mouse, the second by finger and so on
  // across all the wheels.
  bool finger = true;
  for (std::size_t i = 0; i < lock.wheels.size(); ++i) {
    combination::LockWheel& wheel = *lock.wheels[i];
    // Left of the middle adds one each time: from 0, a digit of 3 takes three presses and a digit
    // of 0 takes none.
    while (wheel.CurrentValue() != code[i]) {
      press(on_screen(wheel.object().position()) - Vec2{12, 0}, finger = !finger);
      run_for(0.8F);
    }
    // The digit under the pointer, the highest on the wheel's face, is the one that it counts.
    const auto painted = [&](int digit) {
      // Height in the world, which changes as the wheel turns its digits round.
      return wheel.object().descendant(fmt::format("Digit {}", digit))->position().y;
    };
    for (int other = 0; other < 10; ++other) {
      if (other != code[i]) EXPECT_GT(painted(code[i]), painted(other)) << "wheel " << i;
    }
  }
  // The door's state changes as soon as the last digit is right, while its own control and the
  // main view return only later.
  EXPECT_EQ(door->estado, PuertaControl::Estado::Abierta);
  run_for(1.2F);
  EXPECT_TRUE(door->enabled());
  EXPECT_TRUE(lock.mainCamera->active());
  EXPECT_FALSE(lock.canvasToEnable->active());
  run_for(3.5F);
  EXPECT_FALSE(lock.object().active()) << "the padlock is gone";
}

TEST_F(KeyboardPuzzles, TheCloseUpsGoBackByMouseAndByFinger) {
  combination::Padlock& lock = padlock();
  // The padlock is taken up afresh in each pass, so leaving it by finger must also leave it ready
  // to be used again.
  for (const bool finger : {true, false}) {
    lock.accion_general();
    run_frames(1);
    const Object& back = *lock.canvasToEnable->descendant("Step back");
    if (finger) {
      tap_on(*this, back);
    } else {
      click_at(middle_of(back));
    }
    run_frames(1);
    EXPECT_FALSE(lock.lockCamera->active()) << finger;
    EXPECT_TRUE(lock.mainCamera->active()) << finger;
  }
  PianoMechanic& keys = piano();
  keys.areAllOctavesCollected = true;
  keys.accion_general();
  run_for(1.2F);
  click_at(middle_of(*keys.canvasToEnable->descendant("Step back")));
  // The piano's camera travels back, so leaving takes time here, unlike the padlock, which is left
  // within frames.
  run_for(2.2F);
  EXPECT_FALSE(keys.isInteracting);
  EXPECT_FALSE(keys.pianoCamera->active());
}

}  // namespace
}  // namespace encerrado
