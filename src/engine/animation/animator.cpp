/*
 * Moves an animator through its controller's states. Setters and state changes only raise flags;
 * `update` then takes at most one transition, advances the playheads, writes the pose and raises
 * the events. `playheads_` and `paces_` run in parallel and are never empty: the last entry
 * belongs to the current state, and those before it are fading out beneath it.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_system.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace encerrado {
namespace {

/// Values and switches are at rest as they are before their clip has begun.
constexpr float before_the_start = -1;

bool is_trigger(const Condition& condition) {
  return condition.test == Condition::Test::trigger;
}

}  // namespace

Animator::Animator(AnimatorController controller) {
  set_controller(std::move(controller));
}

void Animator::set_controller(AnimatorController controller) {
  controller_ = std::move(controller);
  const AnimatorController::State* same = controller_.find_state(state_);
  // The rest state is found in any controller, so it is ruled out here; a resting animator goes to
  // the new start state instead. Otherwise the clip and speed are swapped while the time and fade
  // carry on.
  if (same && state_ != rest_state) {
    playheads_.back().clip = same->clip;
    paces_.back().speed = same->speed;
    pose_due_ = transitions_due_ = true;
  } else {
    enter(controller_.start_state(), 0);
  }
}

void Animator::cross_fade(std::string_view state, float seconds) {
  if (state != state_ || playheads_.back().over()) enter(state, seconds);
}

void Animator::enter(std::string_view name, float fade) {
  const AnimatorController::State* state = controller_.find_state(name);
  if (!state) return log::warning("An animator has no state \"{}\".", name);
  // Without a fade the new playhead stands alone at full weight. With one it starts at 0 on top of
  // the others, which `advance` drops once it covers them.
  if (fade <= 0) {
    playheads_.clear();
    paces_.clear();
  }
  playheads_.push_back({.clip = state->clip, .weight = fade > 0 ? 0.0F : 1.0F});
  paces_.push_back({state->speed, fade});
  state_ = state->name;
  pose_due_ = transitions_due_ = true;
}

void Animator::rebind() {
  // Resting is written at once, so that the old clip's poses and values are undone before the
  // start state is entered. That state's own pose waits for the next update.
  enter(rest_state, 0);
  write();
  reset();
}

void Animator::reset() {
  parameters_.clear();
  enter(controller_.start_state(), 0);
}

void Animator::set_float(std::string_view name, float value) {
  // An unset parameter reads as 0, so setting 0 on it stores nothing and causes no new look at the
  // transitions.
  if (get_float(name) == value) return;
  parameters_.insert_or_assign(std::string{name}, value);
  transitions_due_ = true;
}

float Animator::get_float(std::string_view name) const {
  const auto found = parameters_.find(name);
  return found == parameters_.end() ? 0 : found->second;
}

void Animator::on_enable() {
  the<AnimationSystem>();
  rig_.distrust();
  pose_due_ = true;
}

void Animator::on_disable() {
  // Disabling the component alone keeps the state and parameters; only a deactivated object starts
  // over.
  if (!object().active() && controller_.start_state() != rest_state) reset();
}

void Animator::update() {
  if (transitions_due_) take_transition();
  const float elapsed = (unscaled_time ? clock::real_delta() : clock::delta()) * speed;
  const bool moving = elapsed > 0 && (playheads_.size() > 1 || !playheads_.back().over());
  if (!moving && !pose_due_) return;

  const std::vector<AnimationClip::Cue> cues = advance(elapsed);
  write();
  raise(cues, object());
}

void Animator::take_transition() {
  // Cleared before the search, as `enter` sets it again: a chain of transitions advances one step
  // per update.
  transitions_due_ = false;
  for (const AnimatorController::Transition& transition : controller_.transitions()) {
    const std::vector<Condition>& conditions = transition.conditions;
    // From any state, a transition into the current one needs a trigger; a condition that merely
    // stays true would keep restarting it.
    const bool leads_from_here = transition.from == any_state
                                     ? transition.to != state_ || std::ranges::any_of(conditions, is_trigger)
                                     : transition.from == state_;
    if (!leads_from_here || !std::ranges::all_of(conditions, [this](const auto& each) { return holds(each); }))
      continue;
    for (const Condition& condition : conditions) {
      if (is_trigger(condition)) reset_trigger(condition.parameter);
    }
    return enter(transition.to, transition.fade);
  }
}

bool Animator::holds(const Condition& condition) const {
  const float value = get_float(condition.parameter);
  switch (condition.test) {
    case Condition::Test::equals: return value == condition.value;
    case Condition::Test::above: return value > condition.value;
    case Condition::Test::below: return value < condition.value;
    case Condition::Test::finished: return finished();
    case Condition::Test::differs:
    case Condition::Test::trigger: break;
  }
  return value != condition.value;
}

/// Only the state that it is in raises events: a blow that was interrupted does not land.
std::vector<AnimationClip::Cue> Animator::advance(float seconds) {
  const bool was_finished = finished();
  std::vector<AnimationClip::Cue> cues;
  std::ptrdiff_t covered = 0;
  for (std::size_t i = 0; i < playheads_.size(); ++i) {
    Playhead& playhead = playheads_[i];
    cues = playhead.advance(seconds * paces_[i].speed);
    // `fade` is not 0 here, since only a fading state starts below weight 1. With a fade of 0.5, a
    // step of 0.1 adds 0.2, whatever the state's speed.
    if (playhead.weight < 1) playhead.weight = clamp01(playhead.weight + seconds / paces_[i].fade);
    if (playhead.weight == 1) covered = static_cast<std::ptrdiff_t>(i);
  }
  // Whatever lies under the topmost full weight is dropped: weights 1, 1, 0.4 become 1, 0.4. Both
  // lists lose the same entries to stay paired.
  playheads_.erase(playheads_.begin(), playheads_.begin() + covered);
  paces_.erase(paces_.begin(), paces_.begin() + covered);
  transitions_due_ = transitions_due_ || finished() != was_finished;
  return cues;
}

void Animator::write() {
  // Cleared first, so that a hook run below can enter a state and have its pose written next time.
  pose_due_ = false;
  rig_.pose(object(), playheads_);
  const Playhead current = playheads_.back();  // a copy: a switch runs hooks, and they may change the state
  const AnimationClip left = std::exchange(driving_, current.clip);
  // The old clip's values go back before the new ones are written, so a target that both drive
  // ends up with the new value.
  if (left != current.clip) rig_.drive(object(), left, before_the_start);
  rig_.drive(object(), current.clip, current.time_in_clip());
}

}  // namespace encerrado
