#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw_inputs.h"

namespace encerrado::detail {

/// Baked light as it is stored: as it appears on the screen, with 128 for the light that leaves a colour as it is.
using PackedLight = std::array<std::uint8_t, 3>;

/// The light at one point in the air. Its six sides are those of a `LightCube`.
struct Probe {
  std::array<PackedLight, 6> light{};
  /// How far it sees to each side, in 255ths of the grid's spacing. All 0 if it is buried in something.
  std::array<std::uint8_t, 6> clearance{};
};

/// Probes at even distances, x first, then y, then z.
struct ProbeGrid {
  Vec3 origin{0};
  float spacing = 1;
  glm::ivec3 counts{0};
  std::vector<Probe> probes;

  Vec3 place_of(std::size_t index) const;
  /// A blend of the eight probes around the point, less those behind a wall or a floor. Empty outside the grid.
  std::optional<LightCube> sample(Vec3 point) const;
};

}  // namespace encerrado::detail
