#pragma once

#include "art/bake/light/layout.h"
#include "engine/render/probe_grid.h"

namespace encerrado::art {

/// How hard a bake works.
struct Effort {
  float density;
  /// Towards one source, from a sample at the edge of its shadow.
  int shadow_rays;
  /// From each sample, one entry a bounce. Only the last is seen directly, so the others need few.
  std::vector<int> bounce_rays;
  int probe_rays;

  static Effort full() { return {1, 14, {8, 32}, 64}; }
  static Effort draft() { return {0.4F, 5, {10}, 16}; }
};

/// Follows the light from the sources and the sky to every sample, and on to the probes.
class Transport {
public:
  Transport(const LightScene& scene, const Tracer& tracer, const Layout& layout, Effort effort);

  /// What each sample finally shows.
  const Field& light() const { return shown_; }
  detail::ProbeGrid probes() const;

private:
  struct Arrival {
    Vec3 from{0};
    Vec3 light{0};
  };
  struct Gathered {
    Vec3 light{0};
    /// 1 in the open, 0 in a crack.
    float openness = 0;
  };

  /// `normal` is zero for a point in the air.
  Arrival arrival(const Source& source, Vec3 point, Vec3 normal, Vec2 shift) const;
  Gathered look(const Ray& ray) const;
  Vec2 shift_of(std::size_t sample) const;
  Field direct_light() const;
  void bounce(const Field& direct, int rays);
  detail::Probe probe_at(Vec3 point, float spacing) const;

  const LightScene& scene_;
  const Tracer& tracer_;
  const Layout& layout_;
  Effort effort_;
  /// What the samples pass on: the light that is shown, without the fill and the deepened corners.
  Field carried_;
  Field shown_;
};

/// From linear light; the brightest is rolled off, not cut. `dither` in 0..1 decides the rounding.
detail::PackedLight pack(Vec3 light, float dither = 0.5F);

}  // namespace encerrado::art
