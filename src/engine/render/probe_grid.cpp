#include "engine/render/probe_grid.h"

namespace encerrado::detail {
namespace {

/// How much a probe counts for a point at `offset` from it, in spacings. Never quite 0, so that a thing shut in a
/// drawer still has some light; and it falls off over a hand's breadth, so that a moving one does not flicker.
float trust(const Probe& probe, Vec3 offset) {
  if (probe.clearance == decltype(probe.clearance){}) return 1e-7F;
  constexpr float fade = 0.08F;
  float seen = 1;
  for (int side = 0; side < 3; ++side) {
    const float clearance = static_cast<float>(probe.clearance[side * 2 + (offset[side] < 0 ? 1 : 0)]) / 255;
    seen *= clamp01((clearance - std::abs(offset[side])) / fade + 1);
  }
  return seen + 1e-4F;
}

}  // namespace

Vec3 ProbeGrid::place_of(std::size_t index) const {
  const int i = static_cast<int>(index);
  return origin + Vec3{i % counts.x, i / counts.x % counts.y, i / (counts.x * counts.y)} * spacing;
}

std::optional<LightCube> ProbeGrid::sample(Vec3 point) const {
  const Vec3 place = (point - origin) / spacing;
  if (!glm::all(glm::greaterThanEqual(place, Vec3{0})) || !glm::all(glm::lessThan(place, Vec3{counts - 1}))) return {};

  LightCube sum{};
  float total = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::ivec3 cell = glm::ivec3{place} + glm::ivec3{corner % 2, corner / 2 % 2, corner / 4};
    const Probe& probe = probes[cell.x + counts.x * (cell.y + counts.y * cell.z)];
    const Vec3 offset = place - Vec3{cell};
    const Vec3 nearness = 1.01F - glm::abs(offset);
    const float weight = nearness.x * nearness.y * nearness.z * trust(probe, offset);
    for (std::size_t side = 0; side < sum.size(); ++side) {
      sum[side] += Vec3{probe.light[side][0], probe.light[side][1], probe.light[side][2]} * weight;
    }
    total += weight;
  }
  for (Vec3& light : sum) light /= total * 128;
  return sum;
}

}  // namespace encerrado::detail
