/*
 * Switches sound by the player's presence in a trigger volume: one zone sets up its own box,
 * reverb and looping source, the other enables a source on its parent.
 */
#include "game/audio/sound_zones.h"

#include "engine/physics/physics.h"

namespace encerrado {

void SimpleBoxReverb::on_create() {
  auto& box = object().get_or_add<BoxCollider>();
  box.set_trigger(true);
  box.set_size(boxSize);
  box.set_centre(boxCenter);
  reverb = object().get_or_add<ReverbZone>();
  reverb->set_enabled(false);
  audioSource = object().get_or_add<AudioSource>();
  audioSource->loop = true;
  audioSource->play_on_enable = false;
  audioSource->stop();  // it may have been enabled first
}

bool SimpleBoxReverb::is_player(const Collider& other) const {
  // The tag alone is not enough, so a tagged collider without a character controller does not
  // switch the zone.
  return other.object().has_tag(playerTag) && other.get<CharacterController>();
}

void SimpleBoxReverb::on_trigger_enter(Collider& other) {
  if (!is_player(other)) return;
  reverb->set_enabled(true);
  if (!audioSource->playing()) audioSource->play();
}

void SimpleBoxReverb::on_trigger_exit(Collider& other) {
  if (!is_player(other)) return;
  reverb->set_enabled(false);
  audioSource->stop();
}

void ZonaPerro::on_create() {
  // The zone's object must have a parent that carries the source.
  audioSource = object().parent()->get<AudioSource>();
}

void ZonaPerro::let_bark(const Collider& other, bool barking) {
  if (other.object().has_tag(tag::Jugador)) audioSource->set_enabled(barking);
}

}  // namespace encerrado
