/*
 * Takes bars off the ways out with a held tool and opens the backyard door. The usual path is a
 * per-frame offer while the right tool is in the hand, then an action that swaps or drops the
 * models, sets a done flag and adds one to the count of PuertaFinal or Backyard_Door. Both doors
 * compare their count for equality, so a removal counted twice would overshoot. The electrified
 * bar is cut in two places and counts after the second cut.
 */
#include "game/house/barricades.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/audio/sonidos.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/flow/puerta_final.h"
#include "game/house/passages.h"
#include "game/house/pickups.h"
#include "game/player/camara.h"
#include "game/player/cartera.h"
#include "game/psychopath/noise_props.h"
#include "game/psychopath/psicopata.h"
#include "game/text/manager_idioma.h"
#include "game/text/ui_cmanager.h"

namespace encerrado {
namespace {

constexpr float cutting_seconds = 2;
constexpr float cutting_reach = 2;

// Without a final door the count is dropped, not kept for later.
void count_for_the_final_door() {
  if (PuertaFinal::puertaFinal) ++PuertaFinal::puertaFinal->trabas_desbloqueadas;
}

}  // namespace

// The blowtorch's pipe.

void TrabaSoplete::on_create() {
  Elemento::on_create();
  jugador = find<Jugador>();
  psicopata = find<Psicopata>();
  if (const Ref<Camara> eye = find<Camara>()) audioSource = eye->get<AudioSource>();
}

void TrabaSoplete::on_start() {
  set_active({caño_cortado_1, caño_cortado_2}, false);
}

void TrabaSoplete::on_frame() {
  offer(holding<Soplete>() && !cortado, Accion::Cortar);
}

void TrabaSoplete::accion_general() {
  if (!en_proceso) corte_ = start(cortar());
}

// Adds up frame times until two seconds are reached. At a distance of 2 or more the try ends, and
// the next one starts again from zero. The models and the count change only after the loop, so a
// broken-off cut leaves the pipe whole.
Sequence TrabaSoplete::cortar() {
  en_proceso = true;
  ObjetosEnMano::activar_elemento(ObjetosEnMano::soplete, "C_Soplete");
  for (float cut = 0; cut < cutting_seconds; cut += clock::delta()) {
    if (distance(jugador->position(), position()) >= cutting_reach) {
      fade_torch();
      ObjetosEnMano::activar_elemento(ObjetosEnMano::soplete, "S_Soplete");
      en_proceso = false;
      co_return;
    }
    // A fade left from an earlier try would keep lowering the volume under this one.
    bajarGradualmente.stop();
    // Starts the clip again whenever it has run out, so the sound lasts as long as the cut.
    if (audioSource && !audioSource->playing() && Sonidos::sonidos) {
      audioSource->clip = Sonidos::sonidos->soplete;
      audioSource->volume = 1;
      audioSource->play();
    }
    co_await next_frame();
  }
  fade_torch();
  set_active(caño_sano, false);
  set_active({caño_cortado_1, caño_cortado_2}, true);
  en_proceso = false;
  if (psicopata) psicopata->nuevo_ruido(object(), false);
  cortado = true;
  count_for_the_final_door();
}

// Stops a running fade first, so that two of them never set the volume at once.
void TrabaSoplete::fade_torch() {
  bajarGradualmente.stop();
  bajarGradualmente = start(bajar_gradualmente());
}

// The volume falls in a straight line from where it stood: from 1 it is 0.5 after half a second,
// and the loop ends at about 0.99 seconds. The clamp keeps a long frame from taking it below zero.
Sequence TrabaSoplete::bajar_gradualmente() {
  if (!audioSource) co_return;
  const float from = audioSource->volume;
  for (float t = 0; audioSource->volume > 0.01F; t += clock::delta()) {
    audioSource->volume = from * (1 - std::min(t, 1.0F));
    co_await next_frame();
  }
  audioSource->volume = 0;
  audioSource->stop();
}

// Bars that fall.

void FallingBar::on_create() {
  Elemento::on_create();
  rb = get<Body>();
}

void FallingBar::knock_off() {
  if (rb) rb->let_fall();
  caida = true;
}

void TrabaMadera::on_create() {
  FallingBar::on_create();
  psicopata = find<Psicopata>();
}

void TrabaMadera::on_frame() {
  offer(holding<Tenaza>() && !caida);
}

void TrabaMadera::accion_general() {
  if (caida) return;
  knock_off();
  if (psicopata) psicopata->nuevo_ruido(object(), false);
  Sonidos::play_at(&Sonidos::madera_rompiendose, position(), 0.5F);
  count_for_the_final_door();
}

void TrabaPlanka::on_create() {
  FallingBar::on_create();
  boxCollider = get<BoxCollider>();
  _hear = find<Psicopata>();
}

// The cooldown is taken before the tool is looked at, so a press that only showed the message also
// holds back a knock that follows too soon.
void TrabaPlanka::accion_general() {
  if (!cooldown_.take(interactionCooldown)) return;
  if (holding<Tenaza>()) {
    if (caida) return;
    knock_off();
    // As a trigger the plank no longer blocks the way in the second before it is switched off.
    if (boxCollider) boxCollider->set_trigger(true);
    after(1, [this] { object().set_active(false); });
    if (collisionSound) {
      play_clip_at_point(collisionSound, position(), volume);
      if (_hear) _hear->RunToNoise(object(), false);
    }
    return;
  }
  if (caida) return;
  const std::string message = translated(noToolMessageEnglish, noToolMessageEspañol);
  if (!uiCManager) {
    log::warning("UI_CManager не назначен: сообщение выводится в лог.");
    return log::warning("{}", message);
  }
  uiCManager->DisplayTextAndImage(message, nullptr, 1);
}

void wooden_plank::on_frame() {
  offer(holding<Tenaza>() && !caida);
}

void wooden_plank::accion_general() {
  if (caida) return;
  knock_off();
  after(1, [this] { object().set_active(false); });
  Sonidos::play_at(&Sonidos::madera_rompiendose, position(), 0.5F);
  if (Backyard_Door::backyardDoor) ++Backyard_Door::backyardDoor->backyard_locks;
}

// The electrified bar and its fuse box.

void TrabaElectricidad::on_create() {
  Elemento::on_create();
  rd = get<MeshRenderer>();
}

void TrabaElectricidad::on_start() {
  set_active({cable_1, cable_2}, true);
  set_active({cable_cortado_1, cable_cortado_2}, false);
  // Slot 0 is the box, slot 1 the fuse box's lamp and slot 2 the cable's; light() is called with
  // the same numbers.
  if (rd) rd->materials = {caja_de_fusibles, rojo, rojo};
}

void TrabaElectricidad::on_frame() {
  offer(holding<Pinza>() && !cortado, Accion::Cortar);
}

void TrabaElectricidad::accion_general() {
  if (cortado) return;
  Cortar2();
  cortado = true;
}

void TrabaElectricidad::light(std::size_t lamp) {
  if (rd && rd->materials.size() > lamp) rd->materials[lamp] = verde;
}

// Each cut sets its own flag before it calls this and returns early when repeated, so the
// condition is first met by the second cut and counts once.
void TrabaElectricidad::count_when_both_cut() const {
  if (cortado_1 && cortado_2) count_for_the_final_door();
}

void TrabaElectricidad::Cortar2() {
  if (cortado_2) return;
  set_active(cable_1, false);
  set_active({cable_cortado_1, cable_cortado_2}, true);
  light(2);
  cortado_2 = true;
  Sonidos::play_at(&Sonidos::cortar, position(), 0.3F);
  count_when_both_cut();
}

void TrabaElectricidad::Cortar1() {
  if (cortado_1) return;
  light(1);
  cortado_1 = true;
  count_when_both_cut();
}

void CajaDeFusibles::on_create() {
  Elemento::on_create();
  visor = find<TrabaElectricidad>();
  animator = object().get_in_parents<Animator>();
  // The loose part is looked for under the parent, beside the fuse box; where there is none, the
  // cut is never offered.
  if (const Ref<Object> parent = object().parent()) inestable = parent->get_in_children<Inestable>();
}

void CajaDeFusibles::on_frame() {
  offer(holding<Pinza>() && inestable && inestable->caido && !cortado, Accion::Cortar);
}

void CajaDeFusibles::accion_general() {
  if (cortado) return;
  if (animator) animator->play("Cortar");
  if (visor) visor->Cortar1();
  Sonidos::play_at(&Sonidos::cortar, position(), 0.3F);
  cortado = true;
}

void CortadorDeElectricidad::on_create() {
  Elemento::on_create();
  animator = object().get_in_parents<Animator>();
}

void CortadorDeElectricidad::on_frame() {
  offer(holding<Pinza>(), Accion::Cortar);
}

void CortadorDeElectricidad::accion_general() {
  if (animator) animator->play("Cortar");
  if (pasadiso) pasadiso->con_electricidad = false;
  cortado = true;
}

// The backyard door.

int Backyard_Door::lock_for_backyard() {
  const Ref<EstadoJuego> run = EstadoJuego::estadoJuego;
  // backyard_locks starts at 0 and goes up, so -1 does not match it and the door stays shut
  // without a run.
  if (!run) return -1;
  switch (run->dificultad) {
    case EstadoJuego::Dificultad::Extrema: return 2;
    case EstadoJuego::Dificultad::Dificil:
    case EstadoJuego::Dificultad::Normal:
    case EstadoJuego::Dificultad::Facil:
    case EstadoJuego::Dificultad::Ghost: return run->lock_backyard ? 3 : 2;
  }
  return -1;
}

void Backyard_Door::on_create() {
  Elemento::on_create();
  backyardDoor = this;
  animator = get<Animator>();
}

void Backyard_Door::on_frame() {
  // It never takes the layer of what cannot be used.
  asignar_accion(may_open() ? Accion::Agarrar : Accion::SinAccion, may_open());
}

void Backyard_Door::accion_general() {
  if (!may_open() || abierta) return;
  abierta = true;
  if (animator) animator->play("Abrir");
  // The swap for real_door is handed to after(0), so the door is not destroyed in the middle of
  // its own action.
  after(0, [this] {
    set_active(real_door, true);
    destroy(object());
  });
}

}  // namespace encerrado
