/*
 * Plays three independent timed effects as coroutines. The opening disables the player's controls,
 * flickers pictures over black, lifts the black and passes on to the first dialogue, then destroys
 * its own object. The glitch controller flickers pictures between a start and an end event, and
 * may finish by loading a scene. The jumpscare fades a sprite in and out with a sound. The last
 * two refuse a new run while one is under way, the first of them by a flag, the other by its task
 * handle.
 */
#include "game/side/intro_glitch.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace encerrado {

// The opening ----------------------------------------------------------------------------------------------------

void GameIntroSequence::on_start() {
  if (playerInteractor) {
    if (const Ref child = playerInteractor->get<PlayerController3D_WithSprites>()) child->DisableControls();
  }
  start(PlayIntro());
}

Sequence GameIntroSequence::PlayIntro() {
  if (blackScreen) {
    blackScreen->object().set_active(true);
    blackScreen->set_alpha(1);
  }
  set_enabled(glitchImage, false);
  if (glitchImage && !glitchTextures.empty()) {
    if (introAudioSource && glitchSound) {
      introAudioSource->loop = loopGlitchSound;
      introAudioSource->play(glitchSound);
    }
    glitchImage->set_enabled(true);
    const float frame = 1 / glitchFramesPerSecond;
    // Counts planned time rather than measured time: at the default 24 pictures a second for 2
    // seconds, each stays about 0.042 seconds and some 48 are drawn, repeats included.
    for (float t = 0; t < glitchDuration; t += frame) {
      glitchImage->set_texture(random_.pick(glitchTextures));
      co_await seconds(frame);
    }
    glitchImage->set_enabled(false);
    if (introAudioSource) introAudioSource->stop();
  }
  co_await seconds(delayAfterGlitch);
  if (blackScreen) {
    // The fade keeps its own reference and tests it at each step, since the screen may be
    // destroyed midway.
    Ref<Graphic> black = blackScreen;
    co_await real_tween(fadeOutDuration, [black](float share) {
      if (black) black->set_alpha(1 - share);
    });
    blackScreen->object().set_active(false);
  }
  co_await seconds(delayBeforeDialogue);
  if (playerInteractor && DialogueManager::Instance) {
    // The lines outlast the intro, which is gone by the time they end.
    DialogueManager::Instance->StartDialogue(
        startingDialogue.lines, [done = startingDialogue.onDialogueCompleteAction] { done(); }, playerInteractor.get());
  } else if (playerInteractor) {
    // With no dialogue to follow, the player is handed back here, because on_start took the
    // controls away.
    hand_back(*playerInteractor);
  }
  object().destroy();
}

// The glitch -----------------------------------------------------------------------------------------------------

void GlitchEffectController::on_start() {
  set_enabled(targetImage, false);
  if (playOnStart) TriggerGlitch();
}

bool GlitchEffectController::configured() const {
  if (targetImage && !glitchTextures.empty()) return true;
  log::error("GlitchEffectController не настроен!");
  return false;
}

void GlitchEffectController::TriggerGlitch() {
  if (isGlitching) return;
  start(GlitchSequence());
}

// Needs configured() to have passed, as it uses the image and the texture list unchecked. A
// duration of zero draws no picture but still leaves the image disabled.
Sequence GlitchEffectController::Flicker(float duration) {
  targetImage->set_enabled(true);
  for (float elapsed = 0; elapsed < duration; elapsed += clock::delta()) {
    targetImage->set_texture(random_.pick(glitchTextures));
    co_await next_frame();
  }
  targetImage->set_enabled(false);
}

Sequence GlitchEffectController::GlitchSequence() {
  if (!configured()) co_return;
  // Raised before the initial delay, so triggers during the wait are ignored too.
  isGlitching = true;
  co_await seconds(initialDelay);
  log::info("--- ГЛИТЧ НАЧАЛСЯ ---");
  onGlitchStart();
  co_await Flicker(glitchDuration);
  log::info("--- ГЛИТЧ ЗАКОНЧИЛСЯ ---");
  UnlockCursorForMobile();
  onGlitchEnd();
  // The flag is lowered only when the scene stays; with a load under way it remains set and blocks
  // another glitch.
  if (sceneToLoad.empty()) {
    isGlitching = false;
  } else {
    stage::load(sceneToLoad);
  }
}

// Skips the initial delay and the scene load, and takes its length from the caller. If a glitch is
// already running it ends at once without firing either event.
Sequence GlitchEffectController::TriggerGlitchWithoutSceneChange(float duration) {
  if (isGlitching || !configured()) co_return;
  isGlitching = true;
  log::info("--- ГЛИТЧ НАЧАЛСЯ (без смены сцены) ---");
  onGlitchStart();
  co_await Flicker(duration);
  log::info("--- ГЛИТЧ ЗАКОНЧИЛСЯ (без смены сцены) ---");
  UnlockCursorForMobile();
  onGlitchEnd();
  isGlitching = false;
}

void GlitchEffectController::UnlockCursorForMobile() {
  const Ref child = find<PlayerController3D_WithSprites>();
  if ((child && child->MobileInput) || input::touch_mode()) input::capture_pointer(false);
}

// The scare ------------------------------------------------------------------------------------------------------

void DemonJumpscare::on_create() {
  spriteRenderer_ = get<SpriteRenderer>();
  audioSource_ = get<AudioSource>();
  if (spriteRenderer_) spriteRenderer_->set_alpha(0);
}

void DemonJumpscare::TriggerJumpscare() {
  if (sequence_) return;
  sequence_ = start(JumpscareSequence());
}

Sequence DemonJumpscare::Fade(float from, float to, float duration) {
  co_await tween_from_start(duration, [this, from, to](float t) {
    if (spriteRenderer_) spriteRenderer_->set_alpha(std::lerp(from, to, t));
  });
}

Sequence DemonJumpscare::JumpscareSequence() {
  if (jumpscareSound && audioSource_) audioSource_->play_one_shot(jumpscareSound);
  co_await Fade(0, 1, fadeInDuration);
  co_await seconds(visibleDuration);
  co_await Fade(1, 0, fadeOutDuration);
  // Clearing the handle as the last step makes running() false and lets TriggerJumpscare start
  // again.
  sequence_ = {};
}

}  // namespace encerrado
