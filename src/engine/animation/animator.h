#pragma once

#include <map>

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"

namespace encerrado {

/// Plays a controller's states on its object and those below it:
///
///     chest.add<Animator>(AnimatorController{AnimationClip{"Abrir"}.turn("Lid", {{0, {}}, {1, {-95, 0, 0}}})});
///
/// A clip that does not loop holds its last pose, and from then on nothing is written. On leaving a state, what it
/// animated goes back to rest. Disabled, an animator stands still. One with a start state begins afresh whenever its
/// object is activated.
class Animator : public Component {
public:
  float speed = 1;
  bool unscaled_time = false;  ///< goes on while the game is paused

  Animator() = default;
  explicit Animator(AnimatorController controller);

  const AnimatorController& controller() const { return controller_; }
  /// Goes on in the state of the same name, if the new controller has one.
  void set_controller(AnimatorController controller);

  /// Enters the state, unless it is in the middle of playing it. An unknown state gets a warning.
  void play(std::string_view state) { cross_fade(state, 0); }
  void cross_fade(std::string_view state, float seconds);
  /// Plays the state from its start in any case.
  void restart(std::string_view state) { enter(state, 0); }
  /// Puts everything back to rest at once, clears the parameters and goes to the start state.
  void rebind();

  void set_int(std::string_view name, int value) { set_float(name, static_cast<float>(value)); }
  void set_bool(std::string_view name, bool value) { set_float(name, value ? 1 : 0); }
  void set_trigger(std::string_view name) { set_bool(name, true); }
  void reset_trigger(std::string_view name) { set_bool(name, false); }
  void set_float(std::string_view name, float value);
  int get_int(std::string_view name) const { return static_cast<int>(get_float(name)); }
  /// Also whether a trigger is still waiting.
  bool get_bool(std::string_view name) const { return get_float(name) != 0; }
  float get_float(std::string_view name) const;

  /// The state that it is in, or fading into.
  const std::string& state() const { return state_; }
  /// Seconds of that state's clip played so far.
  float state_time() const { return playheads_.back().time; }
  bool finished() const { return playheads_.back().played_through(); }

  void on_enable() override;
  void on_disable() override;

private:
  friend class AnimationSystem;

  /// What goes with the playhead of the same index.
  struct Pace {
    float speed;
    float fade;
  };

  void update();
  void enter(std::string_view state, float fade);
  void reset();
  void take_transition();
  bool holds(const Condition& condition) const;
  std::vector<AnimationClip::Cue> advance(float seconds);
  void write();

  AnimatorController controller_;
  std::map<std::string, float, std::less<>> parameters_;
  std::string state_;
  std::vector<Playhead> playheads_{Playhead{}};  ///< the last is the state's; those before it are fading out
  std::vector<Pace> paces_{Pace{1, 0}};
  AnimationClip driving_;  ///< the clip whose values were written last
  Rig rig_;
  bool pose_due_ = false;
  bool transitions_due_ = true;
};

}  // namespace encerrado
