/*
 * Turns a finish into a material, kept in a cache under its texture and look.
 */
#include "art/modelling/finish.h"

#include "engine/core/assets.h"
#include "engine/render/material.h"

namespace encerrado::art {

std::shared_ptr<Material> Finish::material() const {
  static assets::Cache<Material> cache;
  // A finish that casts a shadow counts as solid whatever its look, so such finishes share one
  // material per texture.
  const Look kind = casts_shadow() ? Look::solid : look;
  return cache.get(fmt::format("{} {}", texture, static_cast<int>(kind)), [&] {
    auto pixels = Texture::load(fmt::format("textures/{}.png", texture), {.repeat = metres > 0});
    auto made = kind == Look::glowing ? Material::unlit(std::move(pixels)) : Material::lit(std::move(pixels));
    made->name = texture;
    if (kind == Look::sheer) made->blend = Blend::alpha;
    return made;
  });
}

}  // namespace encerrado::art
