#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace encerrado {

struct PixelSize {
  int width = 0;
  int height = 0;

  /// From "1280x720". Anything else, or a size that no screen has, is a `FatalError`.
  static PixelSize parse(const std::string& text);

  Vec2 vec() const { return {width, height}; }
  float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
  /// Rounded up, and never empty.
  PixelSize scaled(Vec2 factor) const;
  bool operator==(const PixelSize&) const = default;
};

/// What the game knows of the screen, with or without a window. A screen point is in pixels from the bottom left.
struct Screen : System {
  PixelSize headless_size{1280, 720};
  /// The main loop sleeps to keep it; 0 or less for no limit.
  int target_frame_rate = 60;
  bool vsync = true;

  PixelSize size() const;
};

inline Screen& screen() {
  return the<Screen>();
}

}  // namespace encerrado
