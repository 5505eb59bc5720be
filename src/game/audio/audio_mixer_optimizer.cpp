/*
 * At start, routes the sources that have no output into the master group, then sets the
 * compressor's threshold on the mixer.
 */
#include "game/audio/audio_mixer_optimizer.h"

#include "engine/core/core.h"

namespace encerrado {

void AudioMixerOptimizer::on_start() {
  AutoRouteAllAudio();
  ApplyCompressionSettings();
}

void AudioMixerOptimizer::AutoRouteAllAudio() const {
  if (!masterGroup) return log::warning("AudioMixerGroup не назначен!");
  int routed = 0;
  for (const Ref<AudioSource>& source : find_all<AudioSource>(Inactive::include))
    routed += RouteNewSound(*source) ? 1 : 0;
  log::info("[Audio Optimizer] Скрипт автоматически пропустил {} источников звука через встроенный компрессор/лимитер.",
            routed);
}

void AudioMixerOptimizer::ApplyCompressionSettings() const {
  if (masterMixer) masterMixer->set_parameter("CompThreshold", threshold);
}

bool AudioMixerOptimizer::RouteNewSound(AudioSource& source) const {
  // A source that already has an output keeps it, so routing can be repeated and the count covers
  // only the newly routed ones.
  if (!masterGroup || source.output) return false;
  source.output = masterGroup;
  return true;
}

}  // namespace encerrado
