#pragma once

#include "engine/physics/physics.h"

namespace encerrado {

/// A solid box between two corners, on an object of its own at its centre.
inline BoxCollider& block(Vec3 low, Vec3 high, Layer layer = {}) {
  const Bounds box{low, high};
  return Object::create("Block").set_position(box.centre()).set_layer(layer).add<BoxCollider>(box.size());
}

/// A floor of 40 by 40 m around the origin, with its top at height 0.
inline BoxCollider& floor_slab(Layer layer = {}) {
  return block({-20, -0.2F, -20}, {20, 0, 20}, layer);
}

/// A wedge 2 m wide that starts at `foot` and climbs along z.
inline ConvexCollider& ramp(Vec3 foot, float run, float rise, Layer layer = {}) {
  std::vector<Vec3> corners;
  for (const float x : {-1.0F, 1.0F}) corners.insert(corners.end(), {{x, 0, 0}, {x, 0, run}, {x, rise, run}});
  return Object::create("Ramp").set_position(foot).set_layer(layer).add<ConvexCollider>(corners);
}

}  // namespace encerrado
