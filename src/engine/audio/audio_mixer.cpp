#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace encerrado {

float MixerGroup::compress(float level, float elapsed) {
  const float excess = std::max(20 * std::log10(std::max(level, 1e-6F)) - threshold, 0.0F);
  // There is no attack time: the level is read a little ahead of what is being heard.
  reduction_ = std::max(excess * (1 - 1 / ratio), reduction_ * std::exp(-elapsed / release));
  return std::pow(10.0F, -reduction_ / 20);
}

void AudioMixer::set_parameter(std::string_view name, float value) {
  if (name == "CompThreshold") {
    master_->threshold = value;
  } else {
    log::warning("The mixer has no parameter \"{}\".", name);
  }
}

}  // namespace encerrado
