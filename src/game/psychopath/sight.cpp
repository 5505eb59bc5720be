/*
 * Starts, keeps up and ends the chase for the sights built on it. A clear line is needed to begin;
 * after that `en_zona` carries the chase until lose_sight() clears it or he is blinded. The two
 * triggers are swapped along with it, and the derived sights decide when to call what.
 */
#include "game/psychopath/sight.h"

#include "engine/physics/queries.h"
#include "game/flow/jugador.h"
#include "game/layers.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/estados.h"
#include "game/psychopath/psicopata.h"
#include "game/tags.h"

namespace encerrado {

void Sight::on_create() {
  psicopata = find<Psicopata>();
  jugador = find<Jugador>();
  agitacion = find<Agitacion>();
  mesh_collider = get<ConvexCollider>();
  capsule_collider = get<CapsuleCollider>();
}

bool Sight::lo_ve() const {
  using namespace layer;
  const auto hit =
      psicopata->raycast_hit(player->position(), {Estatico, EstaticoLigeroAlSonido, layer::Jugador, layer::Elemento,
                                                  ElementoConColision, PisoAgente, Techo, SoloConElPsicopata});
  // The first thing met must be the player himself; a ray that meets nothing counts as not seeing
  // him.
  return hit && hit->collider->has_tag(tag::Jugador);
}

void Sight::perseguir() {
  psicopata->actualizar_destino(jugador->posicion_para_la_persecucion(), Psicopata::PersiguiendoA::Jugador);
  psicopata->activar_estado(psicopata->EstadoPersecucion);
  agitacion->activada = true;
}

void Sight::perseguir_al_jugador() {
  const bool in_line = lo_ve();
  if (!in_line && !en_zona) return;
  // Blinding him clears the memory of the player, so the next call without a clear line returns
  // early.
  en_zona = !hacer_ojos_ciegos;
  if (en_zona) {
    perseguir();
  } else {
    agitacion->activada = false;
  }
  if (in_line) use_shape_around(true);
  stare(in_line || en_zona);
}

void Sight::atacar_si_esta_cerca() {
  // The limit itself is outside: with a kill distance of 1.5, a player at exactly 1.5 metres is
  // spared. atacar() makes the remaining checks.
  if (distance_to_player() < kill_distance_ && !hacer_ojos_ciegos) psicopata->atacar();
}

void Sight::lose_sight() {
  en_zona = false;
  agitacion->activada = false;
  use_shape_around(false);
}

void Sight::use_shape_around(bool around) {
  // The trigger that is switched off reports no exit; the other will say if the player is in it.
  if (!around && capsule_collider && capsule_collider->enabled()) speredi = false;
  set_enabled(mesh_collider, !around);
  set_enabled(capsule_collider, around);
}

void Sight::ajustar_escala_de_vision(bool agrandar) {
  const Vec3 scale = object().local_scale();
  object().set_local_scale({agrandar ? escala_x_inicial : escala_x_final, scale.y, scale.z});
}

float Sight::distance_to_player() const {
  return distance(psicopata->position(), player->position());
}

}  // namespace encerrado
