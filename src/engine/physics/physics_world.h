#pragma once

#include "engine/core/system.h"
#include "engine/physics/dynamics.h"

namespace encerrado::detail {

/// Runs a physics step: the simulation, then the trigger and contact hooks.
class PhysicsWorld : public System {
public:
  void run(Phase phase) override;

  void remove(Proxy& proxy);
  /// The collider's layer, body or trigger flag has changed. The pairs that it is in are tested again.
  void reclassify(Proxy& proxy);

  CollisionFilter filter;
  LayerMask default_layers = LayerMask::all();
  ColliderIndex index;
  Meetings overlaps;
  Meetings contacts;
  Dynamics dynamics{index, filter, contacts};

private:
  void find_overlaps();
};

}  // namespace encerrado::detail
