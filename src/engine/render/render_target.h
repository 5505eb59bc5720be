#pragma once

#include <functional>
#include <memory>

#include "engine/render/texture.h"

namespace encerrado {

class Material;
struct Mesh;

struct TargetFormat {
  bool depth = false;
  /// Above 1, a camera that draws into it smooths its edges.
  int samples = 1;

  bool operator==(const TargetFormat&) const = default;
};

/// A texture that can be drawn into. Making one costs nothing until it is, so a headless run may hold them.
class RenderTarget : public Texture {
public:
  explicit RenderTarget(PixelSize size, TargetFormat format = {});

  /// One from the pool, to which it returns when the last pointer to it is dropped.
  static std::shared_ptr<RenderTarget> temporary(PixelSize size, TargetFormat format = {});

  const TargetFormat& format() const { return format_; }
  void clear(Color color);
  Bitmap read() const override;
  void bind(int unit) const override;

  // For the renderer.
  /// The window's own picture, which can be drawn into and read but not drawn with.
  static std::shared_ptr<RenderTarget> of_window(PixelSize size);
  /// What is drawn from now on goes here.
  void activate() const;
  void bind_depth(int unit) const;
  /// Clears it and lets `draw` fill it, multisampled if its format says so.
  void draw_afresh(Color background, const std::function<void()>& draw);

private:
  struct Multisampled {
    detail::GpuObject framebuffer;
    detail::GpuObject color;
    detail::GpuObject depth;
  };

  void allocate() const;
  void attach_depth() const;
  void draw_multisampled(const std::function<void()>& draw) const;

  TargetFormat format_;
  bool window_ = false;
  mutable detail::GpuObject framebuffer_;
  mutable detail::GpuObject depth_;
  mutable Multisampled multisampled_;
};

/// How a pass reads its source.
enum class Reading {
  /// Between texels too, blending them: for a pass that moves or blurs the picture.
  smooth,
  /// Only at the centres of texels. Where the source has the destination's size, it is then read texel for texel,
  /// which costs less and gives the same picture.
  at_texel_centres,
};

/// Stretches `source` over `destination`.
void blit(const Texture& source, RenderTarget& destination);
/// The same through a pass of the material's shader, which reads the source as "_MainTex".
void blit(const Texture& source, RenderTarget& destination, const Material& material, int pass = 0,
          Reading reading = Reading::smooth);
/// Draws a mesh with no camera: `projection` takes its positions straight to the target's -1..1.
void draw_mesh(const Mesh& mesh, const Mat4& projection, const Material& material, RenderTarget& destination);

}  // namespace encerrado
