/*
 * Keeps colliders in two bounding box trees, one for solids and one for triggers, and searches
 * them by box or along a ray. Moves collect in queue_ until catch_up places them, which each
 * search does before it looks. Placing also lists a proxy in changed_, where it stays until
 * forget_changes or its removal. The flags on a proxy mirror its membership of the two lists, so
 * that neither holds it twice.
 */
#include "engine/physics/collider_index.h"

#include "engine/core/clock.h"

namespace encerrado::detail {
namespace {

/// Something that moves keeps its place in the tree until it has gone this far.
constexpr float slack = 0.15F;
/// So many changes at once are a new scene, for which the tree is worth balancing.
constexpr std::size_t whole_scene = 300;

struct Collector : btDbvt::ICollide {
  explicit Collector(LayerMask layers) : layers{layers} { found.reserve(16); }

  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override {
    auto* proxy = static_cast<Proxy*>(leaf->data);
    if (layers.contains(proxy->layer)) found.push_back(proxy);
  }

  LayerMask layers;
  std::vector<Proxy*> found;
};

btDbvtVolume volume_of(const Bounds& bounds) {
  return btDbvtVolume::FromMM(to_bullet(bounds.min), to_bullet(bounds.max));
}

}  // namespace

void ColliderIndex::queue(Proxy& proxy) {
  if (!std::exchange(proxy.queued, true)) queue_.push_back(&proxy);
}

// The trigger flag picks the tree, so it must still have the value under which the leaf was
// inserted.
void ColliderIndex::remove(Proxy& proxy) {
  if (std::exchange(proxy.queued, false)) std::erase(queue_, &proxy);
  if (std::exchange(proxy.changed, false)) std::erase(changed_, &proxy);
  if (proxy.leaf) tree_of(proxy).remove(std::exchange(proxy.leaf, nullptr));
}

void ColliderIndex::catch_up() {
  for (Proxy* proxy : queue_) {
    proxy->queued = false;
    proxy->collider.contain([&] { place(*proxy); });
  }
  // Leaves inserted one at a time can make a lopsided tree. Rebuilding costs more, so 299 changes
  // leave it as it is and 300 rebuild it.
  if (queue_.size() >= whole_scene) solids_.optimizeTopDown(4);
  queue_.clear();
}

void ColliderIndex::place(Proxy& proxy) {
  proxy.refresh();
  btDbvtVolume volume = volume_of(proxy.bounds);
  if (proxy.leaf) {
    // A box still inside its leaf's volume leaves the tree untouched; otherwise the leaf gets the
    // new box with slack on every side.
    tree_of(proxy).update(proxy.leaf, volume, slack);
    proxy.changed_in_step = clock::step();
  } else {
    proxy.leaf = tree_of(proxy).insert(volume, &proxy);
  }
  if (!std::exchange(proxy.changed, true)) changed_.push_back(&proxy);
}

std::vector<Proxy*> ColliderIndex::within(const Bounds& bounds, LayerMask layers, Kinds kinds) {
  catch_up();
  Collector collector{layers};
  const btDbvtVolume volume = volume_of(bounds);
  if (kinds != Kinds::triggers) solids_.collideTVNoStackAlloc(solids_.m_root, volume, stack_, collector);
  if (kinds != Kinds::solids) triggers_.collideTVNoStackAlloc(triggers_.m_root, volume, stack_, collector);
  // Leaves may be larger than the boxes they stand for, so the hits are checked against the real
  // ones.
  std::erase_if(collector.found, [&](const Proxy* proxy) { return !proxy->bounds.overlaps(bounds); });
  return std::move(collector.found);
}

std::vector<Proxy*> ColliderIndex::along(const Ray& ray, float radius, float reach, LayerMask layers, Kinds kinds) {
  catch_up();
  Collector collector{layers};
  // The ray test multiplies by reciprocals; a huge number stands in for the infinite one of an
  // axis along which the ray doesn't move.
  const auto reciprocal = [](float value) { return value == 0 ? BT_LARGE_FLOAT : 1.0 / value; };
  const btVector3 slopes{reciprocal(ray.direction.x), reciprocal(ray.direction.y), reciprocal(ray.direction.z)};
  unsigned signs[3] = {slopes.x() < 0, slopes.y() < 0, slopes.z() < 0};  // NOLINT(modernize-avoid-c-arrays)
  const btVector3 extent = to_bullet(Vec3{radius});
  const auto search = [&](const btDbvt& tree) {
    // Each box is widened by the radius and the ball treated as a point: with 0.3, a box from 2 to
    // 3 is tested as 1.7 to 3.3.
    tree.rayTestInternal(tree.m_root, to_bullet(ray.origin), to_bullet(ray.at(reach)), slopes, signs, reach, -extent,
                         extent, stack_, collector);
  };
  if (kinds != Kinds::triggers) search(solids_);
  if (kinds != Kinds::solids) search(triggers_);
  return std::move(collector.found);
}

const std::vector<Proxy*>& ColliderIndex::changed() {
  catch_up();
  return changed_;
}

void ColliderIndex::forget_changes() {
  // With its flag left set, a proxy would not be listed again at its next move.
  for (Proxy* proxy : changed_) proxy->changed = false;
  changed_.clear();
}

}  // namespace encerrado::detail
