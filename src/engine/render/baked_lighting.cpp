#include "engine/render/baked_lighting.h"

#include "engine/core/assets.h"
#include "engine/render/lit_set.h"
#include "engine/render/texture.h"

namespace encerrado {

using detail::LightBake;

BakedLighting::BakedLighting(std::string name) : name_{std::move(name)} {}

BakedLighting::~BakedLighting() = default;

void BakedLighting::adopt(LightBake bake, std::shared_ptr<Texture> lightmap) {
  set_.reset();
  set_ = std::make_unique<detail::LitSet>(*this, bake, std::move(lightmap));
}

namespace {

/// A bake and its lightmap, read and decoded.
struct Decoded {
  LightBake bake;
  std::shared_ptr<Texture> lightmap;
};

std::shared_ptr<Decoded> decoded(const std::string& name) {
  static assets::Cache<Decoded> cache;
  return cache.get(name, [&] {
    const std::string asset = LightBake::asset_of(name);
    std::optional<LightBake> bake = LightBake::decode(assets::read(asset));
    if (!bake) throw FatalError{"the baked light " + assets::path(asset) + " is damaged"};
    // Decoded when it is first drawn, and then only on the device, as other pictures are.
    // Only its colour is read, so the device holds three bytes a texel: 2 MiB less for the house.
    Sampling sampling = Sampling::flat();
    sampling.opaque = true;
    const auto lightmap = Texture::load(LightBake::lightmap_of(name), sampling);
    lightmap->size();  // a damaged header is found now rather than in the middle of a frame
    return std::make_shared<Decoded>(Decoded{std::move(*bake), lightmap});
  });
}

}  // namespace

void BakedLighting::preload(const std::string& name) {
  decoded(name);
}

const detail::LitSet& BakedLighting::set() {
  if (set_) return *set_;
  const std::shared_ptr<Decoded> ready = decoded(name_);
  // The decoded bake stays with the cache for the next launch of the scene, and is only read here: a copy would add its
  // megabytes to the load's peak.
  set_ = std::make_unique<detail::LitSet>(*this, ready->bake, ready->lightmap);
  return *set_;
}

}  // namespace encerrado
