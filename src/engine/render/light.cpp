/*
 * Tells whether a light is left to the bake, and turns a spot's angle into a linear falloff.
 */
#include "engine/render/light.h"

#include "engine/render/baked_lighting.h"

namespace encerrado {

bool Light::baked() const {
  return !dynamic && object().get_in_parents<BakedLighting>();
}

Light::Cone Light::cone() const {
  // -2 lies below every cosine, so the share comes to at least 1 and is cut to full in all
  // directions.
  if (kind != Kind::spot) return {.outer_cosine = -2, .sharpness = 1};
  constexpr float core_share = 0.55F;
  const float outer = std::cos(radians(spot_angle / 2));
  const float inner = std::cos(radians(spot_angle / 2 * core_share));
  return {.outer_cosine = outer, .sharpness = 1 / std::max(inner - outer, 1e-4F)};
}

}  // namespace encerrado
