/*
 * Doors share one model: DoorLeaf keeps whether the leaf is open and switches its box between
 * trigger and solid, and the derived doors add what moves, what sounds and what refuses. A use
 * normally wakes the psychopath if the door is set to, starts the animation and then records the
 * new state through set_open. Closing is finished later, by desactivar_trigger or by the player
 * leaving the box.
 */
#include "game/house/doors.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/audio/sonidos.h"
#include "game/house/pickups.h"
#include "game/player/cartera.h"
#include "game/psychopath/psicopata.h"
#include "game/tags.h"

namespace encerrado {
namespace {

constexpr float door_volume = 0.5F;

}  // namespace

void DoorLeaf::on_create() {
  Elemento::on_create();
  psicopata = find<Psicopata>();
  box_collider = get<BoxCollider>();
}

void DoorLeaf::start_open(bool open) {
  asignar_accion(Accion::Agarrar);
  // The level's starting state is applied at once in both directions, unlike in set_open, since no
  // closing animation has to end first.
  esta_abierta = open;
  box_collider->set_trigger(open);
}

void DoorLeaf::set_open(bool open) {
  esta_abierta = open;
  // Only opening touches the box here. On closing it stays a trigger, because turning solid at
  // once could catch a player who stands in the doorway.
  if (open) box_collider->set_trigger(true);
}

void DoorLeaf::rouse_psychopath() const {
  if (iniciarPsicopata && psicopata) psicopata->despertar();
}

void DoorLeaf::desactivar_trigger() {
  // If the player is still inside, nothing happens now and on_trigger_exit makes the box solid
  // when he leaves.
  if (!colisionando_con_jugador) box_collider->set_trigger(false);
}

void DoorLeaf::on_trigger_stay(Collider& other) {
  if (other.has_tag(tag::Jugador)) colisionando_con_jugador = true;
}

void DoorLeaf::on_trigger_exit(Collider& other) {
  if (!other.has_tag(tag::Jugador)) return;
  colisionando_con_jugador = false;
  if (!esta_abierta) box_collider->set_trigger(false);
}

void AnimatedDoor::on_start() {
  start_open(estado == Estado::Abierta);
  if (esta_abierta) swing(true);
}

void AnimatedDoor::accion_general() {
  // Tested before swing, which changes esta_abierta: only opening wakes him, not closing.
  if (!esta_abierta) rouse_psychopath();
  swing(!esta_abierta);
}

void AnimatedDoor::swing(bool open) {
  // The animator's numbers run opposite to the enum: here 1 is open and 0 is shut, while
  // Estado::Abierta is 0, so the enum must not be cast into it. An animator has to exist on the
  // object or above it.
  object().get_in_parents<Animator>()->set_int("Estado", open ? 1 : 0);
  set_open(open);
}

// Call it after swing, since esta_abierta must already hold the new state: a door just opened
// plays the opening sound.
void AnimatedDoor::play_swing(const Sound& opening, const Sound& closing) const {
  if (const Sound& own = esta_abierta ? opening : closing) return play_clip_at_point(own, position(), door_volume);
  const Sonidos& bank = *Sonidos::sonidos;
  play_clip_at_point(esta_abierta ? bank.abrir_puerta : Sounds{bank.cerrar_puerta}, position(), door_volume);
}

void Puerta::accion_general() {
  // During an attack an open door stays open, and a shut one that would wake him stays shut. A
  // shut door without iniciarPsicopata still opens.
  if (psicopata && psicopata->atacando && (esta_abierta || iniciarPsicopata)) {
    return log::info("Психопат атакует, открытие двери не изменяет его состояние.");
  }
  AnimatedDoor::accion_general();
  play_swing(sonidoAbrir, sonidoCerrar);
}

void DoorKitchern::on_frame() {
  offer(holding<KeyKitchern>());
}

void DoorKitchern::accion_general() {
  AnimatedDoor::accion_general();
  play_swing();
}

void LockedDoors::accion_general() {
  set_open(true);
  Sonidos::play_at(&Sonidos::door_lock, position(), door_volume);
}

void PuertaControl::on_create() {
  DoorLeaf::on_create();
  animacion = object().get_in_parents<ClipPlayer>();
  if (!animacion) log::warning("Animation component not found on the parent object.");
  if (!box_collider) log::warning("BoxCollider component not found on the object.");
  if (!psicopata) log::warning("Psicopata object not found in the scene.");
}

void PuertaControl::accion_general() {
  // The flag is taken down by the use itself and put back after half a second, so quicker repeats
  // are dropped.
  if (!std::exchange(puedeInteractuar, false)) return;
  after(0.5F, [this] { puedeInteractuar = true; });
  // The key comes first, so it opens the door even when estado is Bloqueada, and cambiar_estado
  // then replaces that value. Without the key it is estado that refuses, not estaBloqueada. Later
  // uses toggle esta_abierta and leave estado as it is.
  if (estaBloqueada && holding<KeyCabinet>()) {
    estaBloqueada = false;
    cambiar_estado(Estado::Abierta);
    if (!sonidoDesbloqueo) log::warning("Sound for unlocking the door is not assigned.");
    play_clip_at_point(sonidoDesbloqueo, position(), door_volume);
  } else if (estado == Estado::Bloqueada) {
    animacion_bloqueada();
  } else {
    swing(!esta_abierta);
  }
}

void PuertaControl::cambiar_estado(Estado nuevo) {
  estado = nuevo;
  if (nuevo == Estado::Bloqueada) {
    animacion_bloqueada();
  } else {
    swing(nuevo == Estado::Abierta);
  }
  // Indexed by the enum's value, so the names must keep the order of Estado.
  constexpr std::array names{"Abierta", "Cerrada", "Bloqueada"};
  log::info("Состояние двери {0} изменено на {1}.", object().name(), names[static_cast<std::size_t>(nuevo)]);
}

void PuertaControl::swing(bool open) {
  if (open) rouse_psychopath();
  const std::string& clip = open ? animacionAbrir : animacionCerrar;
  const Sound& sound = open ? sonidoAbrir : sonidoCerrar;
  if (!animacion) {
    return log::warning("Animation component is null, cannot play {} animation.", open ? "opening" : "closing");
  }
  // Without a clip the leaf keeps its old state and box, as set_open is reached only once the
  // animation has started. A missing sound merely costs the sound.
  if (clip.empty()) return log::warning("Animation to {} the door is not set.", open ? "open" : "close");
  animacion->play(clip);
  set_open(open);
  if (!sound) return log::warning("{} sound clip is not assigned.", open ? "Open" : "Close");
  play_clip_at_point(sound, position(), door_volume);
}

void PuertaControl::animacion_bloqueada() {
  log::info("Метод animacion_bloqueada вызван.");
  if (!animacion || animacionBloqueada.empty()) {
    log::warning("Анимация для блокировки двери не назначена или отсутствует компонент Animation.");
  } else if (animacion->clip(animacionBloqueada)) {
    animacion->play(animacionBloqueada);
    log::info("Проиграна анимация: {}", animacionBloqueada);
  } else {
    log::error("Анимация '{}' отсутствует в компоненте Animation.", animacionBloqueada);
  }
  if (!sonidoBloqueada) return log::warning("Звук для блокировки двери не назначен.");
  play_clip_at_point(sonidoBloqueada, position(), door_volume);
  log::info("Проигрывание звука заблокированной двери.");
}

void LockedDoor::on_create() {
  Elemento::on_create();
  // With several of these in a level, the one created last is kept.
  puertaFinal = this;
}

void CajaFuerte::on_frame() {
  // Repeated every frame, so that a collider or action switched on elsewhere does not last.
  get<Collider>()->set_enabled(false);
  asignar_accion(Accion::SinAccion);
}

}  // namespace encerrado
