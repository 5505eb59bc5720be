#include "game/effects/camera_motion.h"

#include "engine/core/clock.h"
#include "engine/render/render_target.h"

namespace encerrado {

void GlitchCamera::on_start() {
  if (chromaticAberrationShader) chromaticAberrationMaterial = std::make_shared<Material>(chromaticAberrationShader);
}

// The move is part of the run, so it is made whether or not the frame is drawn.
void GlitchCamera::on_late_frame() {
  const float lag = chance().range(0, lagIntensity);
  object().move_by(chance().inside_sphere(lag));
}

void GlitchCamera::render_image(const RenderTarget& source, RenderTarget& destination) {
  if (!chromaticAberrationMaterial) return blit(source, destination);
  chromaticAberrationMaterial->set("_ChromaticAberrationAmount", random_.range(0, chromaticAberrationIntensity));
  blit(source, destination, *chromaticAberrationMaterial);
}

void CameraShake::StartShake() {
  elapsedTime = 0;
  isShaking = true;
}

void CameraShake::StopShake() {
  isShaking = false;
  object().set_local_position(originalPosition);
}

void CameraShake::on_frame() {
  if (!isShaking) return;
  const Vec3 target = originalPosition + Vec3{chance().range(-1, 1), chance().range(-1, 1), 0} * shakeIntensity;
  object().set_local_position(lerp(object().local_position(), target, clamp01(shakeSpeed * clock::delta())));
  elapsedTime += clock::delta();
  if (elapsedTime >= shakeDuration) StopShake();
}

}  // namespace encerrado
