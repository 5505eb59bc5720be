/*
 * Chooses the ending and stages it. `Final` either turns on the arena or, a second later, calls
 * `Abrir`, which takes the view over from the player and starts the cinematic. Events in that
 * animation then call the last two methods, so the black screen and the change of scene keep time
 * with it.
 */
#include "game/flow/camara_final.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/stage.h"
#include "engine/render/camera.h"
#include "game/flow/estado_juego.h"
#include "game/flow/jugador.h"
#include "game/flow/knife_manager.h"
#include "game/player/objetos_en_mano.h"
#include "game/player/ui_canvas.h"
#include "game/psychopath/psicopata.h"

namespace encerrado {

void CamaraFinal::on_create() {
  // Only reports what is unset and lets the scene go on, so later code still has to check these
  // references before use.
  const auto report = [](bool there, std::string_view what) {
    if (!there) log::error("{} is not assigned in the inspector!", what);
  };
  report(bool{jugador}, "Jugador");
  report(bool{psicopata}, "Psicopata");
  report(bool{animator}, "Animator");
  report(bool{puertaFinal}, "PuertaFinal");
  report(bool{fuente}, "AudioSource");
  report(bool{knifeManager}, "KnifeManager");
}

void CamaraFinal::Final() {
  const Ref<EstadoJuego> run = EstadoJuego::estadoJuego;
  const bool ghost = run && run->dificultad == EstadoJuego::Dificultad::Ghost;
  // On Ghost the knife makes no difference and the cinematic follows. Without a run, `ghost` is
  // false, so a picked knife still leads to the arena.
  if (!ghost && knifeManager && knifeManager->isKnifePicked) return FinalArena();
  after(1, [this] { Abrir(); });
}

void CamaraFinal::FinalArena() {
  set_active(final_arena, true);
  log::info("Knife was picked, starting Final Arena.");
}

void CamaraFinal::Abrir() {
  Object& entity = Object::create("Entidad");
  object().set_parent(entity);
  // Clearing the local pose after the change of parent puts the camera exactly on the new object,
  // wherever it stood before.
  object().set_local_pose({});

  // The hands hang below the player's eyes, which are about to go.
  if (const Ref hands = find<ObjetosEnMano>(Inactive::include)) hands->object().set_parent(object(), Keep::local_pose);
  if (jugador) jugador->object().set_active(false);
  if (psicopata) psicopata->object().set_active(false);
  set_enabled(get<Camera>(), true);
  set_enabled(get<AudioListener>(), true);

  set_enabled(animator, true);
  ObjetosEnMano::activar_elemento(ObjetosEnMano::mujer, "");
  if (animator) animator->play("Cinematica_1");
}

void CamaraFinal::activar_pantalla_negra() {
  if (UI_Canvas::ui_canvas) set_active(UI_Canvas::ui_canvas->pantalla_negra, true);
}

void CamaraFinal::cambiar_de_escena() {
  stage::load("EscenaSalida");
}

}  // namespace encerrado
