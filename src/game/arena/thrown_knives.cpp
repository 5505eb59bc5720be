/*
 * Lands the boss's thrown knives and swaps his fake knife for the real one and back. A thrown
 * knife finds its target in two ways, by a sphere swept along its last move and by its trigger
 * collider, and hasHit makes the first of them the only one that counts. The spawner notes the
 * real knife's pose before dropping it, and the return uses that pose.
 */
#include "game/arena/thrown_knives.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/arena/fight_end.h"
#include "game/player/cartera.h"
#include "game/player/player_damage.h"
#include "game/tags.h"

namespace encerrado {
namespace {

/// The player's wounds, if the collider is the player's.
Ref<PlayerDamage> wounds_of(const Collider& other) {
  if (!other.object().has_tag(tag::Jugador)) return {};
  return other.object().get<PlayerDamage>();
}

}  // namespace

void SpecialKnife::on_create() {
  knifeCollider = object().get<SphereCollider>();
  if (!knifeCollider) knifeCollider = object().add<SphereCollider>();
  knifeCollider->set_trigger(true);
  knifeCollider->set_radius(defaultRadius);
}

void SpecialKnife::ActivateFuryMode(float furyRadius) {
  // The sweep reads its radius from this collider, so both ways of hitting widen together.
  if (knifeCollider) knifeCollider->set_radius(furyRadius);
}

void SpecialKnife::on_start() {
  // Without this the first sweep would start from the world's origin.
  previousPosition = position();
  object().destroy_after(lifeTime);
}

void SpecialKnife::on_frame() {
  if (hasHit) return;
  const Vec3 move = position() - previousPosition;
  // A knife that has not moved gives no direction to sweep. At 60 units a second and 60 frames a
  // second it moves 1 unit a frame, more than the 0.6 width of its default sphere, so overlap
  // alone could skip a thin target.
  if (length(move) > 0 && knifeCollider) {
    for (const Hit& hit : physics::sphere_cast_all({previousPosition, move}, knifeCollider->radius(), length(move))) {
      if (!hit.object().has_tag(tag::Jugador)) continue;
      if (const Ref<PlayerDamage> player = wounds_of(*hit.collider)) {
        player->TakeDamage(damage);
        log::info("Урон нанесен игроку через защиту от пропусков кадров!");
      }
      hasHit = true;
      object().destroy();
      return;
    }
  }
  previousPosition = position();
}

void SpecialKnife::on_trigger_enter(Collider& other) {
  // The thrower's side and other triggers let the knife through; whatever else it touches ends it,
  // player or not.
  if (hasHit || other.object().has_tag(tag::Enemy) || other.is_trigger()) return;
  strike(other);
}

void SpecialKnife::strike(Collider& other) {
  if (const Ref<PlayerDamage> player = wounds_of(other)) player->TakeDamage(damage);
  hasHit = true;
  object().destroy();
}

void KnifeSpawner::SpawnRealKnife() {
  if (realKnife) {
    realKnifeInitialPosition = realKnife->position();
    realKnifeInitialRotation = realKnife->rotation();
  }
  set_active(fakeKnife, false);
  if (!realKnife) return log::error("Реальный нож не назначен в инспекторе!");
  realKnife->set_parent(nullptr);
  if (knifeSpawnPoint) realKnife->set_pose({knifeSpawnPoint->position(), knifeSpawnPoint->rotation()});
  realKnife->set_active(true);
  if (const Ref<Body> body = realKnife->get<Body>()) {
    body->let_fall();
    // Speed left from an earlier fall must not carry into this one.
    body->set_velocity(Vec3{0});
  }
}

void KnifeSpawner::ReturnKnifeToFake() {
  // Checked before anything changes, so a knife in the player's hand stays active and the fake one
  // stays hidden.
  if (holding<KnifeArena>()) {
    return log::warning("Нельзя активировать фейковый нож, так как реальный нож находится в инвентаре.");
  }
  if (realKnife) {
    realKnife->set_pose({realKnifeInitialPosition, realKnifeInitialRotation});
    realKnife->set_active(false);
  }
  set_active(fakeKnife, true);
}

}  // namespace encerrado
