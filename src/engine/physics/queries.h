#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace encerrado {

/// Where a cast met a collider.
struct Hit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;

  /// The collider's own object; `collider->owner()` is its body's.
  Object& object() const { return collider->object(); }
};

/// Whether a query sees trigger volumes.
enum class Triggers { hit, ignore };

/// Queries see every object where it is now. A cast ignores a collider that it starts inside, and its direction need
/// not be a unit vector.
namespace physics {

inline constexpr float unlimited = 10000;

/// What a query looks at when it names no layers: all, until `set_default_layers`.
LayerMask default_layers();

std::optional<Hit> raycast(const Ray& ray, float reach = unlimited, LayerMask layers = default_layers(),
                           Triggers triggers = Triggers::hit);
std::optional<Hit> linecast(Vec3 from, Vec3 to, LayerMask layers = default_layers(), Triggers triggers = Triggers::hit);
/// Whether `linecast` would hit anything: it stops at the first thing it meets, whether or not that is the nearest.
bool line_is_blocked(Vec3 from, Vec3 to, LayerMask layers = default_layers(), Triggers triggers = Triggers::hit);
std::optional<Hit> sphere_cast(const Ray& ray, float radius, float reach = unlimited,
                               LayerMask layers = default_layers(), Triggers triggers = Triggers::hit);
/// One hit a collider, nearest first.
std::vector<Hit> sphere_cast_all(const Ray& ray, float radius, float reach = unlimited,
                                 LayerMask layers = default_layers(), Triggers triggers = Triggers::hit);
/// In the order of building.
Refs<Collider> overlap_sphere(Vec3 centre, float radius, LayerMask layers = default_layers(),
                              Triggers triggers = Triggers::hit);

}  // namespace physics
}  // namespace encerrado
