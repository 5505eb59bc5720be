/*
 * Runs a mirror whose demon fades in when the player enters its trigger and out again on leaving.
 * A use either plays the next talk step, which may make the player collapse, or, with the required
 * item held, starts a chain: a dialogue, the cracking, then a second dialogue. Each stage
 * continues from a callback given to the dialogue manager, and since that runs later, the
 * callbacks first check that the mirror still exists. Once the quest is complete, the trigger and
 * further uses are ignored. A separate component keeps a reflected sprite in step with the player.
 */
#include "game/side/haunted_mirror.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/services/google_integration.h"
#include "game/side/dialogue.h"
#include "game/side/quests.h"
#include "game/tags.h"

namespace encerrado {

void HauntedMirror::on_start() {
  for (const Ref<Collider>& volume : object().get_all<Collider>()) volume->set_trigger(true);
  // Read before a fade can tint the glass, because leaving the trigger fades back to this colour.
  if (mirrorRenderer) originalMirrorColor = glass_color();
  if (demonRenderer) demonRenderer->color = demonColor.with_alpha(0);
  audioSource_ = object().get_or_add<AudioSource>();
}

Color HauntedMirror::glass_color() const {
  return mirrorRenderer->own_material().color();
}

void HauntedMirror::set_glass_color(Color color) {
  mirrorRenderer->own_material().set_color(color);
}

void HauntedMirror::on_trigger_enter(Collider& other) {
  if (isQuestComplete || !other.object().has_tag(tag::Player)) return;
  fade(hauntedMirrorColor, demonColor, true);
}

void HauntedMirror::on_trigger_exit(Collider& other) {
  if (isQuestComplete || !other.object().has_tag(tag::Player)) return;
  fade(originalMirrorColor, demonColor.with_alpha(0), false);
}

Sequence HauntedMirror::DemonLoop() {
  return loop_frames(demonRenderer, demonAnimationFrames, framesPerSecond);
}

void HauntedMirror::fade(Color glass, Color demon, bool showing) {
  fading_.stop();
  if (showing && !animation_) animation_ = start(DemonLoop());
  if (!showing) animation_.stop();
  fading_ = start([this, glass, demon]() -> Sequence {
    // From wherever the last fade left off, so that a quick turn back never jumps.
    const Color glass_from = mirrorRenderer ? glass_color() : glass;
    const Color demon_from = demonRenderer ? demonRenderer->color : demon;
    // A fade takes the whole fadeDuration however little is left to change: turning back at alpha
    // 0.5 still spends the default 2 seconds going from 0.5 to 0.
    co_await tween(fadeDuration, [this, glass_from, glass, demon_from, demon](float t) {
      if (mirrorRenderer) set_glass_color(lerp(glass_from, glass, t));
      if (demonRenderer) demonRenderer->color = lerp(demon_from, demon, t);
    });
  });
}

void HauntedMirror::Interact(PlayerInteractor& interactor) {
  if (isPlayerCollapsed || isQuestComplete) return;
  // With no required item set, a use is just a talk step and never completes the mirror.
  if (requiredItemID.empty() || !has_item(requiredItemID)) return NextStep(interactor);
  Complete(interactor);
}

void HauntedMirror::NextStep(PlayerInteractor& interactor) {
  if (interactionSteps.empty() || !DialogueManager::Instance) return;
  // Past the end the last step repeats: with three steps, uses one to four take indexes 0, 1, 2,
  // 2. The empty check above keeps size() - 1 from wrapping round.
  const std::size_t index = std::min(static_cast<std::size_t>(interactionCount), interactionSteps.size() - 1);
  InteractionStep& step = interactionSteps[index];
  ++interactionCount;
  const Ref<HauntedMirror> self = this;
  const Ref<PlayerInteractor> user = interactor;
  DialogueManager::Instance->StartDialogue(
      step.dialogueLines,
      [self, user, &step] {
        if (!self) return;
        const Ref child = user ? user->get<PlayerController3D_WithSprites>() : nullptr;
        if (step.triggersPlayerCollapse && child) {
          self->onPlayerCollapseStart();
          child->Collapse(self->playerCryingAnimation, self->cryingAnimationSpeed);
          self->isPlayerCollapsed = true;
        }
        step.onCompleteAction();
      },
      &interactor);
}

void HauntedMirror::Complete(PlayerInteractor& interactor) {
  // Set before the dialogue starts, so that uses and trigger events during the closing scenes are
  // ignored.
  isQuestComplete = true;
  onPreFinalAction();
  const Ref<HauntedMirror> self = this;
  const Ref<PlayerInteractor> user = interactor;
  DialogueManager::Instance->StartDialogue(
      preSuccessDialogue,
      [self, user] {
        if (self && user) self->Crack(*user);
      },
      &interactor);
}

void HauntedMirror::Crack(PlayerInteractor& interactor) {
  onPreSuccessDialogueComplete();
  onItemUseAction();
  if (crackSound) {
    audioSource_->play_one_shot(crackSound);
    if (GoogleIntegration::Instance) {
      GoogleIntegration::Instance->UnlockThroughHisEyese();
      log::info("достижение его глазами");
    } else {
      log::warning("Не удалось разблокировать достижение 'его глазами': AchievementManager.Instance не найден!");
    }
  }
  if (demonRenderer) {
    animation_.stop();
    // A fade still running would write its own colour on its next step and undo the zero alpha
    // below.
    fading_.stop();
    demonRenderer->set_alpha(0);
  }
  if (mirrorRenderer && clearedMirrorMaterial) mirrorRenderer->materials = {clearedMirrorMaterial};
  const Ref<HauntedMirror> self = this;
  DialogueManager::Instance->StartDialogue(
      successDialogue,
      [self] {
        if (self) self->onSuccessAction();
      },
      &interactor);
}

void MirrorReflection::on_start() {
  if (playerTransform) playerSpriteRenderer = playerTransform->get<SpriteRenderer>();
}

void MirrorReflection::on_late_frame() {
  if (!playerTransform || !mirrorTransform) return;
  Vec3 local = mirrorTransform->to_local(playerTransform->position());
  // The mirror's plane is x = 0 in its own space: a player at (2, 0, -1) there gets a reflection
  // at (-2, 0, -1).
  local.x = -local.x;
  object().set_position(mirrorTransform->to_world(local));
  if (playerSpriteRenderer && reflectionSpriteRenderer) {
    reflectionSpriteRenderer->sprite = playerSpriteRenderer->sprite;
    reflectionSpriteRenderer->flip_x = playerSpriteRenderer->flip_x;
  }
}

}  // namespace encerrado
