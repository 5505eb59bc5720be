/*
 * Answers whether two colliders may meet, from a table of layers, their bodies and a list of
 * ignored colliders.
 */
#pragma once

#include <array>

#include "engine/physics/proxy.h"

namespace encerrado::detail {

/// Decides which colliders meet.
struct CollisionFilter {
  // Until told otherwise, every layer meets every other.
  CollisionFilter() { matrix.fill(LayerMask::all()); }

  LayerMask& met_by(Layer layer) { return matrix[static_cast<std::size_t>(layer.index())]; }
  LayerMask met_by(Layer layer) const { return matrix[static_cast<std::size_t>(layer.index())]; }

  bool allows(const Proxy& one, const Proxy& other) const {
    // The table and the ignored list are read from the first collider's side only.
    if (&one == &other || !met_by(one.layer).contains(other.layer)) return false;
    // Scenery has no body, so two pieces of it don't count as parts of the same one.
    if (one.body && one.body == other.body) return false;
    return std::ranges::none_of(one.ignored, [&](const Ref<Collider>& ignored) { return ignored == &other.collider; });
  }

  std::array<LayerMask, Layer::capacity> matrix;
};

}  // namespace encerrado::detail
