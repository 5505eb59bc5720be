/*
 * Turns one number, intensity, into a heartbeat and a picture effect. on_frame keeps the sound in
 * step with it, and render_image sends it to the shader, unless a live post-process on the camera
 * draws the effect in its own pass.
 */
#include "game/effects/horror_effect.h"

#include "engine/render/render_target.h"
#include "game/effects/post_processing.h"

namespace encerrado {
namespace {

constexpr float least_seen = 0.001F;
constexpr float least_heard = 0.01F;

}  // namespace

void HorrorEffect::on_start() {
  if (vista && !vista->active()) switch_off();
}

void HorrorEffect::switch_off() {
  intensity = 0;
  if (effectMaterial) effectMaterial->set("_Intensity", 0.0F);
  if (audioSource && std::exchange(isAudioPlaying, false)) audioSource->stop();
}

void HorrorEffect::on_frame() {
  if (audioSource && heartbeatSound) ManageAudioState();
}

void HorrorEffect::ManageAudioState() {
  if (intensity <= least_heard) {
    if (std::exchange(isAudioPlaying, false)) audioSource->stop();
    return;
  }
  // The flag lets play() run once for each rise above the threshold, not on every frame.
  if (!std::exchange(isAudioPlaying, true)) {
    audioSource->loop = true;
    audioSource->play(heartbeatSound);
  }
  // With the default ranges, an intensity of 0.5 gives a volume of 0.5 and a pitch of 1.15.
  audioSource->volume = lerp(minVolume, maxVolume, intensity);
  audioSource->pitch = lerp(minPitch, maxPitch, intensity);
}

bool HorrorEffect::afraid() const {
  return effectMaterial && intensity > least_seen;
}

bool HorrorEffect::changes_image() {
  return afraid() && !PostProcessing::carrier_on(object());
}

void HorrorEffect::render_image(const RenderTarget& source, RenderTarget& destination) {
  if (!effectMaterial) return blit(source, destination);
  effectMaterial->set("_Intensity", intensity);
  blit(source, destination, *effectMaterial);
}

void HorrorEffect::warm_up(const RenderTarget& source, RenderTarget& destination) {
  // Asks may_carry and not carrier_on, so a post-process that is switched off for now counts too.
  if (!PostProcessing::may_carry(object())) render_image(source, destination);
}

}  // namespace encerrado
