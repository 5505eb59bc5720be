/*
 * Loads a dart into the blowpipe in the hand, shoots it, and settles what it strikes. Taking a
 * dart makes it a child of the hand model and switches it off; `disparar` sets it loose as a
 * physics body, and its contact then decides between a stun and a miss. `cargada` and `dardo`
 * change together, while `dardo_disparado` tells a dart in flight from one that lies waiting.
 */
#include "game/player/weapons/bambu.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "game/audio/sonidos.h"
#include "game/player/cartera.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/weapons/body_handling.h"
#include "game/psychopath/cues.h"
#include "game/tags.h"

namespace encerrado {
namespace {

constexpr Vec3 in_the_pipe{0, 0, -0.15F};
constexpr float speed_kept_by_a_miss = 0.2F;

bool holds_empty_blowpipe() {
  return holding<Bambu>() && Cartera::cartera->arma_en_mano && !Cartera::cartera->arma_en_mano->cargada;
}

}  // namespace

void Bambu::on_frame() {
  // The first gives it back to the aim ray, so its name is shown although it cannot be taken.
  asignar_accion(Accion::Agarrar);
  asignar_accion(Accion::SinAccion);
}

Objeto::HandModel Bambu::hand_model() const {
  return {ObjetosEnMano::bambu, "E_Bambu"};
}

void Bambu::accion_general() {
  Arma::accion_general();
  Cartera::cartera->arma_en_mano = ObjetosEnMano::bambu->get<Bambu>();
}

void Bambu::accion_secundaria(bool expulsarHaciaAdelante) {
  Arma::accion_secundaria(expulsarHaciaAdelante);
  Cartera::cartera->arma_en_mano = nullptr;
}

void Bambu::asignar_dardo(Dardo& loaded) {
  loaded.object().set_parent(object());
  dardo = loaded;
  cargada = true;
}

void Bambu::disparar() {
  if (!cargada) return;
  Object& dart = dardo->object();
  // The pose is set while the dart is still the pipe's child, so that it counts from the pipe;
  // only then is it detached.
  dart.set_local_pose({in_the_pipe}).set_parent(nullptr).set_active(true);
  dardo->dardo_disparado = true;
  // A dart that stuck in a body was left as a trigger, and must be solid again to make contact.
  dart.get<Collider>()->set_trigger(false);
  dart.get<Body>()->let_fall();
  dart.get<Body>()->set_velocity(object().forward() * fuerza);
  cargada = false;
  dardo = nullptr;
  Sonidos::play_at(&Sonidos::lanzar_dardo, position(), 0.6F);
}

void Dardo::on_frame() {
  offer(holds_empty_blowpipe());
}

void Dardo::accion_general() {
  if (!holds_empty_blowpipe()) return;
  Sonidos::play_at(&Sonidos::agarrar_objeto, position());
  bambu->asignar_dardo(*this);
  dardo_disparado = false;
  object().set_active(false);
}

void Dardo::on_contact_enter(const Contact& contact) {
  if (!dardo_disparado || rb->kinematic()) return;
  Object& struck = contact.other();
  // A dart that strikes at a speed of 20 goes on at 4. It still counts as shot, so a bounce into a
  // bone stuns too.
  if (!struck.has_tag(tag::Hueso)) return rb->set_velocity(rb->velocity() * speed_kept_by_a_miss);
  struck.get<Hueso>()->aplicar_fuerza(object().forward());
  rb->hold_still();
  get<Collider>()->set_trigger(true);
  object().set_parent(struck);
  if (const auto notice = find<AvisoPsicopataDespierte>()) notice->Activar();
  Sonidos::play_at(&Sonidos::cortar, position(), 0.3F);
}

}  // namespace encerrado
