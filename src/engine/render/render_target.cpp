/*
 * Gives a texture a framebuffer when it is first drawn into, bound or read, and fills it either
 * directly or through multisampled buffers that are then resolved into it. `activate` is the
 * common way in: it allocates if need be, binds and sets the viewport, after which the device's
 * draws land in the target. The blits and `draw_mesh` build on it and clear nothing. They leave
 * their target bound, so whoever draws next must activate its own.
 */
#include "engine/render/render_target.h"

#include "engine/render/device.h"
#include "engine/render/mesh_cache.h"

namespace encerrado {

using detail::Device;
using detail::GpuObject;

// GL refuses storage without width or height, so a size of 0 by 0 becomes 1 by 1.
RenderTarget::RenderTarget(PixelSize size, TargetFormat format)
    : Texture{PixelSize{std::max(size.width, 1), std::max(size.height, 1)}, Sampling::flat()}, format_{format} {}

std::shared_ptr<RenderTarget> RenderTarget::temporary(PixelSize size, TargetFormat format) {
  return the<Device>().pool.take({std::max(size.width, 1), std::max(size.height, 1)}, format);
}

// The default format has one sample, so `draw_afresh` draws straight into the window.
std::shared_ptr<RenderTarget> RenderTarget::of_window(PixelSize size) {
  auto target = std::make_shared<RenderTarget>(size);
  target->window_ = true;
  return target;
}

void RenderTarget::allocate() const {
  if (window_ || framebuffer_) return;
  // A target may be made in the middle of a draw, when it is first drawn with.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  framebuffer_ = GpuObject{GpuObject::Kind::framebuffer};
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  // The texture must exist before its name can be attached below.
  create();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
  if (format_.depth) attach_depth();
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

// Works on the framebuffer that `allocate` has just bound. It leaves the depth texture bound to
// the active unit.
void RenderTarget::attach_depth() const {
  depth_ = GpuObject{GpuObject::Kind::texture};
  glBindTexture(GL_TEXTURE_2D, depth_.name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, size().width, size().height);
  // GLES 3 cannot blend between depth texels in a plain read; with linear filtering the texture
  // would count as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.name(), 0);
}

void RenderTarget::activate() const {
  allocate();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.name());
  glViewport(0, 0, size().width, size().height);
}

void RenderTarget::draw_multisampled(const std::function<void()>& draw) const {
  GLint most = 1;
  // A format that asks for 8 samples gets 4 where the hardware stops at 4.
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  const auto [width, height] = size();
  // Makes the resolve target exist and sets the viewport, which stays as it is when the other
  // framebuffer is bound.
  activate();
  // Made once and kept for later draws, as are the buffers attached to it.
  if (!multisampled_.framebuffer) {
    multisampled_.framebuffer = GpuObject{GpuObject::Kind::framebuffer};
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.framebuffer.name());
    const auto attach = [&](GLenum attachment, GLenum storage) {
      GpuObject buffer{GpuObject::Kind::renderbuffer};
      glBindRenderbuffer(GL_RENDERBUFFER, buffer.name());
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(format_.samples, most), storage, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.name());
      return buffer;
    };
    multisampled_.color = attach(GL_COLOR_ATTACHMENT0, GL_RGBA8);
    multisampled_.depth = attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.framebuffer.name());
  draw();
  // Only the draw side moves; the multisampled framebuffer stays bound for reading, as the blit's
  // source. Resolving needs equal rectangles and matching depth formats, hence the same 24-bit
  // depth in both. Without a depth texture GL ignores the depth bit.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_.name());
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::draw_afresh(Color background, const std::function<void()>& draw) {
  const auto clear_and_draw = [&] {
    // `glClear` obeys the depth mask, so a mask left off by an earlier draw would keep the old
    // depth.
    glDepthMask(GL_TRUE);
    glClearColor(background.r, background.g, background.b, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
  };
  if (format_.samples > 1) return draw_multisampled(clear_and_draw);
  activate();
  clear_and_draw();
}

void RenderTarget::clear(Color color) {
  draw_afresh(color, [] {});
}

Bitmap RenderTarget::read() const {
  // Binds for reading as well, so that the pixels come from the resolved picture. GL cannot read
  // them from a multisampled framebuffer.
  activate();
  Bitmap pixels{size().width, size().height};
  glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  // GL returns the bottom row first.
  return std::move(pixels).upside_down();
}

void RenderTarget::bind(int unit) const {
  // The unit is chosen before `allocate`, which may bind textures of its own; that way it disturbs
  // no other unit. The colour texture is bound last, so it is the one that stays.
  glActiveTexture(GL_TEXTURE0 + unit);
  allocate();
  glBindTexture(GL_TEXTURE_2D, texture_.name());
}

// Unlike `bind`, this makes nothing: the target must have been allocated already, with depth in
// its format.
void RenderTarget::bind_depth(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, depth_.name());
}

void blit(const Texture& source, RenderTarget& destination) {
  static const auto copy = Material::make("Hidden/Copy");
  blit(source, destination, *copy, 0, Reading::at_texel_centres);
}

// The triangle's corners lie at -1 and 3, with texture coordinates 0 and 2. The target's edge at 1
// is halfway, where the coordinate is 1, so the visible part spans exactly 0 to 1.
void blit(const Texture& source, RenderTarget& destination, const Material& material, int pass, Reading reading) {
  // One triangle that overhangs the target: two would shade their common edge twice.
  static const Mesh cover{
      .positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}, .uv = {{0, 0}, {0, 2}, {2, 0}}, .sub_meshes = {{0, 1, 2}}};
  destination.activate();
  const bool exact = reading == Reading::at_texel_centres && source.size() == destination.size();
  the<Device>().draw(cover, material, {.pass = pass, .flat = true, .source = &source, .exact_source = exact});
}

void draw_mesh(const Mesh& mesh, const Mat4& projection, const Material& material, RenderTarget& destination) {
  destination.activate();
  the<Device>().draw(mesh, material, {.flat = true, .to_clip = projection});
}

}  // namespace encerrado
