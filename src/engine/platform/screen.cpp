/*
 * Checks and scales pixel sizes, and takes the screen's size from the window if one is installed,
 * else from headless_size.
 */
#include "engine/platform/screen.h"

#include <sstream>

#include "engine/core/error.h"
#include "engine/platform/window.h"

namespace encerrado {

PixelSize PixelSize::parse(const std::string& text) {
  constexpr int smallest = 160;
  constexpr int largest = 8192;
  PixelSize size;
  char cross = 0;
  std::istringstream fields{text};
  // Reading the height must run into the end of the text, so "1280x720p" fails.
  const bool whole = fields >> size.width >> cross >> size.height && cross == 'x' && fields.eof();
  if (!whole || std::min(size.width, size.height) < smallest || std::max(size.width, size.height) > largest) {
    throw FatalError{
        fmt::format("\"{}\" is not a size such as 1280x720, from {} to {} each way", text, smallest, largest)};
  }
  return size;
}

PixelSize PixelSize::scaled(Vec2 factor) const {
  constexpr float rounding_error = 0.01F;
  // Float error must not add a pixel: 128.001 becomes 127.991, then 128, not 129.
  const Vec2 size = glm::max(glm::ceil(vec() * factor - rounding_error), 1.0F);
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

PixelSize Screen::size() const {
  const Window* window = installed<Window>();
  return window ? window->size() : headless_size;
}

}  // namespace encerrado
