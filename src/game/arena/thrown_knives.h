#pragma once

#include "engine/core/core.h"

namespace encerrado {

class SphereCollider;

namespace tag {
inline constexpr std::string_view Knife = "Knife";  ///< a knife in flight
}

/// A knife that the boss throws. It hurts the player that it meets and goes, and a wall stops it. Its own move is
/// swept each frame, so that a fast knife cannot pass through the player between two frames.
class SpecialKnife : public Component {
public:
  int damage = 10;
  float lifeTime = 5;
  float defaultRadius = 0.3F;
  bool hasHit = false;
  Ref<SphereCollider> knifeCollider;
  Vec3 previousPosition{0};

  /// Widens its reach.
  void ActivateFuryMode(float furyRadius);

  void on_create() override;
  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Collider& other) override;

private:
  /// Wounds the player that `other` belongs to, if it is theirs, and goes.
  void strike(Collider& other);
};

/// The boss's knife: the fake one in his hand, and the real one that falls where the player can take it while he is
/// down, and goes back when he gets up unless the player holds it.
class KnifeSpawner : public Component {
public:
  Ref<Object> fakeKnife;
  Ref<Object> realKnife;
  Ref<Object> knifeSpawnPoint;
  Vec3 realKnifeInitialPosition{0};
  Quat realKnifeInitialRotation{1, 0, 0, 0};

  void SpawnRealKnife();
  void ReturnKnifeToFake();
};

}  // namespace encerrado
