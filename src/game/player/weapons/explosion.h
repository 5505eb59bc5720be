#pragma once

#include "engine/core/core.h"

namespace encerrado {

class ExplosionManager : public Component {
public:
  Template explosionPrefab;

  /// A copy of the template, whose sphere collider acts for half a second; it is gone after one.
  Ref<Object> ActivateExplosion(Vec3 position, Quat rotation = no_rotation);
};

/// The reach of an explosion: it kills the player and stuns the psychopath.
class ExplosionTrigger : public Component {
public:
  void on_trigger_enter(Collider& other) override;
};

}  // namespace encerrado
