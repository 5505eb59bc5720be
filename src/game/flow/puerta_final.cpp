/*
 * Decides how a run ends at the final door and carries that ending out. accion_general() tries the
 * endings in order: fire, then the secret scene, then abrir(), which chooses between the arena and
 * the escape. Fire and escape both go through end_the_run(), which takes away the controls,
 * switches agitacion off and fades the music; the arena and the secret scene do not. The last two
 * functions stand outside the class and work on what they are given or can find.
 */
#include "game/flow/puerta_final.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/chance.h"
#include "engine/core/stage.h"
#include "game/audio/musica.h"
#include "game/audio/sonidos.h"
#include "game/flow/camara_final.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/flow/knife_manager.h"
#include "game/house/gasoline_place.h"
#include "game/house/passages.h"
#include "game/player/controlador.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/ui_canvas.h"
#include "game/psychopath/agitacion.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/services/google_integration.h"

namespace encerrado {
namespace {

bool on(EstadoJuego::Dificultad difficulty) {
  return EstadoJuego::estadoJuego && EstadoJuego::estadoJuego->dificultad == difficulty;
}

bool knife_taken(const Ref<KnifeManager>& rage) {
  return rage && rage->isKnifePicked;
}

}  // namespace

// Without a run it gives -1, which no count of opened bolts equals, so the door stays shut.
int PuertaFinal::trabas_a_desbloquear() {
  const Ref<EstadoJuego> run = EstadoJuego::estadoJuego;
  if (!run) return -1;
  return EstadoJuego::trabas_para(run->dificultad, run->bloqueosAdicionales);
}

void PuertaFinal::on_create() {
  Elemento::on_create();
  puertaFinal = this;
  // The final camera may be switched off until it is needed, so inactive ones are searched too.
  camara_final = find<CamaraFinal>(Inactive::include);
}

bool PuertaFinal::AreAllGasolinePlacesUsed() {
  const Ref<GasolineManager> manager = GasolineManager::Instance;
  return manager && manager->AreAllGasolinePlacesUsed();
}

void PuertaFinal::accion_general() {
  // Tested before the bolts: with all the gasoline places used and the lighter lit, the fire
  // ending works on a door that is still locked.
  if (GasolineManager::Instance && AreAllGasolinePlacesUsed() && ObjetosEnMano::shows(ObjetosEnMano::zippo_light)) {
    log::info("Все точки бензина использованы, зажигалка активна — запускаем огненную концовку!");
    StartFireEnding();
    return;
  }
  // The match is exact: with four bolts asked for, three opened ones do nothing. Once abierta is
  // set, further uses stop here too.
  if (trabas_desbloqueadas != trabas_a_desbloquear() || abierta) return;

  // Without its scene the bonus ending would leave the door dead for the rest of the run: the arena follows instead.
  if (knife_taken(knifeManager) && activatableRing && activatableRing->isActivated && stage::has(secretSceneName)) {
    // The draw is kept for the log: it never falls short of the chance, so the scene always loads.
    const float draw = chance().value();
    log::info("Условия для секретной концовки выполнены! Шанс {0}% выпал. Запускаем сцену '{1}'...", draw * 100,
              secretSceneName);
    if (draw <= 1.0F) stage::load(secretSceneName);
    return;
  }
  if (Controlador::controlador) Controlador::controlador->soltar_objeto();
  abrir();
}

// A taken knife leads to the arena except on Ghost, where the ordinary escape stays open. Without
// an animator the survivor and invisible achievements are passed over and abierta stays false, but
// the escape still follows.
void PuertaFinal::abrir() {
  if (knife_taken(knifeManager) && !on(EstadoJuego::Dificultad::Ghost)) {
    set_active(finalArena, true);
    log::info("ЗАПУСК. Другие концовки запрещены, так как нож был поднят.");
    return;
  }
  if (!puertaFinal) {
    log::warning("PuertaFinal object is not assigned!");
  } else if (on(EstadoJuego::Dificultad::Extrema)) {
    AchivkaExtrema();
  }

  if (animator) {
    AchivkaFinal();
    abierta = true;
    animator->play("Abrir");
    const bool hard = on(EstadoJuego::Dificultad::Extrema) || on(EstadoJuego::Dificultad::Dificil);
    if (hard && !VistaPsicopata::everHitJugador && GoogleIntegration::Instance) {
      GoogleIntegration::Instance->UnlockInvisible();
      log::info("разблокировка невидимка");
    }
  } else {
    log::warning("Animator is not assigned!");
  }

  escape_through(object(), camara_final, {traba_con_electricidad, candado_rojo}, psicopataFinal);
  after(5, [this] { preparar_puerta(); });
}

void PuertaFinal::StartFireEnding() {
  // The lighter goes down onto the trail: the hand is not seen over the fire.
  ObjetosEnMano::vaciar_manos();
  set_active(fire_end, true);
  end_the_run();
}

void PuertaFinal::AchivkaFinal() const {
  if (!GoogleIntegration::Instance) return;
  GoogleIntegration::Instance->UnlockSurvivor();
  log::info("достижение выживший");
}

void PuertaFinal::AchivkaExtrema() const {
  if (!GoogleIntegration::Instance) return;
  GoogleIntegration::Instance->UnlockFearless();
  log::info("достижение Fearless");
}

// The screen controls, the player and the music are looked up separately, so a missing one does
// not keep the others from being dealt with.
void end_the_run() {
  if (const Ref<UI_Canvas> hud = UI_Canvas::ui_canvas) {
    hud->estado_ui_de_movimiento(false);
    set_active(hud->punto, false);
  }
  if (const Ref<Jugador> player = find<Jugador>()) {
    player->movimiento_estado(false);
    if (player->agitacion) player->agitacion->activada = false;
  } else {
    log::warning("Jugador object not found!");
  }
  if (Musica::musica) Musica::musica->DesvanecerMusica();
}

// The attached things become children of the door so that they move with it as it opens. Empty
// entries in the list are passed over, and without a camera the sounds and the end of the run
// still follow.
void escape_through(Object& door, const Ref<CamaraFinal>& camera, const Refs<Object>& attached,
                    const Ref<Object>& him) {
  for (const Ref<Object>& thing : attached) {
    if (thing) thing->set_parent(door);
  }
  ObjetosEnMano::vaciar_manos();
  if (camera) camera->Final();
  set_active(him, true);
  Sonidos::play_at(&Sonidos::abrir_puerta_de_metal, door.position(), 0.7F);
  Sonidos::play_at(&Sonidos::suspenso_3, door.position(), 0.2F);
  end_the_run();
}

}  // namespace encerrado
