/*
 * Plays footsteps that suit the floor, and shows a caption that counts out a stun's length. The
 * steps are looked up by surface tag at each call; the caption is run by a sequence that `Activar`
 * starts.
 */
#include "game/psychopath/cues.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/psychopath/psicopata.h"
#include "game/text/manager_idioma.h"

namespace encerrado {

void Pasos::on_start() {
  psicopata = get<Psicopata>();
}

// The pointers lead into `footsteps` itself, so what a caller writes through them lasts. Several
// records may share a tag, and each then gives a list.
std::vector<Sounds*> Pasos::clips_underfoot() {
  if (!psicopata) return {};
  const std::string surface = psicopata->SuperficieTag();
  std::vector<Sounds*> lists;
  for (Footsteps& record : footsteps) {
    if (record.SurfaceTag == surface) lists.push_back(&record.stepSounds);
  }
  return lists;
}

void Pasos::PlayFootstepSounds(AudioSource& source) {
  for (Sounds* clips : clips_underfoot()) {
    // The pick is put in first place, where `ResetFootstepSounds` finds it.
    if (clips->size() > 1) clips->front() = chance().pick(*clips);
    source.play(clips->at(0));
  }
}

void Pasos::ResetFootstepSounds(AudioSource& source) {
  for (const Sounds* clips : clips_underfoot()) source.play(clips->at(0));
}

void AvisoPsicopataDespierte::on_create() {
  psicopata = find<Psicopata>();
}

void AvisoPsicopataDespierte::Activar() {
  texto->object().set_active(true);
  texto->color = colors::clear;
  // Without a language manager the text is English.
  const bool english = !ManagerIdioma::managerIdioma || ManagerIdioma::managerIdioma->ObtenerIdioma() == 0;
  texto->text = english ? fmt::format("You have {} seconds before Dorv is resurrected", psicopata->tiempoDormir)
                        : fmt::format("У вас есть {} секунд до воскрешения Дорва", psicopata->tiempoDormir);
  start(show());
}

Sequence AvisoPsicopataDespierte::show() {
  co_await seconds(2);
  texto->color = colors::white;
  co_await seconds(4);
  // Each step takes off a share of what is left and would never quite reach zero, so the fade
  // stops at a tenth.
  while (texto->color.a > 0.1F) {
    texto->color = lerp(texto->color, colors::white.with_alpha(0), 3 * clock::delta());
    co_await next_frame();
  }
  texto->object().set_active(false);
}

}  // namespace encerrado
