#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/proxy.h"

namespace encerrado::detail {

enum class Kinds { solids, triggers, both };

/// Finds colliders by place. A change only queues its collider; the work is done by the next search.
class ColliderIndex {
public:
  /// The collider is new here, or has moved.
  void queue(Proxy& proxy);
  void remove(Proxy& proxy);
  void catch_up();

  /// Those whose boxes meet `bounds`.
  std::vector<Proxy*> within(const Bounds& bounds, LayerMask layers, Kinds kinds);
  /// Those whose boxes a ball may meet on its way; the direction is a unit vector.
  std::vector<Proxy*> along(const Ray& ray, float radius, float reach, LayerMask layers, Kinds kinds);

  /// What has arrived or moved since `forget_changes`.
  const std::vector<Proxy*>& changed();
  void forget_changes();

private:
  btDbvt& tree_of(const Proxy& proxy) { return proxy.trigger ? triggers_ : solids_; }
  void place(Proxy& proxy);

  btDbvt solids_;
  btDbvt triggers_;
  std::vector<Proxy*> queue_;
  std::vector<Proxy*> changed_;
  btAlignedObjectArray<const btDbvtNode*> stack_;
};

}  // namespace encerrado::detail
