#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace encerrado {

/// How much work goes into a picture. It lasts across scenes, and the interface is sharp whatever it says.
class Quality : public System {
public:
  static constexpr int level_count = 3;

  Quality() { set_level(1); }

  /// 0 "Low", 1 "Medium" or 2 "High". Setting it sets the next three values.
  int level() const { return level_; }
  std::string_view level_name() const;
  void set_level(int level);

  /// The share of the screen's width and height that cameras draw.
  float render_scale = 1;
  /// Above 1, edges are smoothed by multisampling.
  int samples = 1;
  /// Moving things further from the camera than this have no shadow.
  float shadow_distance = 0;

  /// Multiplies `render_scale`, for whoever follows the frame rate.
  Vec2 dynamic_scale{1};

private:
  int level_ = 0;
};

inline Quality& quality() {
  return the<Quality>();
}

}  // namespace encerrado
