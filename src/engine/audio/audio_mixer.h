#pragma once

#include <memory>
#include <string_view>

namespace encerrado {

/// Sources that share an output are turned down together whenever their sum gets too loud.
struct MixerGroup {
  float threshold = 0;   ///< in decibels below full scale
  float ratio = 4;       ///< decibels over the threshold that come out as one
  float release = 0.4F;  ///< seconds in which the volume comes most of the way back

  /// The factor for this moment, `elapsed` seconds after the last, given the group's peak level (1 is full scale).
  float compress(float level, float elapsed);

private:
  float reduction_ = 0;  ///< in decibels
};

class AudioMixer {
public:
  const std::shared_ptr<MixerGroup>& master() const { return master_; }

  /// "CompThreshold" is the master group's threshold. Any other name is refused with a warning.
  void set_parameter(std::string_view name, float value);

private:
  std::shared_ptr<MixerGroup> master_ = std::make_shared<MixerGroup>();
};

}  // namespace encerrado
