/*
 * Runs a pick-up's cycle from the world to the hand and back. Taking it records it in the shared
 * Cartera and deactivates it; letting go reactivates it by the camera, pushes its body and sets
 * arrojado, so that a later floor contact can make a noise for the psychopath. Physics steps
 * recover one that falls past the floors, and water draws it to the water's height before its body
 * is stilled.
 */
#include "game/player/objeto.h"

#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "game/audio/sonidos.h"
#include "game/layers.h"
#include "game/player/camara.h"
#include "game/player/cartera.h"
#include "game/player/objetos_en_mano.h"
#include "game/psychopath/psicopata.h"
#include "game/tags.h"

namespace encerrado {
namespace {

constexpr float runaway_speed = 10;
constexpr float refuge_height = 0.3F;

std::optional<Hit> floor_below(Vec3 point) {
  const LayerMask floors{layer::PisoAgente, layer::PisoAgenteFantasma, layer::Escalera};
  return physics::raycast({point, axis::down}, physics::unlimited, floors, Triggers::ignore);
}

Vec3 random_spin() {
  const auto draw = [] { return static_cast<float>(chance().whole(-3, 3)); };
  return Vec3{draw(), draw(), draw()};
}

}  // namespace

void Objeto::on_create() {
  Elemento::on_create();
  psicopata = find<Psicopata>();
  rb = get<Body>();
  camara = find<Camara>();
  // Gives an object that has never been released a place to return to.
  refuge_ = position();
  asignar_accion(Accion::Agarrar);
}

void Objeto::accion_general() {
  // The held item goes first: releasing it clears objeto_en_mano and hides the hand models, which
  // would undo the pick-up below if it came later.
  if (const Ref held = Cartera::cartera->obtener_contenido()) held->accion_secundaria(false);
  agarrar_objeto();
  const HandModel hand = hand_model();
  if (hand.model) ObjetosEnMano::activar_elemento(hand.model, hand.state);
}

void Objeto::agarrar_objeto() {
  arrojado = false;
  Cartera::cartera->objeto_en_mano = this;
  object().set_active(false);
  Sonidos::play_at(&Sonidos::agarrar_objeto, position());
}

void Objeto::accion_secundaria(bool /*expulsarHaciaAdelante*/) {
  if (Cartera::cartera->objeto_en_mano == this && camara) soltar_objeto({0, 0, -0.035F}, camara->object().forward(), 1);
}

void Objeto::soltar_objeto(Vec3 desfaseDeLaCamara, Vec3 direccion, float fuerza) {
  Cartera::cartera->objeto_en_mano = {};
  ObjetosEnMano::vaciar_manos();
  // Out of the drawer or off the shelf that it came from, which may move or be switched off.
  object().set_parent(nullptr).set_active(true);
  if (camara) object().set_position(camara->position() + desfaseDeLaCamara);
  // Taken at each release: a floor at height 1 gives a refuge at 1.3. With no floor below, the
  // earlier refuge stays.
  if (const auto floor = floor_below(position())) refuge_ = floor->point + axis::up * refuge_height;
  if (rb) {
    rb->let_fall();
    rb->set_velocity(direccion * fuerza);
    rb->set_angular_velocity(random_spin());
  }
  arrojado = true;
  log::info("Object {0} was thrown with force {1} in direction {2}.", object().name(), fuerza, direccion);
}

void Objeto::on_contact_enter(const Contact& contact) {
  if (arrojado) colision(contact);
}

void Objeto::colision(const Contact& coll) {
  // Other contacts leave arrojado set, so an object that hits a wall first still sounds when it
  // reaches the floor.
  if (liviano || !(coll.collider.has_tag(tag::Piso) || coll.collider.has_tag(tag::Escalera))) return;
  if (psicopata) psicopata->nuevo_ruido(object(), false);
  arrojado = false;
  play_clip_at_point(sonidoCaida, position(), 0.75F);
}

// Acts only on a fall faster than 10 with no floor beneath. The raycast stands last in the test,
// so slower objects never pay for it.
void Objeto::on_physics_step() {
  // Looked for from above, as a fast fall can end with the base a little way into the floor.
  if (!rb || rb->velocity().y >= -runaway_speed || floor_below(position() + axis::up * 0.5F)) return;
  object().set_position(refuge_);
  rb->set_velocity(Vec3{0});
  rb->set_angular_velocity(Vec3{0});
}

void Objeto::on_trigger_stay(Collider& other) {
  if (!rb || !other.has_tag("Agua")) return;
  if (!rb->kinematic()) after(0.5F, [this] { dormir_rigidbody(); });
  Vec3 place = position();
  // Closes a fraction of the gap each step: with a step of 0.02, a gap of 1 shrinks by 0.02, then
  // by less and less.
  place.y = lerp(place.y, other.position().y, clock::delta());
  object().set_position(place);
  log::info("Object {0} moving in water: new Y position = {1}", object().name(), place.y);
}

void Objeto::dormir_rigidbody() {
  // The call comes half a second after it was queued, and the object may have been picked up
  // since.
  if (!rb || Cartera::cartera->objeto_en_mano == this) return;
  rb->hold_still();
  log::info("Object {0} not in hand, setting isKinematic: {1}, useGravity: {2}", object().name(), rb->kinematic(),
            rb->uses_gravity());
}

}  // namespace encerrado
