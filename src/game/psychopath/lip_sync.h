#pragma once

#include "engine/core/core.h"

namespace encerrado {

class AudioSource;
class SkinnedMeshRenderer;
class Voz;

/// A blend shape that moves with speech, and between which weights.
struct ConfiguracionBlendShape {
  std::string nombre;
  float valorMinimo = 0;
  float valorMaximo = 100;
};
using ConfiguracionBlendShape2 = ConfiguracionBlendShape;

/// Works a face towards one random expression after another while its owner speaks.
class LipSync : public Component {
public:
  /// The shapes are looked up in the first one's mesh.
  Refs<SkinnedMeshRenderer> renderersToAnimate;
  std::vector<ConfiguracionBlendShape> configuraciones;
  /// Weight a second.
  float velocidadAnimacion = 250;
  float intervaloCambioMin = 0.05F;
  float intervaloCambioMax = 0.15F;

  void on_start() override;
  void on_frame() override;

protected:
  /// What the scene has left out, or nothing.
  virtual std::string_view missing() const = 0;
  virtual bool speaking() const = 0;

private:
  struct MovingShape {
    ConfiguracionBlendShape range;
    int index = 0;
    float weight = 0;
    float target = 0;
    float timer = 0;
  };

  std::vector<MovingShape> shapes_;
};

/// For the psychopath's voice.
class ImitacionHabla : public LipSync {
public:
  Ref<Voz> voz;

private:
  std::string_view missing() const override;
  bool speaking() const override;
};

/// For any source.
class AnimacionPorAudio : public LipSync {
public:
  Ref<AudioSource> audioSource;

private:
  std::string_view missing() const override;
  bool speaking() const override;
};

}  // namespace encerrado
