#pragma once

#include "engine/audio/audio.h"
#include "engine/core/system.h"

namespace encerrado {

/// One playing of one clip. It runs on the engine's clock whether or not anything is there to make it heard.
struct Playback {
  Sound clip;
  Ref<AudioSource> source;
  float volume_scale = 1;
  bool one_shot = false;
  double time = 0;
  bool fresh = true;  ///< begun since the last frame's sound was mixed
  bool paused = false;
  bool stopped = false;  ///< cut off
  bool ran_out = false;  ///< reached its end
  int jumps = 0;         ///< how often `time` was set

  bool under_way() const { return !stopped && !ran_out; }
  bool loops() const { return !one_shot && source->loop; }
  /// Standing still, for whatever reason.
  bool held() const;
};

/// Keeps the time of all that is playing, and hands it to the `Speakers` if there are any.
class AudioSystem : public System {
public:
  float volume = 1;
  bool paused = false;
  LayerMask muffling_layers;
  Refs<AudioListener> listeners;  ///< in the order in which they were enabled
  std::vector<std::shared_ptr<Playback>> playbacks;

  void run(Phase phase) override;
  const Pose& ears() const { return ears_; }

private:
  Pose ears_;
};

}  // namespace encerrado
