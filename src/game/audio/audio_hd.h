#pragma once

#include "engine/audio/audio.h"

namespace encerrado {

/// Turns an object's sources down while a wall, a floor or a solid prop stands between it and the listener.
class AudioHD : public Component {
public:
  /// The share of the normal volume that is kept.
  static constexpr float APAGADOR = 0.2F;

  Refs<AudioSource> fuentes;

  void on_create() override;
  void on_start() override;
  void on_frame() override;

private:
  Ref<Object> audioListener;
  std::vector<float> volumenesIniciales;
};

}  // namespace encerrado
