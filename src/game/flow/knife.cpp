/*
 * Counts touches of the knife and answers the first three with a timed text, sound and glitch; the
 * next one goes on to the ordinary action in Objeto. That touch, or the secondary action, also
 * tells KnifeManager that the rage begins. KnifeManager in turn sets the count back when the
 * psychopath gets his knife back untaken.
 */
#include "game/flow/knife.h"

#include <array>

#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/flow/knife_manager.h"
#include "game/player/objetos_en_mano.h"

namespace encerrado {

// Touches while a warning runs are not counted. Past the early return the count is 1 to 3, which
// gives an index of 0 to 2.
void Knife::accion_general() {
  if (interactionCount >= warnings) enter_rage();
  if (warning_.running()) return;
  if (++interactionCount > warnings) return Objeto::accion_general();
  const auto index = static_cast<std::size_t>(interactionCount - 1);
  warning_ = start(warn(std::array{firstText, secondText, thirdText}[index],
                        std::array{firstSound, secondSound, thirdSound}[index]));
}

Sequence Knife::warn(Ref<Text> text, Sound sound) {
  SetAlpha(text, 1);
  set_active(duringActionText, false);
  // This counter is not set back with interactionCount, so the effect comes with the first three
  // warnings only; later ones have text and sound alone.
  if (glitchEffectCount++ < warnings) set_enabled(analogGlitch, true);
  Camera::main()->get<AudioSource>()->play_one_shot(std::move(sound));
  co_await seconds(2);
  end_warning();
}

void Knife::end_warning() {
  for (const Ref<Text>& text : {firstText, secondText, thirdText}) SetAlpha(text, 0);
  set_active(duringActionText, true);
  set_enabled(analogGlitch, false);
}

void Knife::accion_secundaria(bool expulsarHaciaAdelante) {
  Objeto::accion_secundaria(expulsarHaciaAdelante);
  enter_rage();
}

void Knife::enter_rage() {
  const Ref manager = find<KnifeManager>();
  if (manager && !manager->isKnifePicked) manager->SetKnifePickedState(true);
}

Objeto::HandModel Knife::hand_model() const {
  return {ObjetosEnMano::Knife};
}

void Knife::ResetInteractionCount() {
  log::info("Resetting interaction count to 0.");
  interactionCount = 0;
}

void Knife::SetAlpha(const Ref<Text>& text, float alpha) {
  if (text) text->set_alpha(alpha);
}

}  // namespace encerrado
