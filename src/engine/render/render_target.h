#pragma once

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
class RenderTarget : public Texture, public std::enable_shared_from_this<RenderTarget> {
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
  /// Averages the samples, colour and depth, into a plain target of the same size.
  void resolve_into(const RenderTarget& plain) const;

private:
  void allocate() const;
  void attach(unsigned attachment, unsigned storage, detail::GpuObject& image) const;

  TargetFormat format_;
  bool window_ = false;
  mutable detail::GpuObject framebuffer_;
  mutable detail::GpuObject depth_;
};

/// Stretches `source` over `destination`.
void blit(const Texture& source, RenderTarget& destination);
/// The same through a pass of the material's shader, which reads the source as "_MainTex".
void blit(const Texture& source, RenderTarget& destination, const Material& material, int pass = 0);
/// Draws a mesh with no camera: `projection` takes its positions straight to the target's -1..1.
void draw_mesh(const Mesh& mesh, const Mat4& projection, const Material& material, RenderTarget& destination);

}  // namespace encerrado
