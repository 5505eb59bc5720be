/*
 * Spawns a short-lived explosion and, through its trigger, kills the player or stuns the
 * psychopath when they come into its reach.
 */
#include "game/player/weapons/explosion.h"

#include "engine/physics/collider.h"
#include "game/psychopath/psicopata.h"
#include "game/tags.h"

namespace encerrado {

Ref<Object> ExplosionManager::ActivateExplosion(Vec3 position, Quat rotation) {
  if (!explosionPrefab) {
    log::error("Explosion prefab not assigned!");
    return {};
  }
  log::info("Instantiating explosion at: {}", position);
  Object& explosion = explosionPrefab.spawn({position, rotation});
  log::info("Explosion instantiated. Starting deactivation...");
  // The collider goes off halfway through the object's life: whoever walks in after 0.7 seconds
  // still finds the explosion there, but not its reach.
  after(0.5F, [reach = explosion.get<SphereCollider>()] { set_enabled(reach, false); });
  explosion.destroy_after(1);
  return explosion;
}

void ExplosionTrigger::on_trigger_enter(Collider& other) {
  if (other.has_tag(tag::Jugador)) find<Psicopata>()->dead_explosion();
  if (other.has_tag(tag::Psicopata)) find<Psicopata>()->ragdoll(true);
}

}  // namespace encerrado
