#include "engine/render/baked_lighting.h"

#include "engine/core/assets.h"
#include "engine/render/lit_set.h"

namespace encerrado {

using detail::LightBake;

BakedLighting::BakedLighting(std::string name) : name_{std::move(name)} {}

BakedLighting::~BakedLighting() = default;

void BakedLighting::adopt(LightBake bake, std::shared_ptr<Texture> lightmap) {
  set_.reset();
  set_ = std::make_unique<detail::LitSet>(*this, std::move(bake), std::move(lightmap));
}

const detail::LitSet& BakedLighting::set() {
  if (set_) return *set_;
  const std::string asset = LightBake::asset_of(name_);
  std::optional<LightBake> bake = LightBake::decode(assets::read(asset));
  if (!bake) throw FatalError{"the baked light " + assets::path(asset) + " is damaged"};
  adopt(std::move(*bake), Texture::load(LightBake::lightmap_of(name_), Sampling::flat()));
  return *set_;
}

}  // namespace encerrado
