/*
 * Moves the player through a crack in the wall. Each frame the action is offered or withdrawn by
 * the distance to the crack; a use snaps the player to the nearer end, switches the body off and
 * starts `MovePlayer`, which slides them to the other end and gives everything back. What
 * `on_create` finds on the player is what `set_body` later switches, so `playerObject` has to be
 * set before then.
 */
#include "game/house/fissure.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/search.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/ui/widget.h"
#include "game/flow/jugador.h"
#include "game/player/fp_controller.h"
#include "game/player/objetos_en_mano.h"

namespace encerrado {

void Fissure::on_create() {
  Elemento::on_create();
  jugador = find<Jugador>();
  if (animator_camara) animator_camara = animator_camara->get<Animator>();
  if (!playerObject) return;
  audioSource = playerObject->get<AudioSource>();
  if (!audioSource) audioSource = playerObject->add<AudioSource>();
  charController = playerObject->get<CharacterController>();
  colliders = playerObject->get_all<CapsuleCollider>();
  fpController = playerObject->get<FP_Controller>();
  // Caps the step at the height plus twice the radius: with a height of 1 and a radius of 0.3, a
  // step of 2 becomes 1.6.
  if (charController) {
    charController->step_offset =
        std::min(charController->step_offset, charController->height() + 2 * charController->radius());
  }
}

void Fissure::on_frame() {
  if (!jugador) {
    asignar_accion(Accion::SinAccion);
    return;
  }
  offer(distance(jugador->position(), position()) <= distanceThreshold);
}

void Fissure::accion_general() {
  if (!playerObject) {
    log::warning("playerObject не существует. Взаимодействие невозможно.");
    return;
  }
  if (ObjetosEnMano::shows(ObjetosEnMano::Shovel)) {
    log::info("Лопата в руках, нельзя взаимодействовать с трещиной.");
    return;
  }
  if (!entrada || !salida) {
    log::warning("Entrada или Salida отсутствует. Взаимодействие невозможно.");
    return;
  }
  set_enabled(canvas, false);
  const Vec3 at = playerObject->position();
  const bool from_entrada = distance(at, entrada->position()) <= distance(at, salida->position());
  playerObject->set_position((from_entrada ? entrada : salida)->position());
  set_body(false);
  if (audioSource && soundEffect) audioSource->play_one_shot(soundEffect, 0.5F);
  if (animator_camara) {
    animator_camara->set_enabled(true);
    animator_camara->rebind();
    animator_camara->play("Fissure");
  }
  // After the snap the player stands on one of the ends, so a distance of practically zero tells
  // which, and the other becomes the target.
  const bool on_entrada = distance(playerObject->position(), entrada->position()) <= 0.00001F;
  // A carry still under way is stopped, or two would set the position in the same frames. The new
  // one gives the body back when it ends.
  carry_.stop();
  carry_ = start(MovePlayer((on_entrada ? salida : entrada)->position()));
}

Sequence Fissure::MovePlayer(Vec3 target) {
  const Vec3 from = playerObject->position();
  // Half a second in, the player is a quarter of the way. The loop ends before it sets the full
  // distance, so the line after it does.
  for (float elapsed = 0; elapsed < carry_seconds; elapsed += clock::delta()) {
    playerObject->set_position(lerp(from, target, std::clamp(elapsed / carry_seconds, 0.0F, 1.0F)));
    co_await next_frame();
  }
  playerObject->set_position(target);
  co_await seconds(settle_seconds);
  set_body(true);
  set_enabled(canvas, true);
}

void Fissure::set_body(bool enabled) {
  for (const Ref<CapsuleCollider>& collider : colliders) set_enabled(collider, enabled);
  set_enabled(charController, enabled);
  set_enabled(fpController, enabled);
}

}  // namespace encerrado
