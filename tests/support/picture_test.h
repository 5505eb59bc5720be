#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace encerrado {

/// A world with a small hidden window, and a camera at the origin that looks forward.
class PictureTest : public WorldTest {
public:
  static constexpr PixelSize picture_size{160, 90};

  PictureTest();

  Bitmap picture();
  /// The colour at which a point of the world is shown.
  Color seen_at(Vec3 point);
  /// An unlit square that faces the camera.
  static MeshRenderer& card(Vec3 position, Color color, float size = 1);

  Ref<Camera> camera;
};

testing::Matcher<Color> LooksLike(Color expected, float tolerance = 0.02F);
/// The mean difference of a channel, in 0..1.
float difference(const Bitmap& a, const Bitmap& b);

void PrintTo(const Color& color, std::ostream* stream);

}  // namespace encerrado
