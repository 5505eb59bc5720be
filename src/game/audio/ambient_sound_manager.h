#pragma once

#include "engine/audio/audio.h"

namespace encerrado {

/// Silences the sources tagged "AmbientSound" for a chase, and brings them back after it.
class AmbientSoundManager : public Component {
public:
  static inline Ref<AmbientSoundManager> Instance;

  void on_create() override;

  void StartChase();
  void EndChase();

  Sequence FadeAmbientSounds(float targetVolume, float duration);
  Sequence RestoreAmbientSounds(float delay, float duration);

private:
  struct Ambient {
    Ref<AudioSource> source;
    float normal_volume;
  };

  void replace_fade(Sequence fade);
  Sequence fade_to(std::function<float(const Ambient&)> target, float duration);

  std::vector<Ambient> ambientSources;
  Task fade_;
};

}  // namespace encerrado
