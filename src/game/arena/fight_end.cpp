/*
 * Holds the pieces around the fight's end: the knife as a carried object, the fallen boss who can
 * be acted on with it, a target that turns red while pressed and shows the win panel on release,
 * and the boss's taunts. The taunts run as one looping sequence, started by `on_start`, ended by
 * `on_disable` and begun afresh by `on_enable`.
 */
#include "game/arena/fight_end.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/player/cartera.h"
#include "game/player/objetos_en_mano.h"
#include "game/services/google_integration.h"
#include "game/text/manager_idioma.h"

namespace encerrado {

void KnifeArena::accion_secundaria(bool /*expulsarHaciaAdelante*/) {
  // Passes false whatever the caller asked for.
  Objeto::accion_secundaria(false);
}

Objeto::HandModel KnifeArena::hand_model() const {
  return {ObjetosEnMano::Knife};
}

void DorvDeadArena::on_create() {
  Elemento::on_create();
  // Climbs from this object through its parents to the nearest animator; one already set is kept.
  for (Ref<Object> above = object(); above && !animator; above = above->parent()) animator = above->get<Animator>();
}

void DorvDeadArena::on_frame() {
  // Asked again each frame, so the action comes and goes with the knife in hand and ends for good
  // once `abierto` is set.
  asignar_accion(holding<KnifeArena>() && !abierto ? Accion::Agarrar : Accion::SinAccion, true);
}

void DorvDeadArena::accion_general() {
  if (GoogleIntegration::Instance) {
    GoogleIntegration::Instance->UnlockDontTouchTheKnife();
    log::info("разблокировка НЕ ТРОГАЙ НОЖ");
  } else {
    log::info("GoogleIntegration instance is null. Make sure it is added to the initial scene.");
  }
  if (abierto) return;
  set_active(end, true);
  abierto = true;
}

void WeaponShot::on_pointer_down(const PointerEvent& /*event*/) {
  if (_meshRenderer) _meshRenderer->own_material().set_color(Color{1, 0, 0, 1});
}

void WeaponShot::on_pointer_up(const PointerEvent& /*event*/) {
  if (_meshRenderer) _meshRenderer->own_material().set_color(Color{1, 1, 1, 1});
  set_active(WinPanel, true);
}

void DorvVoiceArena::on_start() {
  audioSource = get<AudioSource>();
  if (!audioSource) return;
  if (ManagerIdioma::managerIdioma) currentLanguage = ManagerIdioma::managerIdioma->idioma;
  started_ = true;
  start_loop();
}

void DorvVoiceArena::on_enable() {
  // Stays false without an audio source too, so the lines below never meet a null one.
  if (!started_) return;
  audioSource->stop();
  audioSource->clip = {};
  start_loop();
}

void DorvVoiceArena::on_disable() {
  soundCoroutine.stop();
  soundCoroutine = {};
  if (audioSource) audioSource->stop();
}

void DorvVoiceArena::start_loop() {
  refill();
  if ((!soundsEnglish.empty() || !soundsSpanish.empty()) && !soundCoroutine.running()) soundCoroutine = start(taunt());
}

void DorvVoiceArena::refill() {
  availableSounds.clear();
  const Sounds& spoken = currentLanguage == "en" ? soundsEnglish : soundsSpanish;
  // A copy, because `taunt` erases what it plays.
  availableSounds = spoken;
}

Sequence DorvVoiceArena::taunt() {
  while (true) {
    co_await seconds(chance().range(shortest_pause, longest_pause));
    if (availableSounds.empty()) refill();
    // With no sounds in this language, it waits another pause and looks again.
    if (availableSounds.empty()) continue;
    const auto drawn = availableSounds.begin() + chance().index(availableSounds.size());
    audioSource->play(*drawn);
    // No taunt repeats until the whole set has been drawn.
    availableSounds.erase(drawn);
  }
}

}  // namespace encerrado
