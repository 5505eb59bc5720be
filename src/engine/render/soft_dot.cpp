/*
 * Computes the dot's alpha from each texel's distance to the centre, once, on the first call;
 * later calls share that texture.
 */
#include "engine/render/soft_dot.h"

namespace encerrado {

const std::shared_ptr<Texture>& soft_dot() {
  static const auto texture = [] {
    constexpr int side = 64;
    Bitmap dot{side, side};
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        // Maps 0 to 63 onto -1 to 1, so the radius is 1 at the middle of each side and about 1.41
        // in the corners.
        const float radius = length(Vec2{x, y} * 2.0F / (side - 1.0F) - 1.0F);
        dot.set(x, y, colors::white.with_alpha(smooth(1 - radius)));
      }
    }
    return std::make_shared<Texture>(std::move(dot), Sampling::flat());
  }();
  return texture;
}

}  // namespace encerrado
