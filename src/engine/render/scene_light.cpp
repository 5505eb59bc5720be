/*
 * Answers what light falls on a point and which unbaked lamps a view should use. `lamps_for` packs
 * the chosen lamps into the arrays that go to the shader, and `reaches` reads the same packing to
 * tell whether a box is lit by one of them.
 */
#include "engine/render/scene_light.h"

#include "engine/core/search.h"
#include "engine/render/baked_lighting.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/lit_set.h"

namespace encerrado::detail {

LightCube light_at(Vec3 point) {
  std::optional<LightCube> found;
  // The last built wins, and so a set wins over one that it lies in.
  for_each_live<BakedLighting>([&](BakedLighting& lighting) {
    // A set whose grid does not hold the point gives nothing and leaves the earlier find in place.
    if (const auto light = lighting.set().probes.sample(point)) found = light;
  });
  if (found) return *found;
  const Vec3 above = environment().stray_light.rgb();
  // The sides differ so that shapes still show without probes: the third gets the full light, the
  // fourth 0.3 of it.
  return {above * 0.62F, above * 0.5F, above, above * 0.3F, above * 0.55F, above * 0.78F};
}

Lamps lamps_for(const Frustum& frustum, Vec3 eye) {
  std::vector<std::pair<float, const Light*>> ranked;
  for_each_live<Light>([&](const Light& light) {
    if (light.intensity <= 0 || light.range <= 0) return;
    const bool directional = light.kind == Light::Kind::directional;
    // Whether it is baked is asked of its parents, so only of a light in view.
    if (!directional && !frustum.touches(Bounds::around(light.position(), Vec3{light.range * 2}))) return;
    if (light.baked()) return;
    // Ranked by distance in ranges: a lamp 10 away with range 5 scores 2 and loses to one 12 away
    // with range 10, at 1.2. Directional lights score 0 and come first.
    ranked.emplace_back(directional ? 0 : distance(eye, light.position()) / light.range, &light);
  });
  std::ranges::sort(ranked, {}, &std::pair<float, const Light*>::first);

  Lamps lamps;
  lamps.count = std::min(static_cast<int>(ranked.size()), Lamps::capacity);
  for (int i = 0; i < lamps.count; ++i) {
    const Light& light = *ranked[i].second;
    const Mat4 place = light.object().drawn_matrix();
    const Light::Cone cone = light.cone();
    const bool directional = light.kind == Light::Kind::directional;
    // The fourth component is one over the squared range, or 0 for a light that has no end.
    lamps.places[i] = {Vec3{place[3]}, directional ? 0 : 1 / (light.range * light.range)};
    lamps.colors[i] = {light.color.rgb() * std::sqrt(light.intensity), cone.sharpness};
    lamps.cones[i] = {normalized(Vec3{place[2]}), cone.outer_cosine};
  }
  return lamps;
}

bool reaches(const Lamps& lamps, const Bounds& box) {
  return std::any_of(lamps.places.begin(), lamps.places.begin() + lamps.count, [&box](const Vec4& place) {
    // Clamping finds the box's nearest point to the lamp. With range 5 the factor is 0.04, so a
    // box 4 away gives 0.64 and is reached. A directional light always gives 0. Cones are not
    // considered.
    const Vec3 offset = glm::clamp(Vec3{place}, box.min, box.max) - Vec3{place};
    return dot(offset, offset) * place.w < 1;
  });
}

}  // namespace encerrado::detail
