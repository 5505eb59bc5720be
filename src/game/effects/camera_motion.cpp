/*
 * Moves cameras at random and splits the colours of one kind. GlitchCamera takes a random step
 * every late frame, and draws its fringes itself only while no live post-process on the camera
 * does so. CameraShake eases towards random points around a remembered place until its time is up.
 */
#include "game/effects/camera_motion.h"

#include "engine/core/clock.h"
#include "engine/render/render_target.h"
#include "game/effects/post_processing.h"

namespace encerrado {

float GlitchCamera::fringe() {
  // Has its own generator, so drawing a picture does not shift the draws of chance() that move the
  // camera.
  return random_.range(0, chromaticAberrationIntensity);
}

bool GlitchCamera::changes_image() {
  return chromaticAberrationShader && !PostProcessing::carrier_on(object());
}

// The move is part of the run, so it is made whether or not the frame is drawn.
void GlitchCamera::on_late_frame() {
  const float lag = chance().range(0, lagIntensity);
  object().move_by(chance().inside_sphere(lag));
}

void GlitchCamera::render_image(const RenderTarget& source, RenderTarget& destination) {
  if (!chromaticAberrationShader) return blit(source, destination);
  if (!chromaticAberrationMaterial) chromaticAberrationMaterial = std::make_shared<Material>(chromaticAberrationShader);
  chromaticAberrationMaterial->set("_ChromaticAberrationAmount", fringe());
  blit(source, destination, *chromaticAberrationMaterial);
}

void GlitchCamera::warm_up(const RenderTarget& source, RenderTarget& destination) {
  if (!PostProcessing::may_carry(object())) render_image(source, destination);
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
  // At a speed of 1, a frame of 0.02 s covers 2 % of the way; the clamp keeps a long frame from
  // overshooting.
  object().set_local_position(lerp(object().local_position(), target, clamp01(shakeSpeed * clock::delta())));
  elapsedTime += clock::delta();
  if (elapsedTime >= shakeDuration) StopShake();
}

}  // namespace encerrado
