/*
 * Handles props that use up a held item or break, and volumes that go off once. The consumers
 * share one path in Consumer::accion_general: checks, then animation, sound and noise as the rules
 * ask, then the hand is emptied and take_in() removes the item's copies or shows what replaces
 * them. The vice works in two steps, placing the wooden box on one use and crushing it on the
 * next. Several actions also report a noise to the psychopath.
 */
#include "game/house/consumers.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "game/audio/sonidos.h"
#include "game/flow/car_escape.h"
#include "game/flow/jugador.h"
#include "game/house/gasoline_place.h"
#include "game/player/controlador.h"
#include "game/player/objetos_en_mano.h"
#include "game/psychopath/psicopata.h"
#include "game/tags.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {
namespace {

void destroy_all(std::initializer_list<Ref<Object>> copies) {
  for (const Ref<Object>& copy : copies) destroy(copy);
}

/// For one second, in the language of the launch.
void tell(const Ref<UI_CManager>& display, const std::string& english, const std::string& other) {
  if (display) display->DisplayTextAndImage(translated(english, other), nullptr, 1);
}

/// The intact model is the first child and the broken one the second.
enum Model : std::size_t { sano, roto };

void show_broken(const Object& prop) {
  set_active(prop.child(sano), false);
  set_active(prop.child(roto), true);
}

}  // namespace

// What takes the item in the hand.

void Consumer::on_create() {
  Elemento::on_create();
  // Looks up only what the rules ask for; whatever stays null is skipped in accion_general.
  if (rules_.opens) animator = object().get_in_parents<Animator>();
  if (rules_.heard) psicopata = find<Psicopata>();
}

// accepts() runs before the hand is checked, so need_gasoline can show its message even to empty
// hands. The hand lets go before take_in() destroys the item's copies, and abierto keeps the car
// from being counted twice.
void Consumer::accion_general() {
  if (abierto || !accepts() || !item_in_hand()) return;
  if (animator) animator->play("Abrir");
  abierto = true;
  if (rules_.sound) Sonidos::play_at(rules_.sound, position(), rules_.volume);
  if (psicopata) psicopata->nuevo_ruido(object(), false);
  if (Controlador::controlador) Controlador::controlador->soltar_objeto();
  take_in();
  if (rules_.for_the_car) Car_Escape::count_one();
}

need_gasoline::need_gasoline() : ItemConsumer{{.sound = &Sonidos::gasoline, .volume = 0.35F, .for_the_car = true}} {}

// One used spot among the linked ones is enough to refuse the item, and null entries are passed
// over. The refusal stands during the cooldown too; only the message is held back.
bool need_gasoline::accepts() {
  const bool poured =
      std::ranges::any_of(linkedGasolinePlaces, [](const Ref<GasolinePlace>& spot) { return spot && spot->isUsed; });
  if (!poured) return true;
  if (!cooldown_.take(interactionCooldown)) return false;
  tell(uiManager, actionTextEnglish, actionTextEspañol);
  return false;
}

void need_gasoline::take_in() {
  destroy_all({gasoline, gasoline1, gasoline2, need_gasoline_delete});
}

need_battery::need_battery() : ItemConsumer{{.sound = &Sonidos::woman, .for_the_car = true}} {}

void need_battery::take_in() {
  set_active(battery_trigger, false);
  destroy_all({battery, battery1, battery2});
}

need_car_key::need_car_key() : ItemConsumer{{.sound = &Sonidos::car_key, .for_the_car = true}} {}

void need_car_key::take_in() {
  set_active(car_key, false);
  destroy_all({real_car_key, real_car_key1});
}

BookToShelf::BookToShelf() : ItemConsumer{{.sound = &Sonidos::book_shelf, .volume = 0.85F}} {}

void BookToShelf::take_in() {
  destroy_all({book, book1, book2});
}

// With opens off no Animator is looked up, so placing the board plays no animation.
BoardPlace::BoardPlace() : ItemConsumer{{.opens = false}} {}

void BoardPlace::take_in() {
  set_active(actionPlace, true);
  destroy_all({boardObject, barier});
}

Sink::Sink() : ItemConsumer{{.opens = false, .heard = true}} {}

void Sink::take_in() {
  set_active(action_sink, true);
  destroy(bucket);
}

// The ice.

void ice_::accion_general() {
  // Tested before _ice, so a player without the bucket gets the message even after the ice has
  // gone.
  if (!holding<Bucket>()) return tell(uiManager, noBucketTextEnglish, noBucketTextEspañol);
  if (_ice) return;
  if (animator) animator->play("ice_off");
  _ice = true;
  Sonidos::play_at(&Sonidos::ice_off, position(), 0.35F);
  if (Controlador::controlador) Controlador::controlador->soltar_objeto();
  destroy(bucket_del);
  if (targetMaterial) start(melt());
}

