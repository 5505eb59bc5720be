/*
 * Copies one row of a fixed table of presets into the public settings, keeping `level_` a valid
 * index into that table.
 */
#include "engine/render/quality.h"

#include <array>

namespace encerrado {
namespace {

struct Level {
  std::string_view name;
  float render_scale;
  int samples;
  float shadow_distance;
};

constexpr std::array<Level, Quality::level_count> levels{
    {{"Low", 0.6F, 1, 8}, {"Medium", 1, 1, 20}, {"High", 1, 4, 40}}};

}  // namespace

std::string_view Quality::level_name() const {
  return levels[level_].name;
}

void Quality::set_level(int level) {
  // Out-of-range levels are pulled in: 7 becomes 2, and -1 becomes 0.
  level_ = std::clamp(level, 0, level_count - 1);
  render_scale = levels[level_].render_scale;
  samples = levels[level_].samples;
  shadow_distance = levels[level_].shadow_distance;
}

}  // namespace encerrado
