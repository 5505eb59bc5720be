/*
 * Checks each frame whether something solid lies between the object and the listener, and eases
 * the sources towards their starting volume or a fifth of it.
 */
#include "game/audio/audio_hd.h"

#include "engine/core/core.h"
#include "engine/physics/queries.h"
#include "game/layers.h"

namespace encerrado {
namespace {

constexpr float smoothing_rate = 5;

}  // namespace

void AudioHD::on_create() {
  if (const Ref<AudioListener> ears = find<AudioListener>()) audioListener = ears->object();
}

void AudioHD::on_start() {
  // Volumes are matched to sources by index, so fuentes must keep its order and length from here
  // on.
  for (const Ref<AudioSource>& source : fuentes) volumenesIniciales.push_back(source->volume);
}

void AudioHD::on_frame() {
  if (!audioListener) return;
  const LayerMask solid{layer::Estatico, layer::ElementoConColision, layer::PisoAgente};
  const float share = physics::linecast(position(), audioListener->position(), solid) ? APAGADOR : 1;
  for (std::size_t i = 0; i < volumenesIniciales.size(); ++i) {
    if (const Ref<AudioSource>& source = fuentes[i]) {
      // At 60 frames a second each step closes about 8% of the remaining gap.
      source->volume = lerp(source->volume, volumenesIniciales[i] * share, clock::delta() * smoothing_rate);
    }
  }
}

}  // namespace encerrado