Sequence ice_::melt() {
  // The lambda holds its own pointer to the material, so the tween does not depend on this
  // object's field.
  const std::shared_ptr<Material> material = targetMaterial;
  co_await tween(melting_seconds, [material](float t) {
    // Both values change in a straight line: _Edge from 0.5 to 0.067 and _Progress from 0.565 to
    // 0.504, so at t = 0.5 they are 0.2835 and 0.5345.
    material->set("_Edge", 0.5F + t * (0.067F - 0.5F));
    material->set("_Progress", 0.565F + t * (0.504F - 0.565F));
  });
}

// melt() writes to the shared material itself, so its end values stay there until they are put
// back.
void ice_::ResetMaterial() const {
  if (!targetMaterial) return;
  targetMaterial->set("_Edge", originalEdge);
  targetMaterial->set("_Progress", originalProgress);
}

// What the hammer or the hand breaks.

void Calefon::on_create() {
  Elemento::on_create();
  // The children are taken by position: 0 carries the steam and 1 is the zone that accion_general
  // switches off.
  if (const Ref<Object> steam = object().child(0)) vapor = steam->get<ParticleSystem>();
  zona_mortal = object().child(1);
}

void Calefon::accion_general() {
  if (vapor) vapor->stop();
  set_active(zona_mortal, false);
}

void Espejo::on_create() {
  Elemento::on_create();
  box_collider = get<BoxCollider>();
}

void Espejo::accion_general() {
  if (ya_esta_roto) return;
  for (const Ref<Body>& glass : vidrios) {
    if (!glass) continue;
    // A piece has to stop being kinematic before gravity can act on it. The random x and y spin
    // makes the pieces tumble differently, while z stays at -3.
    glass->set_kinematic(false);
    glass->set_gravity(true);
    glass->set_angular_velocity({chance().range(-1, 1), chance().range(-1, 1), -3});
  }
  if (fuente_de_sonido) fuente_de_sonido->play();
  set_enabled(box_collider, false);
  ya_esta_roto = true;
  Sonidos::play_at(&Sonidos::romper_vidrio, position(), 0.2F);
}

void Cuadro::on_start() {
  set_active(object().child(roto), false);
  asignar_accion(Accion::Romper);
}

void Cuadro::accion_general() {
  if (ya_esta_roto) return;
  show_broken(object());
  // What it hid can be reached now.
  for (const Ref<Collider>& solid : object().get_all<Collider>()) set_enabled(solid, false);
  asignar_accion(Accion::SinAccion);
  ya_esta_roto = true;
  Sonidos::play_at(&Sonidos::romper_pintura, position(), 0.7F);
}

// The vice.

void Morza::on_create() {
  Elemento::on_create();
  llave_azul = object().child(0);
  animator = get<Animator>();
  psicopata = find<Psicopata>();
}

void Morza::on_start() {
  set_active(llave_azul, false);
}

void Morza::accion_general() {
  if (!caja_de_madera) return;
  if (caja_colocada) return aplastar();
  colocar();
}

void Morza::colocar() {
  CajaDeMadera& box = *caja_de_madera;
  box.object().set_active(true);
  if (const Ref<BoxCollider> own = box.get<BoxCollider>()) own->set_trigger(true);
  box.asignar_accion(Accion::SinAccion);
  // The position and rotation are relative to the vice, so the parent has to be set first.
  box.object().set_parent(object(), Keep::local_pose).set_local_position(caja_posicion).set_local_euler(caja_rotacion);
  box.inmovilizar();
  box.colocar();
  // The hands and the record in Cartera are cleared separately; with only one done, the two would
  // disagree about what is held.
  ObjetosEnMano::vaciar_manos();
  if (Cartera::cartera) Cartera::cartera->objeto_en_mano = {};
  caja_colocada = true;
}

void Morza::aplastar() {
  caja_de_madera->explotar();
  set_active(llave_azul, true);
  if (animator) animator->play("Cerrar");
  caja_colocada = false;
  caja_de_madera->trigger(false);
  // The noise is reported at the player, not at the vice.
  if (const Ref<Jugador> player = find<Jugador>(); psicopata && player) psicopata->nuevo_ruido(player->object(), false);
}

// Volumes that set something off once.

void BookshelfMove::on_create() {
  psicopata = find<Psicopata>();
}

void BookshelfMove::on_played() {
  if (psicopata) psicopata->nuevo_ruido(object(), false);
}

void WatterToBucket::on_create() {
  if (!animator) animator = object().get_in_parents<Animator>();
  psicopata = find<Psicopata>();
}

void WatterToBucket::on_trigger_enter(Collider& other) {
  // Objects without the Bucket tag leave isPlayed alone, so they cannot use up the one time.
  if (isPlayed || !other.has_tag(tag::Bucket)) return;
  if (animator) animator->play("mixer");
  isPlayed = true;
  if (psicopata) psicopata->nuevo_ruido(object(), false);
}

}  // namespace encerrado
