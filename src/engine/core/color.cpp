/*
 * Converts between red, green and blue and a hue, saturation and brightness, with hue as a
 * fraction of a full turn, so that 1/3 is green.
 */
#include "engine/core/color.h"

#include <algorithm>
#include <cmath>

namespace encerrado {

Color Color::hsv(float hue, float saturation, float value, float alpha) {
  const float sector = (hue - std::floor(hue)) * 6;
  const float within = sector - std::floor(sector);
  const float low = value * (1 - saturation);
  const float falling = value * (1 - saturation * within);
  const float rising = value * (1 - saturation * (1 - within));
  // A tiny negative hue can round up to a whole turn and give sector 6, which the remainder brings
  // back to red.
  switch (static_cast<int>(sector) % 6) {
    case 0: return {value, rising, low, alpha};
    case 1: return {falling, value, low, alpha};
    case 2: return {low, value, rising, alpha};
    case 3: return {low, falling, value, alpha};
    case 4: return {rising, low, value, alpha};
    default: return {value, low, falling, alpha};
  }
}

Vec3 Color::to_hsv() const {
  const float high = std::max({r, g, b});
  const float span = high - std::min({r, g, b});
  const float saturation = high > 0 ? span / high : 0;
  // A grey has no hue, and its zero span must not reach the divisions below.
  if (span <= 0) return {0, saturation, high};
  float hue = 0;
  if (high == r) {
    hue = (g - b) / span;
  } else if (high == g) {
    hue = 2 + (b - r) / span;
  } else {
    hue = 4 + (r - g) / span;
  }
  // Red highest with blue above green gives a negative hue: (1, 0, 0.5) yields -0.5 / 6 = -0.083,
  // returned as 0.917.
  hue /= 6;
  return {hue < 0 ? hue + 1 : hue, saturation, high};
}

}  // namespace encerrado
