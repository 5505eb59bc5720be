/*
 * Ties objects to moving ground by parenting them, and reports platform motion and hard landings.
 * Contact sets both the player's parent and the stabilizer's target, which is then followed in
 * each physics step.
 */
#include "game/player/platforms.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "game/tags.h"

namespace encerrado {

void Platform::carry(const Contact& contact, const Ref<Object>& carrier) {
  Object& player = contact.other();
  if (!player.has_tag(tag::Jugador)) return;
  // On exit the carrier is null, so the same two assignments undo the attachment.
  player.set_parent(carrier);
  if (const Ref stabilizer = player.get<PlayerStabilizer>()) stabilizer->platform = carrier;
}

void PlayerStabilizer::on_physics_step() {
  if (platform) object().set_position(platform->position());
}

void PlatformAttachment::on_trigger_enter(Collider& other) {
  if (!other.has_tag("Platform")) return;
  attachedPlatform = other.object();
  object().set_parent(attachedPlatform);
}

void PlatformAttachment::on_trigger_exit(Collider& other) {
  // With overlapping volumes, entering B before leaving A keeps B, because the exit from A no
  // longer matches.
  if (attachedPlatform != &other.object()) return;
  attachedPlatform = {};
  object().set_parent(nullptr);
}

void MovingPlatform::on_physics_step() {
  const Vec3 velocity = get<Body>()->velocity();
  // Compares squares, so the limit is a speed of 0.00001.
  if (dot(velocity, velocity) >= 1e-10F) OnSurfaceVelocityChanged(velocity);
}

void PlayerController::on_contact_enter(const Contact& contact) {
  if (!contact.other().has_tag(tag::Player) || length(contact.relative_velocity) <= fallVelocityThreshold) return;
  impactSound->play();
  playerAnimator->set_trigger("Fall");
}

}  // namespace encerrado
