#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/system.h"

namespace encerrado {

class Texture;

/// Thickens evenly from `start` to `end` metres from the camera.
struct Fog {
  bool enabled = false;
  Color color = colors::black;
  float start = 3;
  float end = 40;
};

/// The air and the light of the playing scene as a whole. Each scene starts with a fresh one.
struct Environment {
  Fog fog;
  /// Added to the light on every lit surface.
  Color ambient_color;
  float ambient_intensity = 0;
  /// What falls from above on things that no baked light reaches.
  Color stray_light = Color::grey(0.7F);
  /// A texel of a half leaves a surface as it is, and white doubles it.
  std::vector<std::shared_ptr<Texture>> lightmaps;
};

Environment& environment();

}  // namespace encerrado
