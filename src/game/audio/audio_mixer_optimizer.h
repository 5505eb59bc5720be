#pragma once

#include "engine/audio/audio.h"

namespace encerrado {

/// Sends the scene's sources through one group, whose compressor holds the loud moments down.
class AudioMixerOptimizer : public Component {
public:
  std::shared_ptr<AudioMixer> masterMixer;
  std::shared_ptr<MixerGroup> masterGroup;
  float threshold = -12;  ///< in decibels

  void on_start() override;

  /// Every source that exists now, active or not, and has no output.
  void AutoRouteAllAudio() const;
  void ApplyCompressionSettings() const;
  /// Returns whether it had no output, and got one.
  bool RouteNewSound(AudioSource& source) const;
};

}  // namespace encerrado
