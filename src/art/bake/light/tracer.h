#pragma once

#include <optional>
#include <vector>

#include "art/bake/light/light_scene.h"

struct RTCDeviceTy;
struct RTCSceneTy;

namespace encerrado::art {

/// Casts rays at the faces that block light, from either side. Any thread may use it.
class Tracer {
public:
  struct Hit {
    float distance;
    std::uint32_t piece;
    std::uint32_t face;
    /// The weights of the face's three corners.
    Vec3 weights;
    /// On the back of a face that has none.
    bool from_inside;
  };

  explicit Tracer(const LightScene& scene);
  ~Tracer();
  Tracer(const Tracer&) = delete;
  Tracer& operator=(const Tracer&) = delete;

  std::optional<Hit> trace(const Ray& ray, float reach = INFINITY) const;
  bool blocked(const Ray& ray, float reach) const;
  /// Whether the point is within something solid, looking to the side of `normal`, or all round if that is zero.
  bool buried(Vec3 point, Vec3 normal) const;

private:
  struct Blocker {
    std::uint32_t piece;
    std::uint32_t face;
    /// Zero if it has no back.
    Vec3 front;
  };

  std::vector<Blocker> blockers_;
  RTCDeviceTy* device_;
  RTCSceneTy* scene_;
};

}  // namespace encerrado::art
