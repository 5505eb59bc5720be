/*
 * Opens drawers, handles and furniture, and plays clips set off by tagged objects. A drawer can go
 * both ways and moves itself over several frames; the others keep a flag that lets them work once
 * and leave the motion to an animator or a clip player.
 */
#include "game/house/openables.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "game/audio/sonidos.h"
#include "game/psychopath/psicopata.h"
#include "game/services/google_integration.h"

namespace encerrado {

void DrawerControl::on_start() {
  posicionCerrada = position();
  estaAbierto = estado == Estado::Abierto;
  object().set_position(resting_place());
}

void DrawerControl::accion_general() {
  if (!EnMovimiento()) slide(!estaAbierto);
}

// The flag is flipped first because resting_place() reads it: from here on it gives the end to
// move to. Stopping the old slide keeps two coroutines from pulling the drawer to and fro when
// abrir or cerrar is called in mid-slide.
void DrawerControl::slide(bool open) {
  estaAbierto = open;
  play_clip_at_point(open ? sonidoAbrir : sonidoCerrar, position(), 0.5F);
  move_.stop();
  move_ = start([this]() -> Sequence {
    while (distance(position(), resting_place()) > 0.01F) {
      // Scaling by the frame time keeps the speed the same at any frame rate: at velocidad 1, an
      // offset of 0.5 takes about half a second.
      object().set_position(move_towards(position(), resting_place(), velocidad * clock::delta()));
      co_await next_frame();
    }
    object().set_position(resting_place());
  });
}

void Tirador::on_start() {
  asignar_accion(Accion::Agarrar);
  if (const Ref inside = object().child(0)) objeto_guardado = inside->get<Elemento>();
  if (objeto_guardado) objeto_guardado->asignar_accion(Accion::SinAccion);
}

void Tirador::accion_general() {
  if (std::exchange(esta_abierto, true)) return;
  if (GoogleIntegration::Instance) {
    GoogleIntegration::Instance->UnlockIsThereSomethingHere();
    log::info("достижение разблокировано: тут что-то есть?");
  }
  if (objeto_guardado) objeto_guardado->asignar_accion(Accion::Agarrar);
  object().get_in_parents<Animator>()->play("Abrir");
  asignar_accion(Accion::SinAccion);
  play_sound();
  if (const Ref psicopata = find<Psicopata>()) psicopata->nuevo_ruido(object());
}

void Tirador::play_sound() const {
  const Sonidos& bank = *Sonidos::sonidos;
  switch (tipo) {
    case Tipo::Cajon: return play_clip_at_point(bank.abrir_cajon, position(), 0.5F);
    case Tipo::Puerta: return play_clip_at_point(bank.abrir_puerta_pequeña, position(), 0.4F);
    case Tipo::Pasadiso: return play_clip_at_point(bank.arrastrar_mueble, position(), 0.15F);
    case Tipo::Otro: return;
  }
}

void DesplazamientoElemento::accion_general() {
  if (moved) return;
  if (!animator) animator = get<Animator>();
  // Leaves moved unset, so a later use looks for the animator again.
  if (!animator) return log::warning("Animator not found on the object.");
  animator->set_trigger("dvigai");
  moved = true;
  asignar_accion(Accion::SinAccion);
}

void TaggedAnimationTrigger::on_trigger_enter(Collider& other) {
  // The tag is tested first, so that something else walking in does not use up the only play.
  if (!other.has_tag(key_tag_) || std::exchange(isPlayed, true)) return;
  AnimationObject->get<ClipPlayer>()->play();
  play_clip_at_point(AnimationSound, AnimationObject->position(), Volume);
  on_played();
}

}  // namespace encerrado
