#pragma once

#include "art/psychopath/stance.h"
#include "engine/animation/animator_controller.h"

// How the psychopath moves. Further clips are made with `record`, most easily from `hunched`.
namespace encerrado::art::psychopath {

/// At the clip's own speed his feet keep to the ground at this pace, with steps of this length.
inline constexpr float walking_pace = 0.81F;
inline constexpr float step_length = 0.9F;

/// Stooped, with his head thrust out and on one side.
Stance hunched();

// These loop.
const AnimationClip& walk();
/// He stands, breathes and stares.
const AnimationClip& idle();
const AnimationClip& look_around();
/// He tugs at a leg that is caught.
const AnimationClip& trapped();

/// What he now and then does in place of looking around.
const std::vector<AnimationClip>& variations();
/// He lunges and stabs; at its end it calls `Psicopata::OnAttackAnimationFinished`.
const AnimationClip& attack();

/// The states that `Psicopata` steers, each named after its clip.
AnimatorController hunting_controller();

}  // namespace encerrado::art::psychopath
