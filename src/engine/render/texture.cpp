#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/core/parallel.h"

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

/// Blank levels for a picture of that size: its own and, with mipmaps, each half as large as the last, down to one
/// texel.
std::vector<Bitmap> blank_levels(PixelSize size, bool mipmaps) {
  std::vector<Bitmap> levels;
  levels.emplace_back(size.width, size.height);
  while (mipmaps && (levels.back().width > 1 || levels.back().height > 1)) {
    const PixelSize half{std::max(levels.back().width / 2, 1), std::max(levels.back().height / 2, 1)};
    levels.emplace_back(half.width, half.height);
  }
  return levels;
}

/// Fills `half`, which is half as large as `picture`, each texel with the mean of the two by two that it covers. A
/// side of one texel stays one.
void halve(const Bitmap& picture, Bitmap& half) {
  const auto row = [&](int y) { return picture.rgba.data() + static_cast<std::ptrdiff_t>(y) * picture.width * 4; };
  std::uint8_t* out = half.rgba.data();
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = row(std::min(2 * y, picture.height - 1));
    const std::uint8_t* lower = row(std::min(2 * y + 1, picture.height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = std::min(2 * x, picture.width - 1) * 4;
      const int right = std::min(2 * x + 1, picture.width - 1) * 4;
      for (int channel = 0; channel < 4; ++channel) {
        const int sum = upper[left + channel] + upper[right + channel] + lower[left + channel] + lower[right + channel];
        *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
}

/// Opaque pictures whose tones survive five bits of red and blue and six of green are held in two bytes a texel
/// rather than four. A tone moves by up to 4 of 255 in one texel; what matters to the eye is what remains once
/// neighbouring texels blend, as they do a little farther off: over each 4 x 4 block, the mean error of its worst
/// channel. On grain, wood and print the errors of neighbours cancel and that stays below a level; on slow gradients
/// and flat mid-tones (skies, glows) they add up to the whole step and would show as bands.
constexpr double most_block_error = 1.2;

int to_bits(int value, int bits) {
  const int most = (1 << bits) - 1;
  return (value * most + 127) / 255;
}

int from_bits(int value, int bits) {
  const int most = (1 << bits) - 1;
  return (value * 255 + most / 2) / most;
}

bool fits_sixteen_bits(const Bitmap& picture) {
  constexpr int block = 4;
  if (picture.width < 16 * block || picture.height < 16 * block) return false;  // too small to matter
  const auto* texel = picture.rgba.data();
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) {
    if (texel[i] != 255) return false;
  }
  double total = 0;
  int blocks = 0;
  for (int top = 0; top + block <= picture.height; top += block) {
    for (int left = 0; left + block <= picture.width; left += block) {
      int worst = 0;
      for (int channel = 0; channel < 3; ++channel) {
        const int bits = channel == 1 ? 6 : 5;
        int error = 0;
        for (int y = top; y < top + block; ++y) {
          for (int x = left; x < left + block; ++x) {
            const int value = texel[(static_cast<std::ptrdiff_t>(y) * picture.width + x) * 4 + channel];
            error += from_bits(to_bits(value, bits), bits) - value;
          }
        }
        worst = std::max(worst, std::abs(error));
      }
      total += worst;
      ++blocks;
    }
  }
  return total / (blocks * block * block) <= most_block_error;
}

/// Rewrites a level's texels as GL_UNSIGNED_SHORT_5_6_5, in the first half of its bytes.
void pack_sixteen_bits(Bitmap& level) {
  std::uint8_t* bytes = level.rgba.data();
  const std::size_t texels = level.rgba.size() / 4;
  for (std::size_t i = 0; i < texels; ++i) {
    const auto packed = static_cast<std::uint16_t>(to_bits(bytes[i * 4], 5) << 11 | to_bits(bytes[i * 4 + 1], 6) << 5 |
                                                   to_bits(bytes[i * 4 + 2], 5));
    std::memcpy(bytes + i * 2, &packed, 2);
  }
}

/// The threads that decode pictures for a first frame. They share the few memory pools that the process keeps, so more
/// of them hold little more; beyond four they load no faster.
constexpr std::size_t decoding_threads = 4;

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
  Prepared::settle();
  const std::size_t dot = own_asset_.rfind('.');
  const std::string variant = own_asset_.substr(0, dot) + std::string{suffix} + own_asset_.substr(dot);
  const std::string& chosen = !suffix.empty() && assets::exists(variant) ? variant : own_asset_;
  if (chosen == asset_) return;
  asset_ = chosen;
  size_ = {};
  texture_ = {};  // made again at the next draw, in the variant's size
}

void Texture::fill(std::vector<Bitmap>& levels) const {
  Bitmap picture = read().upside_down();
  if (levels.empty() || levels.front().size() != picture.size()) {
    levels = blank_levels(picture.size(), sampling_.mipmaps);
  }
  std::ranges::copy(picture.rgba, levels.front().rgba.begin());
  for (std::size_t level = 1; level < levels.size(); ++level) halve(levels[level - 1], levels[level]);
  // Pictures made while playing change too often to be judged, and those drawn without mipmaps are drawn near their
  // own size, where every texel shows.
  sixteen_bits_ = !asset_.empty() && sampling_.mipmaps && fits_sixteen_bits(levels.front());
  if (sixteen_bits_) std::ranges::for_each(levels, pack_sixteen_bits);
}

Texture::Prepared::Prepared(bool ahead) {
  settle();  // what one before it decodes is not taken again
  loaded().for_each([this](const std::string&, const Texture& texture) {
    if (!texture.asset_.empty() && !texture.passed_over_ && texture.prepared_.empty() &&
        (texture.stale_ || !texture.texture_)) {
      textures_.push_back(&texture);
    }
  });
  // Made here, so that the memory comes back to where this thread can use it again once the levels are uploaded.
  for (const Texture* texture : textures_) {
    try {
      texture->prepared_ = blank_levels(texture->size(), texture->sampling_.mipmaps);
    } catch (const std::exception&) {
      texture->prepared_.clear();  // left to its draw, which says what is wrong
    }
  }
  const std::size_t threads = std::min<std::size_t>({textures_.size(), usable_cores(), decoding_threads});
  for (std::size_t i = ahead ? 0 : 1; i < threads; ++i) helpers_.emplace_back([this] { decode(); });
  running_ = this;
  if (!ahead) finish();
}

void Texture::Prepared::decode() {
  for (std::size_t i = next_++; i < textures_.size(); i = next_++) {
    std::vector<Bitmap>& levels = textures_[i]->prepared_;
    if (levels.empty()) continue;
    try {
      textures_[i]->fill(levels);
    } catch (const std::exception&) {
      levels.clear();
    }
  }
}

void Texture::Prepared::finish() {
  decode();  // this thread takes what the helpers have not yet begun
  helpers_.clear();
  if (running_ == this) running_ = nullptr;
}

void Texture::Prepared::settle() {
  if (running_) running_->finish();
}

Texture::Prepared::~Prepared() {
  finish();
  for (const Texture* texture : textures_) {
    // Loaded for what a frame does not draw at once, as an icon for a later moment: each scene would decode it anew.
    if (!texture->prepared_.empty()) texture->passed_over_ = true;
    texture->prepared_.clear();
  }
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
  Prepared::settle();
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
  exact_ = false;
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
  held_in_sixteen_bits_ = sixteen_bits_;
  const Layout layout = this->layout();
  glTexImage2D(GL_TEXTURE_2D, 0, layout.internal, extent.width, extent.height, 0, layout.format, layout.type, nullptr);
}

Texture::Layout Texture::layout() const {
  if (sixteen_bits_) return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

void Texture::bind(int unit) const {
  Prepared::settle();
  glActiveTexture(GL_TEXTURE0 + unit);
  std::vector<Bitmap> levels;
  if (stale_ || !texture_) {
    // The smaller levels are made here rather than by the device, which makes them far more slowly without a GPU.
    levels = std::exchange(prepared_, {});
    if (levels.empty()) fill(levels);
    passed_over_ = false;
    stale_ = true;
    if (texture_ && held_in_sixteen_bits_ != sixteen_bits_) texture_ = {};
  }
  if (!texture_) create();
  glBindTexture(GL_TEXTURE_2D, texture_.name());
  upload_patches();
  if (!std::exchange(stale_, false)) return;
  const Layout layout = this->layout();
  glPixelStorei(GL_UNPACK_ALIGNMENT, layout.bytes);  // rows of two-byte texels may end between words
  const Bitmap& pixels = levels.front();
  if (std::exchange(discarded_, false)) {
    glTexImage2D(GL_TEXTURE_2D, 0, layout.internal, pixels.width, pixels.height, 0, layout.format, layout.type,
                 nullptr);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pixels.width, pixels.height, layout.format, layout.type, pixels.rgba.data());
  for (std::size_t level = 1; level < levels.size(); ++level) {
    const Bitmap& smaller = levels[level];
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), layout.internal, smaller.width, smaller.height, 0,
                 layout.format, layout.type, smaller.rgba.data());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void Texture::read_exactly(bool exactly) const {
  if (exactly == exact_ || !sampling_.smooth) return;
  exact_ = exactly;
  const GLint filter = exactly ? GL_NEAREST : GL_LINEAR;
  const GLint mipmap_filter = exactly ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling_.mipmaps ? mipmap_filter : filter);
}

std::shared_ptr<Sprite> Sprite::load(std::string_view asset) {
  static assets::Cache<Sprite> cache;
  return cache.get(asset, [&] { return std::make_shared<Sprite>(Texture::load(asset, {.repeat = false})); });
}

}  // namespace encerrado
