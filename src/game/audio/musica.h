#pragma once

#include "engine/audio/audio.h"

namespace encerrado {

/// The background music, which the endings fade out.
class Musica : public Component {
public:
  /// The one created last.
  static inline Ref<Musica> musica;

  Ref<AudioSource> fuente;

  void on_create() override { musica = this; }

  void DesvanecerMusica() { start(Desvanecer()); }
  /// Takes one second from full volume.
  Sequence Desvanecer() const;
};

}  // namespace encerrado
