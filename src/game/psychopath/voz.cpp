/*
 * Chooses and plays his spoken lines, one at a time and with a least time between them. A request
 * passes the checks on his condition and the clock, its kind selects the lists, and a random clip
 * is played; a timer as long as the clip then lowers `isPlayingAudio` to admit the next. DorvVoice
 * works apart from this, muttering in an endless loop that starts over when the player comes into
 * view or is lost.
 */
#include "game/psychopath/voz.h"

#include "engine/audio/audio_source.h"
#include "game/psychopath/psicopata.h"
#include "game/psychopath/vista_psicopata.h"
#include "game/text/manager_idioma.h"

namespace encerrado {
namespace {

constexpr float seconds_between_chase_lines = 60;

}  // namespace

void Voz::on_create() {
  psicopata = find<Psicopata>();
  CambiarIdioma();
}

void Voz::on_enable() {
  // If the flag stayed up over a silent source, SolicitarVoz() would refuse every request.
  if (!fuente->playing()) isPlayingAudio = false;
}

/// From here on the lists without a suffix hold the language of the run.
void Voz::CambiarIdioma() {
  if (!language_is_second()) return;
  estadoPatrulla = estadoPatrulla_En;
  estadoAlerta = estadoAlerta_En;
  estadoPersecucion = estadoPersecucion_En;
  estadoPatrullaYAlerta = estadoPatrullaYAlerta_En;
  estadoPatrullaYPersecucion = estadoPatrullaYPersecucion_En;
  estadoAlertaVariacion = estadoAlertaVariacion_En;
}

void Voz::SolicitarVoz(Line kind, bool esVariacion) {
  if (isPlayingAudio || psicopata->atacando || psicopata->desmayado || psicopata->inmovil) return;
  if (clock::now() - lastAudioTime < minTimeBetweenAudio) return;
  switch (kind) {
    case Line::patrol:
      if (std::exchange(*skipNextPatrolSound, false)) {
        return log::info("Voz: Пропускаем звук патрулирования один раз после уникальной вариации.");
      }
      ReproducirVoz({&estadoPatrulla, &estadoPatrullaYAlerta, &estadoPatrullaYPersecucion});
      break;
    case Line::chase:
      // After a chase line at 100 seconds the next can come at 160 at the earliest.
      if (clock::now() - lastPersecucionTime < seconds_between_chase_lines) break;
      ReproducirVoz({&estadoPersecucion});
      lastPersecucionTime = clock::now();
      break;
    case Line::alert: speak_alert(esVariacion); break;
    case Line::seen_in_hiding: ReproducirVoz({&nosVieronEnElArmario}); break;
  }
  // Reached even when nothing was said: an alert that stays silent still holds back the next line
  // for `minTimeBetweenAudio`. The skipped patrol line returns earlier and leaves the time alone.
  lastAudioTime = clock::now();
}

void Voz::speak_alert(bool esVariacion) {
  if (esVariacion) {
    log::info("Voz: Проигрывание уникального звука для вариации Alerta.");
    ReproducirVoz({&estadoAlertaVariacion});
  } else if (chance().whole(0, 100) < probabilidadVozAlertaNormal) {
    log::info("Voz: Проигрывание обычного звука Alerta (шанс выпал).");
    ReproducirVoz({&estadoAlerta, &estadoPatrullaYAlerta});
  } else {
    log::info("Voz: Молчание в состоянии Alerta (шанс не выпал).");
  }
}

/// Every list that has clips is as likely as any other, whatever its length.
Sound Voz::AudioAleatorio(Lists lists) {
  // With one list of a single clip and one of nine, the single clip is heard half the time and
  // each of the nine once in eighteen.
  std::vector<const Sounds*> filled{lists};
  std::erase_if(filled, [](const Sounds* list) { return list->empty(); });
  return filled.empty() ? nullptr : chance().pick(*chance().pick(filled));
}

void Voz::ReproducirVoz(Lists lists) {
  const Sound clip = AudioAleatorio(lists);
  // With all lists empty, whatever is playing goes on and the flag stays as it is.
  if (!clip) return;
  fuente->stop();
  fuente->volume = 0.6F;
  fuente->pitch = chance().range(0.89F, 0.9F);
  fuente->play(clip);
  isPlayingAudio = true;
  // silence() does not stop the timer of the line it cuts off. Left running, it would lower the
  // flag in the middle of this new line.
  line_.stop();
  line_ = after(clip->length(), [this] { isPlayingAudio = false; });
}

void Voz::silence() {
  fuente->stop();
  isPlayingAudio = false;
}

void DorvVoice::on_frame() {
  // A change of view, either way, starts a fresh wait of at least 20 seconds, so he mutters
  // nothing while the view keeps changing faster than that.
  if (std::exchange(seeing_, VistaPsicopata->en_zona) == VistaPsicopata->en_zona && loop_) return;
  loop_.stop();
  loop_ = start(mutter(seeing_ ? iSeeYouVoice : ambientVoice));
}

// The clips are taken by value, so the loop keeps its own list between waits.
Sequence DorvVoice::mutter(Sounds clips) {
  while (true) {
    co_await seconds(static_cast<float>(chance().whole(20, 25)));
    if (!clips.empty()) get<AudioSource>()->play_one_shot(chance().pick(clips));
  }
}

}  // namespace encerrado
