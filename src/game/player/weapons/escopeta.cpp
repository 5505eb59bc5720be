/*
 * Fires the shotgun's single cartridge along the camera's aim and decides by the target's tag what
 * becomes of it. `disparar` sweeps a sphere, `strike` sorts the hit, and `stun` deals with the
 * psychopath. Taking the gun records it as `arma_en_mano`, which is where a `Cartucho` looks for a
 * gun to load.
 */
#include "game/player/weapons/escopeta.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/queries.h"
#include "game/audio/sonidos.h"
#include "game/flow/jugador.h"
#include "game/house/camara_de_vigilancia.h"
#include "game/house/gancho.h"
#include "game/house/pickups.h"
#include "game/layers.h"
#include "game/player/camara.h"
#include "game/player/cartera.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/weapons/body_handling.h"
#include "game/player/weapons/explosion.h"
#include "game/psychopath/cues.h"
#include "game/psychopath/psicopata.h"
#include "game/tags.h"

namespace encerrado {
namespace {

constexpr float range = 100;
constexpr float knock_back = 1.5F;

}  // namespace

void Escopeta::on_create() {
  Arma::on_create();
  explosionManager = find<ExplosionManager>();
  if (!explosionManager) log::error("ExplosionManager is not found in the scene!");
}

Objeto::HandModel Escopeta::hand_model() const {
  return {ObjetosEnMano::escopeta, "E_Escopeta"};
}

void Escopeta::accion_general() {
  Arma::accion_general();
  if (animator) animator->restart(hand_model().state);
  Cartera::cartera->arma_en_mano = this;
}

void Escopeta::accion_secundaria(bool expulsarHaciaAdelante) {
  Arma::accion_secundaria(expulsarHaciaAdelante);
  Cartera::cartera->arma_en_mano = nullptr;
}

void Escopeta::disparar() {
  if (!cargada) return;
  // The mask lists just the layers that a shot can act on; what lies on others neither stops the
  // sweep nor is struck.
  const auto hit =
      physics::sphere_cast(camara->aim(), radioDeImpacto, range, {layer::Hueso, layer::Elemento, layer::RealTimeLight});
  // After the player's death a shot still sounds and uses up the cartridge, but strikes nothing.
  if (hit && !find<Jugador>()->muerto) strike(*hit);
  camara->get<AudioSource>()->play_one_shot(Sonidos::sonidos->escopeta_disparo);
  if (animator) animator->set_trigger("shoot");
  cargada = false;
}

void Escopeta::strike(const Hit& hit) {
  Object& target = hit.collider->owner();
  // The tag is not enough to tell gasoline from other objects, so the component is asked for as
  // well.
  if (target.has_tag(tag::Object) && target.get<Gasoline>()) {
    target.set_active(false);
    if (explosionManager) explosionManager->ActivateExplosion(hit.point);
  } else if (target.has_tag(tag::Hueso)) {
    stun(hit);
  } else if (target.has_tag(hook_tag)) {
    target.get<Gancho>()->destruir();
  } else if (target.has_tag(camera_tag)) {
    target.get<CamaraDeVigilancia>()->romper();
  }
}

void Escopeta::stun(const Hit& hit) {
  // While he is down, another hit makes no new stun, noise or notice.
  if (psicopata->isRagdoll) return;
  psicopata->ragdoll(true);
  psicopata->nuevo_ruido(object());
  const Ray aim = camara->aim();
  // The part is drawn up to 1.5 metres beyond the point of the hit, or less if a wall is nearer.
  hit.collider->owner().get<DispararRigidbody>()->disparar(aim.origin, aim.direction, knock_back, hit.point);
  if (const auto notice = find<AvisoPsicopataDespierte>()) notice->Activar();
}

void Cartucho::accion_general() {
  // Empty for bare hands and for another weapon, in which case the cartridge stays where it lies.
  const Ref<Escopeta> escopeta = Cartera::cartera->arma_en_mano.as<Escopeta>();
  if (!escopeta || escopeta->cargada) return;
  Sonidos::play_at(&Sonidos::escopeta_recarga, position(), 0.5F);
  escopeta->asignar_cartucho();
  object().set_active(false);
}

}  // namespace encerrado
