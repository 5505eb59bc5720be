#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/platform/screen.h"

namespace encerrado {

/// A picture in memory: four bytes a pixel (red, green, blue, opacity), the top row first, as in a file.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Bitmap() = default;
  Bitmap(int width, int height, Color fill = colors::clear);

  /// From the bytes of a PNG or JPEG file; empty if they are damaged or the picture is unreasonably large.
  static std::optional<Bitmap> decode(std::string_view bytes);

  PixelSize size() const { return {width, height}; }
  Color at(int x, int y) const;
  void set(int x, int y, Color color);
  Color average() const;
  /// The graphics context keeps its rows the other way up.
  Bitmap upside_down() &&;

  enum class Channels { rgb = 3, rgba = 4 };
  std::string encode_png(Channels channels = Channels::rgba) const;
  /// Makes the folder if need be, and throws if the file cannot be written.
  void save_png(const std::string& path, Channels channels = Channels::rgba) const;
};

}  // namespace encerrado
