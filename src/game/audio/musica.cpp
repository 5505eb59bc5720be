#include "game/audio/musica.h"

#include "engine/core/clock.h"

namespace encerrado {
namespace {

Sequence fade_out(Ref<AudioSource> source) {
  while (source->volume > 0) {
    source->volume = move_towards(source->volume, 0, clock::delta());
    co_await next_frame();
  }
}

}  // namespace

Sequence Musica::Desvanecer() const {
  return fade_out(fuente);  // another component may run it, and outlive this one
}

}  // namespace encerrado
