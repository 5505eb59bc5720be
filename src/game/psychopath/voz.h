#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/core.h"

namespace encerrado {

class AudioSource;
class Psicopata;
class VistaPsicopata;

/// The psychopath's lines, one at a time.
class Voz : public Component {
public:
  enum class Line { patrol, chase, alert, seen_in_hiding };

  /// Set by an alert's variation, which has a line of its own.
  static inline Lasting<bool> skipNextPatrolSound{false};

  Ref<AudioSource> fuente;
  Sounds estadoPatrulla, estadoAlerta, estadoPersecucion, estadoPatrullaYAlerta, estadoPatrullaYPersecucion,
      estadoAlertaVariacion;
  /// In spite of their names, these are spoken in the second language.
  Sounds estadoPatrulla_En, estadoAlerta_En, estadoPersecucion_En, estadoPatrullaYAlerta_En,
      estadoPatrullaYPersecucion_En, estadoAlertaVariacion_En;
  /// One list for both languages.
  Sounds nosVieronEnElArmario;
  /// Percent.
  int probabilidadVozAlertaNormal = 75;
  float minTimeBetweenAudio = 0.5F;

  bool isPlayingAudio = false;

  /// Dropped while he speaks, attacks, lies stunned or is frozen.
  void SolicitarVoz(Line kind, bool esVariacion = false);
  /// Cuts his line short.
  void silence();

  void on_create() override;
  void on_enable() override;

private:
  using Lists = std::initializer_list<const Sounds*>;

  void CambiarIdioma();
  void speak_alert(bool esVariacion);
  static Sound AudioAleatorio(Lists lists);
  void ReproducirVoz(Lists lists);

  Ref<Psicopata> psicopata;
  Task line_;
  float lastAudioTime = 0;
  float lastPersecucionTime = 0;
};

/// Mutters every 20 to 24 s: one set of sounds while the player is in view, another otherwise.
class DorvVoice : public Component {
public:
  Sounds ambientVoice;
  Sounds iSeeYouVoice;
  Ref<encerrado::VistaPsicopata> VistaPsicopata;

  void on_start() override { loop_ = start(mutter(ambientVoice)); }
  void on_frame() override;

private:
  Sequence mutter(Sounds clips);

  Task loop_;
  bool seeing_ = false;
};

}  // namespace encerrado
