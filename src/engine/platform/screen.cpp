#include "engine/platform/screen.h"

#include "engine/platform/window.h"

namespace encerrado {

PixelSize PixelSize::scaled(Vec2 factor) const {
  constexpr float rounding_error = 0.01F;
  const Vec2 size = glm::max(glm::ceil(vec() * factor - rounding_error), 1.0F);
  return {static_cast<int>(size.x), static_cast<int>(size.y)};
}

PixelSize Screen::size() const {
  const Window* window = installed<Window>();
  return window ? window->size() : headless_size;
}

}  // namespace encerrado
