#include "engine/render/baked_lighting.h"

#include <map>
#include <mutex>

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

Decoded decode(const std::string& name) {
  const std::string asset = LightBake::asset_of(name);
  std::optional<LightBake> bake = LightBake::decode(assets::read(asset));
  if (!bake) throw FatalError{"the baked light " + assets::path(asset) + " is damaged"};
  // Decoded when it is first drawn, and then only on the device, as other pictures are.
  const auto lightmap = Texture::load(LightBake::lightmap_of(name), Sampling::flat());
  lightmap->size();  // a damaged header is found now rather than in the middle of a frame
  return {std::move(*bake), lightmap};
}

/// Bakes decoded ahead of their sets. Each is held until a set takes it: once its batch is built, a bake is megabytes
/// that nothing reads, and the next launch of its scene decodes it again while the scene before it still plays.
class Ready {
public:
  void put(const std::string& name) {
    {
      const std::scoped_lock lock{mutex_};
      if (entries_.contains(name)) return;
    }
    Decoded decoded = decode(name);  // unlocked: it takes milliseconds
    const std::scoped_lock lock{mutex_};
    entries_.try_emplace(name, std::move(decoded));
  }

  /// What `put` left, or what is decoded now.
  Decoded take(const std::string& name) {
    {
      const std::scoped_lock lock{mutex_};
      if (auto found = entries_.extract(name)) return std::move(found.mapped());
    }
    return decode(name);
  }

private:
  std::mutex mutex_;
  std::map<std::string, Decoded, std::less<>> entries_;
};

Ready& ready() {
  static Ready ready;
  return ready;
}

}  // namespace

void BakedLighting::preload(const std::string& name) {
  ready().put(name);
}

const detail::LitSet& BakedLighting::set() {
  if (set_) return *set_;
  Decoded decoded = ready().take(name_);
  set_ = std::make_unique<detail::LitSet>(*this, decoded.bake, std::move(decoded.lightmap));
  return *set_;
}

}  // namespace encerrado
