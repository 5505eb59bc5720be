#pragma once

#include <memory>

namespace encerrado {

class Material;
class RenderTarget;
struct PixelSize;

/// The pass of the post-process shader that blurs a picture once.
inline constexpr int blur_pass = 2;

/// `picture` blurred `iterations` times by `material`'s blur pass, each time into a fresh pooled target.
std::shared_ptr<RenderTarget> blurred(std::shared_ptr<RenderTarget> picture, int iterations, const Material& material);
/// `source` copied down to `size`, then blurred: the smaller the copy, the wider the blur, and the cheaper.
std::shared_ptr<RenderTarget> blurred_copy(const RenderTarget& source, PixelSize size, int iterations,
                                           const Material& material);

}  // namespace encerrado
