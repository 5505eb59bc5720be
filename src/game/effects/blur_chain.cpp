/*
 * Blurs pictures by passing them from one pooled target to the next; blurred_copy shrinks the
 * source first and hands the copy to blurred.
 */
#include "game/effects/blur_chain.h"

#include "engine/render/render_target.h"

namespace encerrado {

std::shared_ptr<RenderTarget> blurred(std::shared_ptr<RenderTarget> picture, int iterations, const Material& material) {
  for (int i = 0; i < iterations; ++i) {
    // The old picture is held until the blit is done, so no pass reads the target it writes.
    auto next = RenderTarget::temporary(picture->size());
    blit(*picture, *next, material, blur_pass);
    picture = std::move(next);
  }
  return picture;
}

std::shared_ptr<RenderTarget> blurred_copy(const RenderTarget& source, PixelSize size, int iterations,
                                           const Material& material) {
  auto copy = RenderTarget::temporary(size);
  blit(source, *copy);
  return blurred(std::move(copy), iterations, material);
}

}  // namespace encerrado
