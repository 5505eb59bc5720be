/*
 * Holds the states and transitions that an animator reads, and the helpers that make conditions.
 * States are looked up by name, and transitions keep the order they were added in, which decides
 * between several that could be taken.
 */
#include "engine/animation/animator_controller.h"

namespace encerrado {

Condition when::equals(std::string parameter, int value) {
  return {Condition::Test::equals, std::move(parameter), static_cast<float>(value)};
}

Condition when::differs(std::string parameter, int value) {
  return {Condition::Test::differs, std::move(parameter), static_cast<float>(value)};
}

Condition when::is(std::string parameter, bool value) {
  // Compares with 1 or 0, the numbers that `Animator::set_bool` stores.
  return equals(std::move(parameter), value ? 1 : 0);
}

Condition when::above(std::string parameter, float value) {
  return {Condition::Test::above, std::move(parameter), value};
}

Condition when::below(std::string parameter, float value) {
  return {Condition::Test::below, std::move(parameter), value};
}

Condition when::trigger(std::string parameter) {
  return {Condition::Test::trigger, std::move(parameter)};
}

Condition when::finished() {
  return {Condition::Test::finished};
}

AnimatorController::AnimatorController(std::initializer_list<AnimationClip> clips) {
  for (const AnimationClip& clip : clips) state(clip.name(), clip);
}

AnimatorController& AnimatorController::state(std::string name, const AnimationClip& clip, float speed) {
  // The clip's name is kept beside the clip, so that `override_clip` and `clip_for` still find the
  // state by it after the clip has been replaced.
  states_.push_back({std::move(name), clip, speed, clip.name()});
  return *this;
}

AnimatorController& AnimatorController::start_in(std::string state) {
  start_state_ = std::move(state);
  return *this;
}

AnimatorController& AnimatorController::transition(std::string_view from, std::string_view to,
                                                   std::vector<Condition> conditions, float fade) {
  transitions_.push_back({std::string{from}, std::string{to}, std::move(conditions), fade});
  return *this;
}

AnimatorController& AnimatorController::override_clip(std::string_view original, const AnimationClip& clip) {
  // Replaces the clip in every state made with the original; names, speeds and transitions stay.
  // An unknown original changes nothing.
  for (State& state : states_) {
    if (state.original_clip == original) state.clip = clip;
  }
  return *this;
}

AnimationClip AnimatorController::clip_for(std::string_view original) const {
  const auto found = std::ranges::find(states_, original, &State::original_clip);
  return found == states_.end() ? AnimationClip{} : found->clip;
}

const AnimatorController::State* AnimatorController::find_state(std::string_view name) const {
  // The rest state exists without being added, and is checked first, so an added state of that
  // name is not reached. Other results point into `states_`, and adding a state can invalidate
  // them.
  static const State rest;
  if (name == rest_state) return &rest;
  const auto found = std::ranges::find(states_, name, &State::name);
  return found == states_.end() ? nullptr : &*found;
}

}  // namespace encerrado
