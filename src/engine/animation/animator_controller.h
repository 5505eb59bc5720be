#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace encerrado {

/// What must hold for a transition to be taken. Made by the functions of `when`.
struct Condition {
  enum class Test { equals, differs, above, below, trigger, finished };

  Test test;
  std::string parameter;
  float value = 0;
};

/// Parameters need no declaring: each is 0, false or unset until it is set.
namespace when {
Condition equals(std::string parameter, int value);
Condition differs(std::string parameter, int value);
Condition is(std::string parameter, bool value = true);
Condition above(std::string parameter, float value);
Condition below(std::string parameter, float value);
/// The transition uses the trigger up.
Condition trigger(std::string parameter);
/// The state's clip has been played through once.
Condition finished();
}  // namespace when

/// The state in which nothing is animated and everything is at rest.
inline constexpr std::string_view rest_state;
/// As the start of a transition. Only a trigger leads from here into the state that is playing already.
inline constexpr std::string_view any_state = "*";

/// An animator's states and the ways between them:
///
///     AnimatorController{open, close}
///         .transition(any_state, "Abrir", {when::equals("Estado", 1)})
///         .transition("Abrir", "Cerrar", {when::equals("Estado", 0)}, 0.1F)
///
/// A copy with some clips overridden is an override controller.
class AnimatorController {
public:
  struct State {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    std::string original_clip;
  };
  struct Transition {
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    float fade = 0;
  };

  AnimatorController() = default;
  /// A state for each clip, named after it.
  AnimatorController(std::initializer_list<AnimationClip> clips);

  AnimatorController& state(std::string name, const AnimationClip& clip, float speed = 1);
  /// Without this an animator starts in `rest_state`.
  AnimatorController& start_in(std::string state);
  /// The first listed transition whose conditions all hold is taken, with a cross-fade of `fade` seconds.
  AnimatorController& transition(std::string_view from, std::string_view to, std::vector<Condition> conditions,
                                 float fade = 0);

  /// Plays `clip` in every state that was given a clip named `original`.
  AnimatorController& override_clip(std::string_view original, const AnimationClip& clip);
  /// What is played for `original` now; no clip if no state was given one of that name.
  AnimationClip clip_for(std::string_view original) const;

  const State* find_state(std::string_view name) const;
  const std::string& start_state() const { return start_state_; }
  const std::vector<Transition>& transitions() const { return transitions_; }

private:
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::string start_state_;
};

}  // namespace encerrado
