#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace encerrado {

/// The red, throbbing picture and the heartbeat that grow as the psychopath comes near. His sight sets `intensity`. A
/// post-process on the same camera draws the picture in its own pass.
class HorrorEffect : public ImageStep {
public:
  /// Its shader, such as "Hidden/Horror", reads "_Intensity".
  std::shared_ptr<Material> effectMaterial;
  float intensity = 0;
  /// If this is switched off at the start, so is the overlay.
  Ref<Object> vista;
  Ref<AudioSource> audioSource;
  Sound heartbeatSound;
  float minVolume = 0;
  float maxVolume = 1;
  float minPitch = 0.8F;
  float maxPitch = 1.5F;

  void ManageAudioState();
  /// Whether the picture shows fear now.
  bool afraid() const;
  /// Clears the picture and stops the heartbeat at once.
  void switch_off();

  void on_start() override;
  void on_frame() override;
  bool changes_image() override;
  void render_image(const RenderTarget& source, RenderTarget& destination) override;
  void warm_up(const RenderTarget& source, RenderTarget& destination) override;

private:
  bool isAudioPlaying = false;
};

}  // namespace encerrado
