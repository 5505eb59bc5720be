#pragma once

#include <array>

#include "engine/core/math.h"

namespace encerrado {
class RenderTarget;
class Texture;
}  // namespace encerrado

namespace encerrado::detail {

/// The light that falls on a surface facing +x, -x, +y, -y, +z and -z.
using LightCube = std::array<Vec3, 6>;

/// The lights that are worked out every frame, as lit.glsl reads them.
struct Lamps {
  static constexpr int capacity = 4;

  int count = 0;
  std::array<Vec4, capacity> places;  ///< position; one over the range squared, or 0 for a directional light
  std::array<Vec4, capacity> colors;  ///< colour; how sharply the cone ends
  std::array<Vec4, capacity> cones;   ///< direction; the cosine at which the cone ends
};

/// What holds for all that one camera draws.
struct ViewInputs {
  Vec3 fog_color{0};
  /// The fog at a depth is depth * x + y, cut to 0..1.
  Vec2 fog_ramp{0};
  Vec3 ambient{0};
  Lamps lamps;
  /// Near plane and far plane.
  Vec2 depth_range{0.1F, 100};
  /// Whose depth the image steps may read.
  const RenderTarget* depth = nullptr;
};

/// What the engine gives a shader for one draw, beside the material's properties.
struct DrawInputs {
  int pass = 0;
  /// No depth test and no back: a picture, not a thing.
  bool flat = false;
  bool lamplit = false;
  Mat4 to_clip{1};
  Mat4 to_world{1};
  const Texture* source = nullptr;
  /// Whether the source is read texel for texel: at the target's own size, and only at its texels' centres.
  bool exact_source = false;
  const Texture* lightmap = nullptr;
  Vec4 lightmap_scale_offset{1, 1, 0, 0};
  LightCube light{};
};

}  // namespace encerrado::detail
