#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/single.h"
#include "game/player/elemento.h"

namespace encerrado {

class AudioSource;
class Collider;
class MeshOutline;
class ParticleSystem;
class Renderer;
class UI_CManager;

/// A spot where the gasoline can be poured out. While the can is in the hand a spot not yet poured shows its outline
/// and can be aimed at; pouring leaves the puddle for good, which the final door's fire and the car's tank read.
class GasolinePlace : public Elemento {
public:
  /// The puddle: clear until poured, whole after.
  Ref<Renderer> renderMesh;
  /// What is aimed at, only while the spot is offered.
  Ref<Collider> interactionCollider;
  bool isUsed = false;
  Ref<UI_CManager> uiManager;
  std::string actionTextEspañol = "El combustible se ha agotado. Ya no queda nada.";
  std::string actionTextEnglish = "The gasoline is gone. There's nothing left.";
  Ref<AudioSource> audioSource;
  Sound interactionSound;
  /// The stream from the can as it is poured.
  Ref<ParticleSystem> pouring;

  bool IsGasolineUsed() const { return isUsed; }
  void EnableInteraction(bool enable);
  void EnableOutline(bool enable);

  void accion_general() override;
  void on_create() override;

private:
  Ref<MeshOutline> outline;
};

/// The places of a scene where the petrol is poured; the first one made is the scene's. Each frame it offers them
/// while the can is in the hand.
class GasolineManager : public Component {
public:
  static inline Ref<GasolineManager> Instance;

  Refs<GasolinePlace> gasolinePlaces;

  void ActivateGasolineMode();
  void DeactivateGasolineMode();
  /// True for a scene without places: there is nothing left to pour.
  bool AreAllGasolinePlacesUsed() const;

  void on_create() override;
  void on_start() override;
  void on_frame() override;
};

}  // namespace encerrado
