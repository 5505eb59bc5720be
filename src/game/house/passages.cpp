/*
 * Moves the player between places and turns his steps and uses into noise, motion or switched
 * objects. Most of it starts from a use or a trigger, and what has to end later, such as a view
 * clip, a black screen or an open floor, is finished by a timer or a coroutine. Many references
 * may be left empty, and the step that needs one is then skipped. The noise makers share one route
 * to the psychopath, nuevo_ruido, while the hatch calls RunToNoise.
 */
#include "game/house/passages.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/audio/sonidos.h"
#include "game/flow/jugador.h"
#include "game/house/barricades.h"
#include "game/player/camara.h"
#include "game/player/fp_controller.h"
#include "game/player/player_damage.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"

namespace encerrado {
namespace {

template <class T>
void find_unless_set(Ref<T>& ref) {
  if (!ref) ref = find<T>();
}

}  // namespace

// Passages.

void Passage::on_create() {
  Elemento::on_create();
  find_unless_set(jugador);
  find_unless_set(psicopata);
  if (const Ref<Camara> eye = find<Camara>()) {
    audioSource = eye->get<AudioSource>();
    // A rig set beforehand is kept; otherwise the object that carries the nearest animator at or
    // above the eye is taken.
    if (!camara) {
      if (const Ref<Animator> rig = eye->object().get_in_parents<Animator>()) camara = rig->object();
    }
  }
  if (camara) animator_camara = camara->get<Animator>();
}

void Passage::on_frame() {
  // Measured from the passage's own position, not from its two ends.
  if (jugador) offer(distance(jugador->position(), position()) <= reach);
}

// Needs the player and both ends to be set; accion_general checks them before it calls this.
Ref<Object> Passage::near_end() const {
  return distance(jugador->position(), punto_2->position()) >= distance(jugador->position(), punto_1->position())
             ? punto_1
             : punto_2;
}

void Passage::accion_general() {
  if (!jugador || !punto_1 || !punto_2) return;
  // Taken before the move starts, since the noise and the destination both depend on where he
  // stands now.
  const Ref<Object> near = near_end();
  if (psicopata && psicopata->persiguiendo) psicopata->nuevo_ruido(*near, true);
  jugador->lerp(near == punto_1 ? punto_2 : punto_1, crossing_seconds);
  if (animator_camara) {
    animator_camara->set_enabled(true);
    // Resets the animator, so that a second crossing starts the clip from its beginning.
    animator_camara->rebind();
    animator_camara->play("Pasar");
    // Timed by the clip and not by the crossing: a Pasadiso gives the camera back after 0.5
    // seconds, while the player is still moving for 2.
    after(clip_seconds_, [this] { desactivar(); });
  }
  if (audioSource && Sonidos::sonidos) {
    audioSource->clip = Sonidos::sonidos->atravesar_agujero;
    audioSource->volume = 0.2F;
    audioSource->loop = false;
    audioSource->play();
  }
}

void Passage::desactivar() {
  if (!animator_camara) return;
  animator_camara->rebind();
  animator_camara->set_enabled(false);
}

void Passage::electrocutar() {
  if (jugador) jugador->electrocutar();
}

// The ladder with fixed ends.

void Ladder::accion_general() {
  // A second climb during the black screen would leave him at one end and believing he is at the other.
  if (climb_.running()) return;
  // He may have left the loft by other means than the ladder (a death sends him back to the bedroom), so the way is
  // taken from the end he is at, not from the last climb.
  if (player) isAtTop = player->position().y > (top.y + bottom.y) / 2;
  // The middle height is (8.365 + 5.1) / 2 = 6.7325, so a player at 8.3 is sent down and one at
  // 5.2 is sent up.
  climb_ = start(climb(isAtTop));
}

Sequence Ladder::climb(bool down) {
  if (CanvasBlackAction) CanvasBlackAction->play("black_screen");
  // Controls and the psychopath's sight go off together for the whole blackout; both ways out of
  // this coroutine must turn the sight on again.
  set_free(false);
  co_await seconds(TimeOff);
  // Killed on the ladder, he has been taken back to where he wakes, and the death gives the controls back itself.
  if (const Ref<Jugador> life = player ? player->get<Jugador>() : Ref<Jugador>{}; life && life->muerto) {
    set_enabled(vision_ai, true);
    co_return;
  }
  if (player) player->set_position(down ? bottom : top);
  // Flipped only once he has been moved, so a death during the blackout leaves it as it was.
  isAtTop = !isAtTop;
  set_free(true);
}

void Ladder::set_free(bool free) const {
  if (player_no_action) set_enabled(player_no_action->get<FP_Controller>(), free);
  set_enabled(vision_ai, free);
}

// The floor that gives way.

void Caida::on_create() {
  find_unless_set(jugador);
  find_unless_set(psicopata);
}

void Caida::on_player_enter(Collider& /*player*/) {
  // The pieces fall on the first entry alone; the steps below run on every entry.
  if (!ya_roto && trozos_suelo) trozos_suelo->play("Caer");
  ya_roto = true;
  set_enabled(suelo, false);
  if (jugador) jugador->asignar_en_el_aire(true);
  if (psicopata && caida_lugar) psicopata->nuevo_ruido(*caida_lugar, false);
  set_active(trozo_techo, false);
  Sonidos::play_at(&Sonidos::suelo_derrumbe, position(), 0.7F);
  after(solid_again_after, [this] { set_enabled(suelo, true); });
}

// The hatch.

void Luk::on_create() {
  Elemento::on_create();
  rb = get<Body>();
  // Kinematic, the hatch hangs in place in spite of gravity until accion_general lets it fall.
  if (rb) rb->set_kinematic(true);
  meshCollider = get<MeshCollider>();
  boxCollider = get<BoxCollider>();
  psicopata = find<Psicopata>();
  audioSource = object().add<AudioSource>();
  audioSource->positional = true;
  audioSource->volume = volume;
}

// Called on every frame once both planks are broken, so it must stay harmless to repeat.
void Luk::EnableInteraction() {
  interactionEnabled = true;
  set_enabled(meshCollider, true);
  set_enabled(boxCollider, true);
}

void Luk::accion_general() {
  // falling_ also keeps a second use from starting another countdown to the destruction.
  if (!interactionEnabled || falling_) return;
  falling_ = true;
  if (rb) rb->let_fall();
  start([this]() -> Sequence {
    co_await seconds(gone_after);
    destroy(object());
  });
}

void Luk::on_contact_enter(const Contact& contact) {
  // While the hatch is still kinematic, contacts are ignored. A speed of exactly 1 is silent too;
  // it has to be greater.
  if (!rb || rb->kinematic() || length(contact.relative_velocity) <= heard_above_speed || !collisionSound) return;
  audioSource->play_one_shot(collisionSound);
  if (psicopata) psicopata->RunToNoise(object(), false);
}

void TrabaPlankaManager::on_frame() {
  if (luk && trabaPlanka1 && trabaPlanka2 && trabaPlanka1->IsBroken() && trabaPlanka2->IsBroken())
    luk->EnableInteraction();
}

// Noise makers.

void Bells::on_create() {
  find_unless_set(psicopata);
}

void Bells::on_player_enter(Collider& /*player*/) {
  if (psicopata) psicopata->nuevo_ruido(object(), false);
  Sonidos::play_at(&Sonidos::bells, position(), 0.4F);
}

void radio::on_create() {
  Elemento::on_create();
  find_unless_set(psicopata);
  audioSource = get<AudioSource>();
  if (audioSource) audioSource->play_on_enable = false;
}

void radio::accion_general() {
  if (esta_abierta) return apagar(true);
  encender();
}

void radio::encender() {
  if (psicopata) psicopata->nuevo_ruido(object(), false);
  esta_abierta = true;
  // With no clip to play, the radio still counts as on and has made its noise, but sonidoIniciado
  // stays false, so on_frame does not switch it off.
  if (sonidos.empty() || !audioSource) return;
  // Stepped before playing and wrapped at the end: with three clips and a start at 0, the order is
  // 1, 2, 0.
  indiceSonido = (indiceSonido + 1) % static_cast<int>(sonidos.size());
  audioSource->loop = false;
  audioSource->play(sonidos[static_cast<std::size_t>(indiceSonido)]);
  sonidoIniciado = true;
}

void radio::apagar(bool con_ruido) {
  if (con_ruido && psicopata) psicopata->nuevo_ruido(object(), false);
  esta_abierta = false;
  sonidoIniciado = false;
  if (audioSource && audioSource->playing()) audioSource->stop();
}

void radio::on_frame() {
  // sonidoIniciado tells a clip that has ended from one that was never started. This switching off
  // makes no noise for him.
  if (esta_abierta && sonidoIniciado && audioSource && !audioSource->playing()) apagar(false);
}

void radio::on_trigger_enter(Collider& other) {
  // Switched off, it has nothing to switch off: as he walks by it would call him to himself, and off his round.
  if (other.has_tag(tag::Psicopata) && esta_abierta) apagar(true);
}

// One-shot switches.

void action_f::accion_general() {
  set_active(object_activate, true);
  set_active(object_activate1, false);
  set_enabled(player, false);
}

void ActiveObject::accion_general() {
  set_active(Object_activate, true);
  destroy(basa);
  if (player) player->OffPlayer();
}

void ActivatableRing::on_create() {
  Elemento::on_create();
  objectRenderer = get<Renderer>();
  objectCollider = get<Collider>();
}

void ActivatableRing::accion_general() {
  // Marks the ring as used before anything else, so the event is raised once even if it is used
  // again.
  if (std::exchange(isActivated, true)) return;
  if (objectRenderer) {
    objectRenderer->set_enabled(false);
  } else {
    log::warning("У кольца нет компонента Renderer.");
  }
  if (objectCollider) {
    objectCollider->set_enabled(false);
  } else {
    log::warning("У кольца нет компонента Collider.");
  }
  log::info("Кольцо активировано и пропало.");
  onRingActivated();
}

// Animation events.

void EventosCollider::desactivar_is_trigger() {
  if (collider) collider->set_trigger(false);
}

void EventosObjetos::desactivar_objeto(int index) {
  // The sign is tested before the cast, because -1 as an unsigned size would become a huge number.
  if (index >= 0 && static_cast<std::size_t>(index) < objetos.size())
    set_active(objetos[static_cast<std::size_t>(index)], false);
}

void EventosAnimacion::desactivar_animator() {
  set_enabled(animator, false);
}

void EventosAnimacion::cambiar_color_material(int index) {
  if (material && index >= 0 && static_cast<std::size_t>(index) < colores.size())
    material->set_color(colores[static_cast<std::size_t>(index)]);
}

}  // namespace encerrado
