/*
 * Turns PNG or JPEG bytes into four-channel pixels, lets callers read and change them one at a
 * time, and packs them into a PNG again. All pixel access goes through one byte offset, which
 * takes rows as tightly packed, so `rgba` must hold width * height * 4 bytes. Bytes stand for 0 to
 * 1 in steps of 1/255. Neither reading nor writing a pixel checks its coordinates.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>

namespace encerrado {
namespace {

constexpr int longest_side = 8192;

// Widened before multiplying, so that the product is not worked out in `int`. In a picture 10
// wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
std::size_t offset_of(const Bitmap& bitmap, int x, int y) {
  return (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
}

bool is_png_or_jpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color fill)
    : width{width}, height{height}, rgba(static_cast<std::size_t>(width) * height * 4) {
  // The bytes start at zero, which is left to stand for a clear fill. An empty picture has no
  // first pixel to set.
  if (fill == colors::clear || rgba.empty()) return;
  set(0, 0, fill);
  // Each byte repeats the one four places before it, so the first pixel spreads through the whole
  // picture.
  for (std::size_t i = 4; i < rgba.size(); ++i) rgba[i] = rgba[i - 4];
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
  // stb_image takes the length as an `int`.
  if (bytes.size() > INT_MAX || !is_png_or_jpeg(bytes)) return {};
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int count = static_cast<int>(bytes.size());
  Bitmap bitmap;
  // Only the header is read here, so an oversized picture is turned away before memory is spent on
  // its pixels. A side of 8192 still passes.
  if (!stbi_info_from_memory(data, count, &bitmap.width, &bitmap.height, nullptr)) return {};
  if (std::max(bitmap.width, bitmap.height) > longest_side) return {};

  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels{
      stbi_load_from_memory(data, count, &bitmap.width, &bitmap.height, nullptr, 4), stbi_image_free};
  if (!pixels) return {};
  // The offset of the row just past the last is the size of the whole picture: 2 by 3 pixels give
  // 24 bytes.
  bitmap.rgba.assign(pixels.get(), pixels.get() + offset_of(bitmap, 0, bitmap.height));
  return bitmap;
}

Color Bitmap::at(int x, int y) const {
  const std::uint8_t* pixel = &rgba[offset_of(*this, x, y)];
  const Vec4 value = Vec4{pixel[0], pixel[1], pixel[2], pixel[3]} / 255.0F;
  return {value.r, value.g, value.b, value.a};
}

void Bitmap::set(int x, int y, Color color) {
  // The added half makes the cast below round to the nearest step: 0.5 becomes 128, and 1 becomes
  // 255.5, which is cut to 255. Clamping first keeps the value within a byte.
  const Vec4 value = glm::clamp(color.rgba(), 0.0F, 1.0F) * 255.0F + 0.5F;
  std::uint8_t* pixel = &rgba[offset_of(*this, x, y)];
  for (int channel = 0; channel < 4; ++channel) pixel[channel] = static_cast<std::uint8_t>(value[channel]);
}

Color Bitmap::average() const {
  // Summed in doubles, since a float stops counting whole steps exactly past 2^24, which some
  // 66,000 white pixels reach.
  glm::dvec4 sum{0};
  for (std::size_t i = 0; i < rgba.size(); i += 4) sum += glm::dvec4{rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  // An empty picture divides by one pixel instead of none and comes out as all zeros.
  const Vec4 mean{sum / (255.0 * std::max(width * height, 1))};
  return {mean.r, mean.g, mean.b, mean.a};
}

Bitmap Bitmap::upside_down() && {
  const auto row = [this](int y) { return rgba.data() + offset_of(*this, 0, y); };
  // Swaps rows from both ends inward. With a height of 5, rows 0 and 4 and then 1 and 3 change
  // places, and row 2 stays.
  for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
  return std::move(*this);
}

std::string Bitmap::encode_png(Channels channels) const {
  const int count = static_cast<int>(channels);
  std::vector<std::uint8_t> packed;
  packed.reserve(rgba.size());
  // Keeps the first three or four bytes of each pixel, so `rgb` drops the opacity.
  for (auto pixel = rgba.begin(); pixel != rgba.end(); pixel += 4) packed.insert(packed.end(), pixel, pixel + count);

  std::string png;
  const auto append = [](void* out, void* data, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  stbi_write_png_to_func(append, &png, width, height, count, packed.data(), width * count);
  return png;
}

void Bitmap::save_png(const std::string& path, Channels channels) const {
  // Made absolute first, because a bare file name has no parent folder to create.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  std::ofstream file{path, std::ios::binary};
  // Flushed before the test, so that an error in writing out the buffer is caught too; a file that
  // did not open fails the same test.
  if (!(file << encode_png(channels)).flush()) throw std::runtime_error{"cannot write " + path};
}

}  // namespace encerrado
