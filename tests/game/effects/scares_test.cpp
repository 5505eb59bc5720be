/*
 * Presses a collider until the camera jumps to a face, then checks that it returns to its place
 * under a parent that has moved, and that further presses do nothing.
 */
#include "game/effects/scares.h"

#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using Scares = WorldTest;

TEST_F(Scares, TheTwentyFifthTapBringsHisFaceUpOnceAndPutsTheCameraBackOnWhatCarriesIt) {
  Object& body = Object::create("Body");
  Camera& camera = body.add_child("Camera", {0, 1.7F, 0}).add<Camera>();
  auto& taps = make<DorvTapHandler>({10, 0, 0});
  taps.mainCamera = camera;
  taps.zoomTarget = Object::create("Face").set_position({10, 1.6F, 0.5F});
  run_frames(1);

  // Counting from 1 leaves the presses one short of requiredTaps, so the next one sets it off.
  for (int tap = 1; tap < taps.requiredTaps; ++tap) taps.on_collider_pressed();
  run_frames(1);
  EXPECT_EQ(camera.object().local_position(), (Vec3{0, 1.7F, 0}));
  taps.on_collider_pressed();
  EXPECT_EQ(camera.position(), (Vec3{10, 1.6F, 0.5F}));
  body.move_by({3, 0, 0});  // the player walks on meanwhile
  run_for(1.1F);
  // The local place is restored, not the old world position: 0 + 3 gives x = 3.
  EXPECT_EQ(camera.position(), (Vec3{3, 1.7F, 0}));
  EXPECT_TRUE(preferences::get_flag(DorvTapHandler::EasterEggSaveKey));

  for (int tap = 0; tap < 30; ++tap) taps.on_collider_pressed();
  EXPECT_EQ(camera.position(), (Vec3{3, 1.7F, 0})) << "it went off again";
}

}  // namespace
}  // namespace encerrado
