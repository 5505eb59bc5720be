/*
 * Changes the clip in the walk's slot of an override controller and gives that controller to the
 * animator. The clip that was there before is kept, and restoring puts it back; this works only
 * after a replacement or with `previousAnimation` already set.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/core.h"

namespace encerrado {

/// Swaps the psychopath's walk for another, and back.
class AnimationOverrideExample : public Component {
public:
  static constexpr std::string_view walk_slot = "walk_dorv_new";

  Ref<Animator> animator;
  AnimatorController overrideController;
  AnimationClip newWalkAnimation;
  AnimationClip previousAnimation;

  void ReplaceAnimation() {
    // Read only once: a second replacement would otherwise record the new walk as the previous
    // one.
    if (!previousAnimation) previousAnimation = overrideController.clip_for(walk_slot);
    walk_with(newWalkAnimation);
  }

  void RestorePreviousAnimation() {
    if (!previousAnimation) return log::warning("Предыдущая анимация не задана!");
    walk_with(previousAnimation);
    log::info("Предыдущая анимация восстановлена!");
  }

private:
  void walk_with(const AnimationClip& clip) {
    animator->set_controller(overrideController.override_clip(walk_slot, clip));
  }
};

}  // namespace encerrado
