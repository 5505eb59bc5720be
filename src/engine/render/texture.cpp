#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"

namespace encerrado {
namespace {

FatalError damaged(const std::string& asset) {
  return FatalError{"the picture " + assets::path(asset) + " is damaged"};
}

assets::Cache<Texture>& loaded() {
  static assets::Cache<Texture> cache;
  return cache;
}

std::string& variant_suffix() {
  static std::string suffix;
  return suffix;
}

}  // namespace

Texture::Texture(Bitmap pixels, Sampling sampling)
    : pixels_{std::move(pixels)}, size_{pixels_.size()}, sampling_{sampling} {}

std::shared_ptr<Texture> Texture::load(std::string_view asset, Sampling sampling) {
  return loaded().get(asset, [&] {
    auto texture = std::make_shared<Texture>(Bitmap{}, sampling);
    texture->own_asset_ = asset;
    texture->asset_ = asset;
    texture->choose_variant(variant_suffix());
    return texture;
  });
}

void Texture::show_variants(std::string_view suffix) {
  variant_suffix() = suffix;
  loaded().for_each([suffix](const std::string&, Texture& texture) { texture.choose_variant(suffix); });
}

void Texture::choose_variant(std::string_view suffix) {
  if (own_asset_.empty() || asset_.empty()) return;  // drawn on since it was loaded
  const std::size_t dot = own_asset_.rfind('.');
  const std::string variant = own_asset_.substr(0, dot) + std::string{suffix} + own_asset_.substr(dot);
  const std::string& chosen = !suffix.empty() && assets::exists(variant) ? variant : own_asset_;
  if (chosen == asset_) return;
  asset_ = chosen;
  size_ = {};
  texture_ = {};  // made again at the next draw, in the variant's size
}

std::shared_ptr<Texture> Texture::decode(std::string_view bytes, Sampling sampling) {
  std::optional<Bitmap> pixels = Bitmap::decode(bytes);
  return pixels ? std::make_shared<Texture>(std::move(*pixels), sampling) : nullptr;
}

const std::shared_ptr<Texture>& Texture::white() {
  static const auto texture = std::make_shared<Texture>(Bitmap{4, 4, colors::white});
  return texture;
}

PixelSize Texture::size() const {
  if (size_.width == 0 && !asset_.empty()) {
    if (!stbi_info(assets::require(asset_).c_str(), &size_.width, &size_.height, nullptr)) throw damaged(asset_);
  }
  return size_;
}

Bitmap Texture::read() const {
  if (asset_.empty()) return pixels_;
  std::optional<Bitmap> pixels = Bitmap::decode(assets::read(asset_));
  if (!pixels) throw damaged(asset_);
  return std::move(*pixels);
}

void Texture::update(Bitmap pixels) {
  if (pixels.size() != size_) texture_ = {};
  asset_.clear();
  pixels_ = std::move(pixels);
  size_ = pixels_.size();
  patches_.clear();
  stale_ = true;
}

void Texture::update(int left, int top, const Bitmap& patch) {
  if (!asset_.empty() || left < 0 || top < 0 || left + patch.width > size_.width || top + patch.height > size_.height) {
    throw std::out_of_range{"a patch lies outside its texture"};
  }
  if ((!texture_ || stale_) && pixels_.size() == size_) {  // the whole picture goes up at the next draw
    for (std::ptrdiff_t y = 0; y < patch.height; ++y) {
      std::copy_n(patch.rgba.begin() + y * patch.width * 4, patch.width * 4,
                  pixels_.rgba.begin() + ((top + y) * pixels_.width + left) * 4);
    }
    stale_ = true;
    return;
  }
  // A texture drawn on in pieces, as a page of letters is, would otherwise be held twice over.
  pixels_ = {};
  patches_.push_back({left, top, patch});
}

void Texture::upload_patches() const {
  if (patches_.empty()) return;
  for (Patch& patch : patches_) {
    const int bottom = size_.height - patch.top - patch.pixels.height;
    const Bitmap pixels = std::move(patch.pixels).upside_down();
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.left, bottom, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.rgba.data());
  }
  patches_.clear();
  if (sampling_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::create() const {
  texture_ = detail::GpuObject{detail::GpuObject::Kind::texture};
  glBindTexture(GL_TEXTURE_2D, texture_.name());
  const GLint filter = sampling_.smooth ? GL_LINEAR : GL_NEAREST;
  // One mipmap at a time: blending two doubles the cost of every pixel where there is no GPU.
  const GLint mipmap_filter = sampling_.smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  const GLint wrap = sampling_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling_.mipmaps ? mipmap_filter : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  const PixelSize extent = size();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, extent.width, extent.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void Texture::bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!texture_) {
    create();
    stale_ = true;
  }
  glBindTexture(GL_TEXTURE_2D, texture_.name());
  upload_patches();
  if (!std::exchange(stale_, false)) return;
  const Bitmap pixels = read().upside_down();
  if (std::exchange(discarded_, false)) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.width, pixels.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
  if (sampling_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

std::shared_ptr<Sprite> Sprite::load(std::string_view asset) {
  static assets::Cache<Sprite> cache;
  return cache.get(asset, [&] { return std::make_shared<Sprite>(Texture::load(asset, {.repeat = false})); });
}

}  // namespace encerrado
