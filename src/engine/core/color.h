#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace encerrado {

/// Red, green, blue and opacity, each 0..1, as they appear on the screen.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From the familiar notation: `Color::hex(0xC8A060)`.
  static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](unsigned shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static constexpr Color grey(float level) { return {level, level, level, 1}; }
  /// From hue, saturation and brightness, each 0..1; a brightness above 1 makes it brighter than white allows.
  static Color hsv(float hue, float saturation, float value, float alpha = 1);

  /// Its hue, saturation and brightness.
  Vec3 to_hsv() const;

  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  /// Brighter or darker, at the same opacity.
  constexpr Color scaled(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Vec3 rgb() const { return {r, g, b}; }
  constexpr Vec4 rgba() const { return {r, g, b, a}; }

  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color lerp(const Color& from, const Color& to, float t) {
  return {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
}

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace encerrado
